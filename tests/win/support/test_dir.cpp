/*
 * Gives each test its own scratch directory and small file helpers around it. The constructor
 * builds a name from the process id, a counter shared by all instances and the tick count, removes
 * any tree left under that name, creates the directory and keeps its path as narrow text. The
 * destructor removes the whole tree again. Make creates each level of a backslash-separated
 * relative path under it. The free helpers widen their path and report failures through gtest.
 */
#include "support/test_dir.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>

#include "win/file_io.h"
#include "win/text.h"

namespace vemora::test {
namespace {

// Works depth first: it empties each subdirectory before removing it, then removes the directory
// itself. Every failure is ignored, so a path that does not exist is simply left as it is.
void RemoveTree(const std::wstring& path) {
    WIN32_FIND_DATAW data{};
    HANDLE find = FindFirstFileW((path + L"\\*").c_str(), &data);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = data.cFileName;
            if (name == L"." || name == L"..") continue;
            const std::wstring child = path + L"\\" + name;
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(child);
            } else {
                // Clears a read-only attribute first, which would otherwise make DeleteFileW
                // refuse the file.
                SetFileAttributesW(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(child.c_str());
            }
        } while (FindNextFileW(find, &data));
        FindClose(find);
    }
    RemoveDirectoryW(path.c_str());
}

}  // namespace

TestDir::TestDir(Under under) {
    static std::atomic<int> counter{0};
    // This base is used unless the caller asks for kTemp. Like GetTempPathW's result, it ends in a
    // backslash, so the name is appended to it directly.
    wchar_t temp[MAX_PATH] = L"Z:\\tmp\\";
    if (under == Under::kTemp) GetTempPathW(MAX_PATH, temp);
    const std::wstring path = std::wstring(temp) + L"vemora-test-" + std::to_wstring(GetCurrentProcessId()) +
                              L"-" + std::to_wstring(counter++) + L"-" + std::to_wstring(GetTickCount());
    // Clears a leftover from an earlier run that produced the same name, so CreateDirectoryW can
    // succeed.
    RemoveTree(path);
    EXPECT_TRUE(CreateDirectoryW(path.c_str(), nullptr)) << GetLastError();
    path_ = win::Narrow(path);
}

TestDir::~TestDir() {
    RemoveTree(win::Widen(path_));
}

std::string TestDir::Make(const std::string& relative) const {
    std::string full = path_;
    // The loop runs while at <= size, so the last segment is also created: "a\\b" creates path_\a
    // and then path_\a\b. A level that already exists makes CreateDirectoryW fail quietly, and the
    // loop goes on. An empty relative gives one pass that only appends a backslash.
    for (std::size_t at = 0; at <= relative.size();) {
        const std::size_t end = std::min(relative.find('\\', at), relative.size());
        full.push_back('\\');
        full.append(relative, at, end - at);
        CreateDirectoryW(win::Widen(full).c_str(), nullptr);
        at = end + 1;
    }
    return full;
}

void WriteTextFile(const std::string& path, const std::string& bytes) {
    // A failed ASSERT returns from this helper only; the calling test keeps running.
    ASSERT_EQ(win::ReplaceFileContents(win::Widen(path), bytes), 0u) << path;
}

std::string ReadTextFile(const std::string& path) {
    std::string bytes;
    EXPECT_EQ(win::ReadFileContents(win::Widen(path), bytes), 0u) << path;
    return bytes;
}

void MakeDirectory(const std::string& path) {
    ASSERT_TRUE(CreateDirectoryW(win::Widen(path).c_str(), nullptr)) << path;
}

bool Exists(const std::string& path) {
    return GetFileAttributesW(win::Widen(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace vemora::test
