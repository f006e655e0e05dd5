#include "app/win/tree_walk.h"

#include <deque>
#include <memory>

#include "win/handles.h"

namespace vemora {
namespace {
// Size in bytes of one batch; a folder with more entries than fit is read over several calls.
constexpr DWORD kListBufferSize = 64 * 1024;

ULONGLONG Ticks(const LARGE_INTEGER& value) {
    return static_cast<ULONGLONG>(value.QuadPart);
}

// FileNameLength counts bytes, and the name has no terminating null, so the length decides; "."
// and ".." are the folder itself and its parent.
bool IsDotName(const FILE_ID_BOTH_DIR_INFO& info) {
    const DWORD chars = info.FileNameLength / sizeof(wchar_t);
    return (chars == 1 && info.FileName[0] == L'.') ||
           (chars == 2 && info.FileName[0] == L'.' && info.FileName[1] == L'.');
}

// A folder that is also a reparse point (link or junction) is not entered, and anything without
// the directory bit is never queued.
bool Enterable(DWORD attributes) {
    return (attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

// The root is the empty folder, so it gets no separator: "" and "a" give "a", while "a" and "b"
// give "a\b".
std::wstring Child(const std::wstring& folder, const wchar_t* name, size_t chars) {
    std::wstring child = folder;
    if (!child.empty()) child += L'\\';
    child.append(name, chars);
    return child;
}
}  // namespace

// Either slash already ending root counts as the separator: "C:\w" with "x" gives "C:\w\x".
std::wstring WalkPath(const std::wstring& root, const std::wstring& relative) {
    std::wstring path = root;
    if (!relative.empty()) {
        if (!path.empty() && path.back() != L'\\' && path.back() != L'/') path += L'\\';
        path += relative;
    }
    const bool drivePath = path.size() > 2 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/');
    if (path.size() >= MAX_PATH - 12 && drivePath) {
        for (wchar_t& c : path) {
            if (c == L'/') c = L'\\';
        }
        path.insert(0, L"\\\\?\\");
    }
    return path;
}

size_t WalkTree(const std::wstring& root, const std::wstring& start, const std::atomic<bool>& cancelled,
                const WalkVisitor& visit, bool subtree) {
    // A start that is missing or not an enterable folder gives 0 with no visits; the empty start
    // (root itself) skips this check.
    if (!start.empty() && !Enterable(GetFileAttributesW(WalkPath(root, start).c_str()))) return 0;
    const std::unique_ptr<DWORD[]> buffer(new DWORD[kListBufferSize / sizeof(DWORD)]);
    std::deque<std::wstring> folders{start};
    size_t opened = 0;
    while (!folders.empty() && !cancelled) {
        const std::wstring folder = std::move(folders.front());
        folders.pop_front();
        const win::UniqueFile handle(CreateFileW(WalkPath(root, folder).c_str(), FILE_LIST_DIRECTORY,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                                 nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                                 nullptr));
        // Such a folder is not counted in the result, and nothing below it is reached.
        if (!handle) continue;  // gone or closed to us since it was listed: nothing to watch there
        ++opened;
        // Each successful call gives the next batch; the call fails once the listing is exhausted
        // or on error, which ends this folder.
        while (!cancelled && GetFileInformationByHandleEx(handle.get(), FileIdBothDirectoryInfo, buffer.get(),
                                                          kListBufferSize)) {
            const auto* bytes = reinterpret_cast<const BYTE*>(buffer.get());
            // Records are chained by NextEntryOffset from the buffer's start; 0 marks the last one
            // in the batch.
            for (DWORD offset = 0; !cancelled;) {
                const auto& info = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(bytes + offset);
                if (!IsDotName(info)) {
                    std::wstring name = Child(folder, info.FileName, info.FileNameLength / sizeof(wchar_t));
                    if (visit) {
                        visit({name, info.FileAttributes, Ticks(info.EndOfFile), Ticks(info.LastWriteTime)});
                    }
                    // Only with subtree are folders queued, so without it just start is listed.
                    // Pushing to the back keeps every parent listed before its children.
                    if (subtree && Enterable(info.FileAttributes)) folders.push_back(std::move(name));
                }
                if (info.NextEntryOffset == 0) break;
                offset += info.NextEntryOffset;
            }
        }
    }
    // Folders actually opened, not entries visited.
    return opened;
}

}  // namespace vemora
