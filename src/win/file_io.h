// The file operations of the event log, returning the system's error code (0 on success)
// instead of throwing, so the caller can tell the user which file failed and why.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "win/handles.h"

namespace vemora::win {

DWORD CreateDirectoryTree(const std::wstring& path);
DWORD AppendToFile(const std::wstring& path, std::string_view bytes);  // creates the file when missing
DWORD ReplaceFileContents(const std::wstring& path, std::string_view bytes);
// A file's new contents, written in pieces to a temporary file beside it; the file itself is
// replaced only once everything is written and flushed, so a failure leaves it as it was.
// The first failure is kept and ends the writing.
class FileReplacement {
  public:
    explicit FileReplacement(const std::wstring& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    void Write(std::string_view bytes);
    DWORD Error() const { return error_; }
    DWORD Close();  // the first failure of creating, writing, flushing or replacing; 0 when all went well

  private:
    std::wstring path_;
    std::wstring temporary_;  // removed unless it became the file
    UniqueFile file_;
    DWORD error_ = 0;
};

DWORD ReadFileContents(const std::wstring& path, std::string& bytes);
bool DirectoryExists(const std::wstring& path);

// The long form of a path whose parts may be short (8.3) names; the path itself when the
// system cannot tell (it does not exist).
std::wstring LongPathName(const std::wstring& path);

}  // namespace vemora::win
