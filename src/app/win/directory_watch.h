// One overlapped directory-change read kept alive by a worker thread on a completion port.
//
// The worker copies every completed batch, issues the next read at once and only then hands
// the copy to the main thread through a queue and a posted message, so the program's own
// speed never costs changes. It never waits for the main thread.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/reconnect.h"
#include "app/win/subtree_walker.h"
#include "core/local_time.h"
#include "win/handles.h"

namespace vemora {

class DirectoryWatch;

// The worker: created suspended, started by Resume, joined by the watch.
class TWaitThread {
  public:
    explicit TWaitThread(DirectoryWatch& watch) : watch_(watch) {}
    ~TWaitThread() { WaitFor(); }
    void Resume() { thread_ = std::thread(&TWaitThread::Execute, this); }
    void WaitFor() {
        if (thread_.joinable()) thread_.join();
    }

  private:
    void Execute();
    void Run();
    DirectoryWatch& watch_;
    std::thread thread_;
};

class DirectoryWatch {
  public:
    // 64 KB: the largest buffer a read over the network accepts.
    static constexpr DWORD kBufferSize = 64 * 1024;
    // Once the batches the window has not taken reach this, the worker issues no read until
    // it catches up: the system then reports the changes it could not keep as an overflow,
    // which the window shows, instead of memory growing without limit.
    static constexpr size_t kQueueBound = size_t{64} << 20;

    // One completed read; empty: the system lost changes (overflow).
    using Batch = std::vector<std::byte>;
    // A batch as the worker hands it over: stamped with the time it arrived, so its rows keep
    // that time however long the window takes to get to them.
    struct StampedBatch {
        Batch records;
        LocalTime arrived;
        bool extended = false;  // the records carry the entries' attributes
        // Empty, after the watch got its lost network folder back: like an overflow, what
        // changed while it was away was not reported.
        bool reconnected = false;
    };
    struct StartResult {
        enum Stage { kStarted, kOpenFailed, kReadFailed } stage;
        DWORD error;
    };

    // notifyMessage is posted to window whenever completed work is waiting. onCompletion,
    // when set, runs on the worker at every completed read (tests make it throw). clock
    // stamps each batch on the worker (the system's local time when empty).
    DirectoryWatch(HWND window, UINT notifyMessage, std::function<void()> onCompletion = {},
                   std::function<LocalTime()> clock = {});
    ~DirectoryWatch();
    DirectoryWatch(const DirectoryWatch&) = delete;
    DirectoryWatch& operator=(const DirectoryWatch&) = delete;

    // Opens the path exactly as given and issues the first read.
    StartResult Start(const std::wstring& path, DWORD filter, bool watchSubtree);
    // Ends the worker and the pending read and closes the handles. Batches completed before
    // the stop stay queued for TakeCompleted.
    void Stop();
    bool Running() const { return static_cast<bool>(port_); }

    // Taken before every later read, so a change of the subtree box applies at once.
    void SetWatchSubtree(bool watchSubtree) { watchSubtree_ = watchSubtree; }
    // The same for the event boxes; an empty filter (every box unticked) keeps the last one,
    // as the system refuses a read without one.
    void SetNotifyFilter(DWORD filter) {
        if (filter != 0) nextFilter_ = filter;
    }

    // The oldest batches, up to about maxBytes of records (at least one batch).
    std::vector<StampedBatch> TakeCompleted(size_t maxBytes = SIZE_MAX);
    bool HasCompleted();
    size_t QueuedBatches();
    // Why the worker ended the watch (a refused read or wait, or its own failure); 0 while
    // it runs. Set after the batches completed before it.
    DWORD TakeFailure() { return failure_.exchange(0); }
    // True when the failure is that the watched folder itself went: removed, renamed or no
    // longer reachable. Under Wine a read goes on after that, so the worker checks the folder
    // when a batch arrives and every kFolderCheckMs while nothing does.
    bool FolderGone() const { return folderGone_; }
    static constexpr DWORD kFolderCheckMs = 1000;

    // True while the worker tries to get back a network folder whose share went away. When
    // the folder answers again it re-arms the read and hands over an empty batch marked
    // reconnected (the tree may have changed unseen); when the schedule gives up, the watch
    // ends as for a folder that is gone.
    bool Reconnecting() const { return reconnecting_; }

    // For WM_DEVICECHANGE: true when the event's DEV_BROADCAST_HDR is about the watched
    // folder's handle (its volume is about to go, or went). The window then stops the watch
    // before it answers, so the open handle does not hold the drive.
    bool IsDeviceEventFor(LPARAM lp) const;

    // For tests only: a smaller buffer (at most kBufferSize), so a handful of files overflows
    // it, and errors planted into the worker's next system calls, so a test can end a watch
    // the way Windows does. Each planted error is used once; 0 leaves the system's answer.
    struct TestSeam {
        std::atomic<DWORD> bufferSize{kBufferSize};
        std::atomic<DWORD> readError{0};        // the next read is refused
        std::atomic<DWORD> completionError{0};  // the next completed read reports this instead of records
        std::atomic<DWORD> waitError{0};        // the next wait fails by itself, taking no packet
        std::function<void()> onStopTaken;      // runs on the worker between the stop request and its cancel
        std::atomic<size_t> queueBound{kQueueBound};
        std::optional<bool> wine;           // set before Start: the platform the watch believes it runs on
        std::function<void()> onWalkEntry;  // runs on the subtree walk's thread at every entry
        std::atomic<DWORD> reopenError{0};  // while set, each try to get a lost folder back fails with it
        ReconnectSchedule reconnect;        // set before Start
        // While set, every completed read is handed over as an overflow.
        std::atomic<bool> loseRecords{false};
        // While set, every completed read is dropped unseen: no records, no overflow.
        std::atomic<bool> dropRecords{false};
    };
    TestSeam& Seam() { return seam_; }

    // Under Wine, the folders of a subtree watch opened so far by the background walk; and
    // whether it still has folders to open.
    // The handle the watch reads and its device notification (null when the system refused
    // one), as a WM_DEVICECHANGE about them carries them.
    HANDLE WatchedHandle() const { return watchedHandle_; }
    HDEVNOTIFY DeviceNotification() const { return deviceNotifyId_; }

    size_t FoldersOpened() const { return walker_ ? walker_->FoldersOpened() : 0; }
    bool Walking() const { return walker_ && walker_->Busy(); }

  private:
    friend class TWaitThread;

    win::UniqueFile OpenDirectory() const;
    ULONG_PTR CompletionKey() const;
    ULONG_PTR ResumeKey() const { return CompletionKey() + 1; }
    bool Holding();  // the queue has reached its bound: the worker waits to be resumed
    bool AdoptHandle(win::UniqueFile dir);
    bool ApplyReadOptions(bool subtree, DWORD filter);
    bool IssueRead();
    BOOL WaitForCompletion(DWORD& bytes, ULONG_PTR& key, OVERLAPPED*& overlapped);
    void EndPendingRead();
    Batch CopyBuffer(DWORD bytes) const;
    void Push(Batch batch, bool reconnected = false);
    void WalkAddedFolders(const Batch& batch);
    DWORD CheckFolder();
    DWORD CheckFolderNow();
    bool FailIfFolderGone(DWORD reason);
    bool GoOnAfter(DWORD error);
    bool GoOnAfterCheck(DWORD reason);
    bool Reconnect(DWORD error);
    DWORD Reopen();
    bool StopArrives(DWORD waitMs);
    void Fail(DWORD error) noexcept;
    void Notify() noexcept;

    const HWND window_;
    const UINT notifyMessage_;
    const std::function<void()> onCompletion_;
    const std::function<LocalTime()> clock_;

    std::wstring path_;
    win::UniqueFile dirHandle_;                        // FDirHandle
    bool dirSubtree_ = false;                          // the subtree flag of dirHandle_'s reads
    win::UniqueDeviceNotify deviceNotify_;             // for dirHandle_
    std::atomic<HANDLE> watchedHandle_{nullptr};       // dirHandle_, for the window's thread
    std::atomic<HDEVNOTIFY> deviceNotifyId_{nullptr};  // deviceNotify_, for the window's thread
    std::atomic<bool> reconnecting_{false};
    std::optional<BY_HANDLE_FILE_INFORMATION> identity_;  // the watched folder's, from Start
    ULONGLONG folderCheckedAt_ = 0;
    std::atomic<bool> folderGone_{false};
    bool walkTree_ = false;   // the next read is the first of a subtree watch: walk after it
    win::UniqueHandle port_;  // FCompletionPort
    win::UniqueHandle readDone_;
    OVERLAPPED overlapped_{};          // FOverlapped
    std::unique_ptr<DWORD[]> buffer_;  // FBuffer, DWORD-aligned
    DWORD notifyFilter_ = 0;           // FNotifyFilter
    std::atomic<bool> watchSubtree_{false};
    std::atomic<DWORD> nextFilter_{0};
    bool readPending_ = false;                 // the worker's while it runs
    bool extended_ = false;                    // the reads return extended records
    std::unique_ptr<SubtreeWalker> walker_;    // under Wine only, from Start to Stop
    std::unique_ptr<TWaitThread> waitThread_;  // FWaitThread
    TestSeam seam_;

    std::mutex mutex_;
    std::deque<StampedBatch> completed_;
    size_t queuedBytes_ = 0;
    bool holding_ = false;  // no read is issued until the window takes batches
    bool notified_ = false;
    std::atomic<DWORD> failure_{0};
};

}  // namespace vemora
