/*
 * Keeps a snapshot of a watched folder's entries and reports to a window what the change records
 * did not say. Two TaskThreads run posted tasks one at a time in order. The snapshot thread builds
 * the first snapshot, applies every change and runs rescans, so snapshot_ is touched only there.
 * The folder thread lists newly created folders and routes each entry back through Change. While a
 * rescan is pending, changes are held in during_ and later applied to both the old and the new
 * snapshot, so the diff shows only what the records missed. Results collect in reports_ under
 * reportMutex_, and a single window message is posted per batch until TakeReports resets it.
 */
#include "app/win/tree_scanner.h"

#include <windows.h>

#include <exception>
#include <utility>

#include "app/win/tree_walk.h"
#include "win/fs_redirection.h"
#include "win/text.h"

namespace vemora {

// The thread starts here and waits in Run until a task is posted.
TaskThread::TaskThread() : thread_(&TaskThread::Run, this) {}

// Setting cancelled_ under the lock and then notifying wakes a waiting Run. The join waits for a
// running task to end, and tasks still queued never run. The joinable check lets Stop run more
// than once.
void TaskThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable()) thread_.join();
}

void TaskThread::Post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

bool TaskThread::Busy() const {
    std::lock_guard lock(mutex_);
    return running_ || !tasks_.empty();
}

// running_ is cleared under the lock before waiting, so Busy reads false only when the thread is
// idle and nothing is queued. The task runs outside the lock, so Post and Busy do not wait for it.
void TaskThread::Run() {
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(mutex_);
            running_ = false;
            wake_.wait(lock, [&] { return cancelled_ || !tasks_.empty(); });
            if (cancelled_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
            running_ = true;
        }
        task();
    }
}

namespace {
// The system gives a plain file's attributes as "normal" in one call and as none in another.
constexpr uint32_t kNormalAttribute = FILE_ATTRIBUTE_NORMAL;

// Removing the normal bit makes both readings of a plain file equal, for example 0x80 and 0 both
// become 0. A folder's size is forced to 0 so that it never shows up as a change.
TreeEntryInfo InfoOf(DWORD attributes, ULONGLONG size, ULONGLONG lastWrite) {
    return {attributes & ~kNormalAttribute, (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : size, lastWrite};
}

// kModified, and any kind not listed, maps to kModified.
ChangeAction ActionOf(TreeChange::Kind kind) {
    switch (kind) {
        case TreeChange::kCreated:
            return ChangeAction::kAdded;
        case TreeChange::kDeleted:
            return ChangeAction::kRemoved;
        case TreeChange::kModified:
            break;
    }
    return ChangeAction::kModified;
}
}  // namespace

// Building is posted as a task, so the constructor returns at once.
TreeScanner::TreeScanner(std::wstring root, bool subtree, void* window, unsigned message, size_t maxEntries)
    : root_(std::move(root)),
      subtree_(subtree),
      window_(window),
      message_(message),
      maxEntries_(maxEntries),
      snapshot_(maxEntries),
      snapshotThread_(std::make_unique<TaskThread>()),
      folderThread_(std::make_unique<TaskThread>()) {
    snapshotThread_->Post([this] { Build(); });
}

// Stopped in place: a task still running reaches its thread through these pointers. The
// folder listing hands entries to the snapshot thread, so it stops first.
TreeScanner::~TreeScanner() {
    // The folder thread stops first because its tasks post into the snapshot thread through
    // Change.
    folderThread_->Stop();
    snapshotThread_->Stop();
}

// False when cancelled or past the bound: the snapshot then tells nothing.
bool TreeScanner::Walk(const std::wstring& start, TreeSnapshot& into,
                       const std::atomic<bool>& cancelled) const {
    const win::ScopedRedirectionOff redirectionOff(root_);
    // Once Add refuses an entry at the bound, the walk runs on to its end but adds nothing more.
    bool full = false;
    WalkTree(
        root_, start, cancelled,
        [&](const WalkEntry& entry) {
            if (!full &&
                !into.Add(win::Narrow(entry.name), InfoOf(entry.attributes, entry.size, entry.lastWrite)))
                full = true;
        },
        subtree_);
    into.Seal();
    return !full && !cancelled;
}

void TreeScanner::Build() {
    try {
        // A cancelled build leaves tooLarge_ false. Only a failed walk that was not cancelled, or
        // running out of memory, marks the tree too large.
        tooLarge_ = !Walk({}, snapshot_, snapshotThread_->Cancelled()) && !snapshotThread_->Cancelled();
    } catch (const std::bad_alloc&) {
        tooLarge_ = true;
    }
    // From here on, every Change task returns early.
    if (tooLarge_) snapshot_ = TreeSnapshot(0);  // gives its memory back
    entries_ = snapshot_.size();
}

// An entry the records say exists keeps a place even when it is gone again by now: its
// deletion is then news for a rescan unless a record tells it.
void TreeScanner::Apply(ChangeAction action, const std::string& name, bool directory,
                        TreeSnapshot& snapshot) {
    // A pending old name that no kRenamedNew follows has moved out of the watch, so it is erased
    // before this action is handled.
    if (action != ChangeAction::kRenamedNew && !renamedFrom_.empty()) {
        snapshot.Erase(renamedFrom_);  // renamed out of sight
        renamedFrom_.clear();
    }
    switch (action) {
        case ChangeAction::kRemoved:
            snapshot.Erase(name);
            return;
        case ChangeAction::kRenamedOld:
            renamedFrom_ = name;
            return;
        case ChangeAction::kRenamedNew:
            // After the entry moves to its new name, control falls through so that its attributes
            // are refreshed.
            if (!renamedFrom_.empty()) snapshot.Rename(std::exchange(renamedFrom_, {}), name);
            break;
        case ChangeAction::kAdded:
        case ChangeAction::kModified:
            break;
        case ChangeAction::kNone:
            return;
    }
    const std::wstring path = WalkPath(root_, win::Widen(name));
    const win::ScopedRedirectionOff redirectionOff(path);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
        snapshot.Set(name,
                     InfoOf(data.dwFileAttributes, (ULONGLONG{data.nFileSizeHigh} << 32) | data.nFileSizeLow,
                            (ULONGLONG{data.ftLastWriteTime.dwHighDateTime} << 32) |
                                data.ftLastWriteTime.dwLowDateTime));
    } else if (!snapshot.Find(name)) {
        // An existing entry is kept as it is; only a missing entry gets this placeholder.
        snapshot.Set(name, {directory ? kDirectoryAttribute : 0u, 0, 0});
    }
}

// While a rescan is pending, a change is held for it instead of being applied now.
void TreeScanner::Change(std::function<void(TreeSnapshot&)> apply) {
    {
        std::lock_guard lock(duringMutex_);
        if (rescanning_) {
            during_.push_back(std::move(apply));
            return;
        }
    }
    snapshotThread_->Post([this, apply = std::move(apply)] {
        if (tooLarge_) return;
        apply(snapshot_);
        entries_ = snapshot_.size();
    });
}

void TreeScanner::Update(ChangeAction action, const std::string& name, bool directory) {
    Change([=, this](TreeSnapshot& snapshot) { Apply(action, name, directory, snapshot); });
}

// rescanning_ is set at once, so every later change goes to during_ until the walk takes them.
void TreeScanner::Rescan() {
    {
        std::lock_guard lock(duringMutex_);
        rescanning_ = true;
        if (std::exchange(rescanQueued_, true)) return;  // the one waiting covers this one too
    }
    snapshotThread_->Post([this] { RunRescan(); });
}

// rescanQueued_ is cleared at the start, so a Rescan called during this walk queues one more.
void TreeScanner::RunRescan() {
    {
        std::lock_guard lock(duringMutex_);
        rescanQueued_ = false;  // from here on, changes lost need a walk of their own
    }
    std::vector<ScanReport> reports;
    try {
        TreeSnapshot after(maxEntries_);
        const bool walked = !tooLarge_ && Walk({}, after, snapshotThread_->Cancelled());
        // A cancelled rescan returns without reporting anything.
        if (snapshotThread_->Cancelled()) return;
        std::vector<std::function<void(TreeSnapshot&)>> during;
        {
            std::lock_guard lock(duringMutex_);
            during.swap(during_);
            // rescanning_ stays true when another rescan is queued, so changes keep collecting for
            // that one.
            rescanning_ = rescanQueued_;
        }
        if (!walked) {
            tooLarge_ = true;
            snapshot_ = TreeSnapshot(0);
            reports.push_back({ScanReport::kTooLarge});
        } else {
            // What the records told while the walk went on is theirs to tell, on either side.
            const std::string renamedFrom = renamedFrom_;
            for (const auto& apply : during) apply(snapshot_);
            renamedFrom_ = renamedFrom;
            for (const auto& apply : during) apply(after);
            for (TreeChange& change : DiffSnapshots(snapshot_, after)) {
                reports.push_back({ScanReport::kRescanChange, ActionOf(change.kind), std::move(change.name),
                                   change.directory});
            }
            // found counts the rescan changes, for example 3 changes give 3 reports and then
            // kRescanDone carrying 3.
            const size_t found = reports.size();
            snapshot_ = std::move(after);
            reports.push_back({ScanReport::kRescanDone, ChangeAction::kNone, {}, false, found});
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory ends the rescan the same way as passing the bound.
        tooLarge_ = true;
        snapshot_ = TreeSnapshot(0);
        reports = {{ScanReport::kTooLarge}};
    }
    entries_ = snapshot_.size();
    Report(std::move(reports));
}

void TreeScanner::ListNewFolder(const std::string& name) {
    folderThread_->Post([this, name] { ListFolder(name); });
}

// Nothing is lost when memory runs out here: the records still tell what they tell, and the
// listing ends as if it were over.
void TreeScanner::ListFolder(const std::string& name) {
    // Reports go out in groups, for example 1300 entries are sent as 512, then 512, then 276
    // together with kFolderListed.
    constexpr size_t kReportEvery = 512;
    std::vector<ScanReport> found;
    try {
        const win::ScopedRedirectionOff redirectionOff(root_);
        WalkTree(root_, win::Widen(name), folderThread_->Cancelled(), [&](const WalkEntry& entry) {
            std::string entryName = win::Narrow(entry.name);
            const TreeEntryInfo info = InfoOf(entry.attributes, entry.size, entry.lastWrite);
            // Each entry goes through Change, so the snapshot is still changed only on its own
            // thread, or held in during_.
            Change([entryName, info](TreeSnapshot& snapshot) { snapshot.Set(entryName, info); });
            found.push_back(
                {ScanReport::kNewEntry, ChangeAction::kAdded, std::move(entryName), info.Directory()});
            if (found.size() >= kReportEvery) Report(std::exchange(found, {}));
        });
    } catch (const std::exception&) {
    }
    // kFolderListed is sent even after an exception, so the listing counts as finished.
    found.push_back({ScanReport::kFolderListed, ChangeAction::kNone, name});
    Report(std::move(found));
}

// Only the first Report since TakeReports posts a message. If the post fails, notified_ is cleared
// so that the next Report tries again.
void TreeScanner::Report(std::vector<ScanReport> reports) {
    bool post = false;
    {
        std::lock_guard lock(reportMutex_);
        reports_.insert(reports_.end(), std::make_move_iterator(reports.begin()),
                        std::make_move_iterator(reports.end()));
        post = !std::exchange(notified_, true);
    }
    if (post && !PostMessageW(static_cast<HWND>(window_), message_, 0, 0)) {
        std::lock_guard lock(reportMutex_);
        notified_ = false;
    }
}

// Clearing notified_ lets the next Report post again.
std::vector<ScanReport> TreeScanner::TakeReports() {
    std::lock_guard lock(reportMutex_);
    notified_ = false;
    return std::exchange(reports_, {});
}

// The scanner is idle when neither thread has a task running or queued.
bool TreeScanner::Idle() const {
    return !snapshotThread_->Busy() && !folderThread_->Busy();
}

}  // namespace vemora
