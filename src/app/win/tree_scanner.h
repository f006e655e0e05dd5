// What the system's change records leave out, found by listing the watched tree in the
// background: the entries of a new folder, and after an overflow the differences from a
// snapshot of the tree kept current by the records.
//
// Two threads, so a large tree's snapshot never holds up the listing of a new folder: one
// owns the snapshot (built after Start, updated by the records, compared after a rescan),
// the other lists new folders. Their findings are queued for the window, which is told by
// one posted message; the window records them as rows of the usual form.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/change_action.h"
#include "app/tree_snapshot.h"

namespace vemora {

// Runs queued tasks one after another on its own thread; the destructor cancels the task
// running (at its next entry) and drops the rest.
class TaskThread {
  public:
    TaskThread();
    ~TaskThread() { Stop(); }
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    // Cancels the task running and waits for it; later tasks are dropped.
    void Stop();
    void Post(std::function<void()> task);
    bool Busy() const;
    const std::atomic<bool>& Cancelled() const { return cancelled_; }

  private:
    void Run();
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;
    std::atomic<bool> cancelled_{false};
    std::thread thread_;  // last: starts once the rest exists
};

struct ScanReport {
    enum Kind {
        kNewEntry,      // an entry of a new folder, found by its listing
        kFolderListed,  // the listing of the new folder `name` is over
        kRescanChange,  // a difference the rescan found
        kRescanDone,    // the rescan is over; `count` differences
        kTooLarge,      // the tree passed the bound: no rescan
    };
    Kind kind;
    ChangeAction action = ChangeAction::kNone;
    std::string name;  // relative, UTF-8
    bool directory = false;
    size_t count = 0;
};

class TreeScanner {
  public:
    // root is the watched folder as the watch opened it; message is posted to window when
    // reports wait. The snapshot is built at once, in the background.
    TreeScanner(std::wstring root, bool subtree, void* window, unsigned message,
                size_t maxEntries = TreeSnapshot::kDefaultMaxEntries);
    ~TreeScanner();  // cancels the walks at their next entry and waits for them
    TreeScanner(const TreeScanner&) = delete;
    TreeScanner& operator=(const TreeScanner&) = delete;

    // A change the records told of, in the order they were recorded.
    void Update(ChangeAction action, const std::string& name, bool directory);
    // Lists a new folder (relative name) with everything below it.
    void ListNewFolder(const std::string& name);
    // Walks the tree anew and reports what differs from the snapshot: after an overflow, or
    // whenever the records may have missed changes (a reconnected network folder).
    void Rescan();

    std::vector<ScanReport> TakeReports();
    // For tests: the snapshot is built and every task is done.
    bool Idle() const;
    size_t SnapshotEntries() const { return entries_; }

  private:
    bool Walk(const std::wstring& start, TreeSnapshot& into, const std::atomic<bool>& cancelled) const;
    void Build();
    void Change(std::function<void(TreeSnapshot&)> apply);  // in record order, to the snapshot
    void Apply(ChangeAction action, const std::string& name, bool directory, TreeSnapshot& snapshot);
    void RunRescan();
    void ListFolder(const std::string& name);
    void Report(std::vector<ScanReport> reports);

    const std::wstring root_;
    const bool subtree_;
    void* const window_;
    const unsigned message_;
    const size_t maxEntries_;

    // The snapshot thread's own.
    TreeSnapshot snapshot_;
    bool tooLarge_ = false;
    std::string renamedFrom_;  // the old name of a rename, until its new name
    // Changes recorded while a rescan walks: applied to both sides before they are compared.
    std::mutex duringMutex_;
    bool rescanning_ = false;    // a rescan is asked for and has not taken during_ yet
    bool rescanQueued_ = false;  // a rescan is asked for and has not started walking
    std::vector<std::function<void(TreeSnapshot&)>> during_;
    std::atomic<size_t> entries_{0};

    mutable std::mutex reportMutex_;
    std::vector<ScanReport> reports_;
    bool notified_ = false;

    // Last: the threads stop before what they use goes.
    std::unique_ptr<TaskThread> snapshotThread_;
    std::unique_ptr<TaskThread> folderThread_;
};

}  // namespace vemora
