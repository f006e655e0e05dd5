/*
 * Creates directory trees and appends, replaces and reads whole files, each returning the system
 * error code or 0. FileReplacement writes into a temporary file made beside the target, then
 * flushes and closes it. Only then does it move the temporary file over the target in one step.
 * error_ keeps the first failure, so later writes are skipped and Close reports it. The destructor
 * removes any temporary file the move did not consume.
 */
#include "win/file_io.h"

#include <algorithm>

#include "win/fs_redirection.h"
#include "win/handles.h"

namespace vemora::win {

bool DirectoryExists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

DWORD CreateDirectoryTree(const std::wstring& path) {
    // An empty path and an existing directory both succeed at once.
    if (path.empty() || DirectoryExists(path)) return 0;
    const size_t slash = path.find_last_of(L"\\/");
    // Parents are created first, stopping at a drive root. For C:\a\b the call recurses into C:\a,
    // whose only separator follows C:, so it goes no further; then it creates C:\a\b.
    if (slash != std::wstring::npos && slash > 0 && path[slash - 1] != L':') {
        if (const DWORD error = CreateDirectoryTree(path.substr(0, slash))) return error;
    }
    if (CreateDirectoryW(path.c_str(), nullptr)) return 0;
    const DWORD error = GetLastError();
    // ERROR_ALREADY_EXISTS counts as success only when a directory is there; a file of that name
    // returns the error.
    return error == ERROR_ALREADY_EXISTS && DirectoryExists(path) ? 0 : error;
}

namespace {

DWORD WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD written = 0;
        // Pieces of at most 1 MiB keep each length within the DWORD that WriteFile takes. The loop
        // also covers writes shorter than asked.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1 << 20));
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr)) return GetLastError();
        bytes.remove_prefix(written);
    }
    return 0;
}

DWORD WriteFileWith(const std::wstring& path, DWORD access, DWORD disposition, std::string_view bytes) {
    UniqueFile file(CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return GetLastError();
    if (const DWORD error = WriteAll(file.get(), bytes)) return error;
    // Closed explicitly so that a failure to close is returned rather than lost in the owner's
    // destructor.
    return CloseHandle(file.release()) ? 0 : GetLastError();
}

}  // namespace

DWORD AppendToFile(const std::wstring& path, std::string_view bytes) {
    // With FILE_APPEND_DATA each write lands at the end of the file.
    return WriteFileWith(path, FILE_APPEND_DATA, OPEN_ALWAYS, bytes);
}

DWORD ReplaceFileContents(const std::wstring& path, std::string_view bytes) {
    // CREATE_ALWAYS empties an existing file before the bytes go in.
    return WriteFileWith(path, GENERIC_WRITE, CREATE_ALWAYS, bytes);
}

namespace {

// A name of its own in the target's directory, so the final move stays on one volume.
std::wstring TemporaryBeside(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    const std::wstring dir = slash == std::wstring::npos ? L"." : path.substr(0, slash + 1);
    wchar_t name[MAX_PATH + 16] = {};
    // GetTempFileNameW takes at most MAX_PATH - 14 characters of directory. With 0 as the number,
    // it creates an empty file under a unique name. An empty result means failure.
    if (dir.size() > MAX_PATH - 14 || !GetTempFileNameW(dir.c_str(), L"vem", 0, name)) return {};
    return name;
}

}  // namespace

FileReplacement::FileReplacement(const std::wstring& path) : path_(path), temporary_(TemporaryBeside(path)) {
    if (temporary_.empty()) {
        error_ = GetLastError();
        // When no system call recorded an error, as after the length check, the name is reported
        // as too long.
        if (error_ == 0) error_ = ERROR_FILENAME_EXCED_RANGE;
        return;
    }
    // Opens the empty file that GetTempFileNameW made. No sharing is allowed, so no other handle
    // opens it while it is written.
    file_.reset(CreateFileW(temporary_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file_) error_ = GetLastError();
}

FileReplacement::~FileReplacement() {
    // The handle is closed before the delete, because an open file that was not shared for
    // deletion cannot be removed.
    file_.reset();
    if (!temporary_.empty()) DeleteFileW(temporary_.c_str());
}

void FileReplacement::Write(std::string_view bytes) {
    if (error_ == 0) error_ = WriteAll(file_.get(), bytes);
}

DWORD FileReplacement::Close() {
    // Flushed before the move so the new contents are on disk when they take the target's name.
    if (error_ == 0 && !FlushFileBuffers(file_.get())) error_ = GetLastError();
    // The handle is closed even after a failure, so the destructor can still delete the temporary
    // file.
    if (file_ && !CloseHandle(file_.release()) && error_ == 0) error_ = GetLastError();
    if (error_ == 0) {
        if (MoveFileExW(temporary_.c_str(), path_.c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            // Cleared so the destructor does not delete what is now the target.
            temporary_.clear();
        } else {
            error_ = GetLastError();
        }
    }
    return error_;
}

DWORD ReadFileContents(const std::wstring& path, std::string& bytes) {
    // FILE_SHARE_WRITE lets this read a file that another handle still has open for writing.
    UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return GetLastError();
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.get(), &size)) return GetLastError();
    // Files over 512 MiB are refused, which also keeps each ReadFile length within a DWORD.
    if (size.QuadPart > 512 * 1024 * 1024) return ERROR_FILE_TOO_LARGE;
    bytes.resize(static_cast<size_t>(size.QuadPart));
    size_t filled = 0;
    while (filled < bytes.size()) {
        DWORD read = 0;
        if (!ReadFile(file.get(), bytes.data() + filled, static_cast<DWORD>(bytes.size() - filled), &read,
                      nullptr)) {
            return GetLastError();
        }
        // A read of 0 bytes is the end of a file that shrank after its size was taken; the string
        // is then cut to what was read.
        if (read == 0) break;
        filled += read;
    }
    bytes.resize(filled);
    return 0;
}

std::wstring LongPathName(const std::wstring& path) {
    // This size counts the terminator, while the second call returns the length without it. A
    // 19-character long name gives n = 20, then written = 19.
    const DWORD n = GetLongPathNameW(path.c_str(), nullptr, 0);
    if (n == 0) return path;
    std::wstring longPath(n, L'\0');
    const DWORD written = GetLongPathNameW(path.c_str(), longPath.data(), n);
    // A result not below n means the buffer was too small, as when the path changed between the
    // calls; the input is returned then.
    if (written == 0 || written >= n) return path;
    longPath.resize(written);
    return longPath;
}

}  // namespace vemora::win
