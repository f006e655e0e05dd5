/*
 * Times how long the folder walk of a subtree watch takes, and how fast such a watch stops in the
 * middle of that walk. WalkBench keeps one recursive ReadDirectoryChangesW read pending on the
 * root for the whole run. In each round it times three passes over the tree: a bare breadth-first
 * FindFirstFileExW listing, a WalkTree pass that only counts, and a WalkTree pass that fills and
 * seals a TreeSnapshot. WalkStopBench starts a fresh DirectoryWatch in each round, lets its walk
 * run for up to walkSeconds, and then times Stop.
 */
#include "bench/win/walk_bench.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>

#include "app/tree_snapshot.h"
#include "app/win/directory_watch.h"
#include "app/win/tree_walk.h"
#include "win/handles.h"
#include "win/text.h"

namespace vemora::bench {
namespace {

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A line on stderr every 10,000 entries listed, so a walk of a large tree shows its pace as it goes
// (an entry is listed once its folder is opened, which is what Wine makes slow).
class Progress {
  public:
    explicit Progress(const char* phase) : phase_(phase) {}
    void Entry() {
        // The counter is incremented before the test, so the first line appears on the 10,000th
        // entry, the next on the 20,000th, and so on. The time printed runs from when this
        // Progress was constructed.
        if (++entries_ % 10000 == 0)
            fprintf(stderr, "  %s: %zu entries at %.1f s\n", phase_, entries_, SecondsSince(start_));
    }

  private:
    const char* phase_;
    size_t entries_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The reference: every entry listed with FindFirstFileExW, folder by folder.
size_t BareListing(const std::wstring& root) {
    Progress progress("listing");
    size_t entries = 0;
    // Folders are taken from the front and subfolders added at the back, so the tree is listed
    // level by level.
    std::deque<std::wstring> folders{root};
    while (!folders.empty()) {
        const std::wstring folder = std::move(folders.front());
        folders.pop_front();
        WIN32_FIND_DATAW data;
        const win::UniqueFind find(FindFirstFileExW((folder + L"\\*").c_str(), FindExInfoBasic, &data,
                                                    FindExSearchNameMatch, nullptr,
                                                    FIND_FIRST_EX_LARGE_FETCH));
        // A folder that cannot be opened is skipped. Its own entry was already counted when its
        // parent was listed, but nothing inside it is counted.
        if (!find) continue;
        do {
            const std::wstring_view name = data.cFileName;
            // Skipping these keeps them out of the count, and keeps the walk from queueing the
            // same folder again without end.
            if (name == L"." || name == L"..") continue;
            ++entries;
            progress.Entry();
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                folders.push_back(folder + L"\\" + data.cFileName);
        } while (FindNextFileW(find.get(), &data));
    }
    return entries;
}

}  // namespace

int WalkBench(const std::wstring& root, int rounds) {
    const win::UniqueFile dir(
        CreateFileW(root.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr));
    if (!dir) {
        fprintf(stderr, "walk: cannot open the folder (%lu)\n", GetLastError());
        return 1;
    }
    // 16 × 1024 DWORDs is the 64 KB length passed below. A DWORD array gives the buffer the DWORD
    // alignment that this call requires.
    const std::unique_ptr<DWORD[]> buffer(new DWORD[16 * 1024]);
    OVERLAPPED overlapped{};
    // The read is never completed or re-issued, so it stays pending across every round.
    if (!ReadDirectoryChangesW(dir.get(), buffer.get(), 64 * 1024, TRUE, FILE_NOTIFY_CHANGE_FILE_NAME,
                               nullptr, &overlapped, nullptr)) {
        fprintf(stderr, "walk: the subtree read was refused (%lu)\n", GetLastError());
        return 1;
    }
    // Nothing ever sets this flag, so every walk runs to its end.
    const std::atomic<bool> cancelled{false};
    printf("%6s %10s %10s %10s %12s %10s %10s %14s\n", "round", "entries", "bare-s", "folders", "open-walk-s",
           "ratio", "snapshot-s", "bytes/entry");
    for (int round = 1; round <= rounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        const size_t entries = BareListing(root);
        const double bare = SecondsSince(start);

        start = std::chrono::steady_clock::now();
        Progress progress("walk");
        const size_t folders = WalkTree(root, {}, cancelled, [&](const WalkEntry&) { progress.Entry(); });
        const double walk = SecondsSince(start);

        start = std::chrono::steady_clock::now();
        TreeSnapshot snapshot;
        WalkTree(root, {}, cancelled, [&](const WalkEntry& e) {
            snapshot.Add(win::Narrow(e.name), {e.attributes, e.size, e.lastWrite});
        });
        snapshot.Seal();
        const double snap = SecondsSince(start);
        // Dividing by max(size, 1) keeps an empty tree from dividing by zero: 0 bytes over 0
        // entries prints 0.0.
        printf("%6d %10zu %10.3f %10zu %12.3f %10.2f %10.3f %14.1f\n", round, entries, bare, folders, walk,
               walk / bare, snap, double(snapshot.MemoryBytes()) / std::max<size_t>(snapshot.size(), 1));
    }
    // Cancelling here means the pending read no longer points at buffer and overlapped when they
    // go out of scope.
    CancelIoEx(dir.get(), &overlapped);
    return 0;
}

int WalkStopBench(const std::wstring& root, double walkSeconds, int rounds) {
    printf("%6s %10s %14s %10s %10s %9s\n", "round", "start-s", "entries-listed", "walked-s", "stop-s",
           "walking");
    for (int round = 1; round <= rounds; ++round) {
        DirectoryWatch watch(nullptr, WM_APP);
        watch.Seam().wine = true;
        std::atomic<size_t> entries{0};  // the walk counts its folders only once it ends
        watch.Seam().onWalkEntry = [&] { ++entries; };
        auto start = std::chrono::steady_clock::now();
        if (watch.Start(root, FILE_NOTIFY_CHANGE_FILE_NAME, true).stage !=
            DirectoryWatch::StartResult::kStarted) {
            fprintf(stderr, "walkstop: the watch did not start\n");
            return 1;
        }
        const double started = SecondsSince(start);
        while (SecondsSince(start) < walkSeconds && watch.Walking()) Sleep(10);
        // Read before Stop, so entries listed while the watch is stopping are not included.
        const size_t opened = entries;
        // "no" means the walk had already ended before walkSeconds passed, so walked-s is then the
        // length of the whole walk.
        const bool walking = watch.Walking();
        const double walked = SecondsSince(start);
        // The clock is reset here so that the last column times Stop alone.
        start = std::chrono::steady_clock::now();
        watch.Stop();
        printf("%6d %10.3f %14zu %10.3f %10.3f %9s\n", round, started, opened, walked, SecondsSince(start),
               walking ? "yes" : "no");
    }
    return 0;
}

}  // namespace vemora::bench
