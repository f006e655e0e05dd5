#include "app/win/directory_watch.h"

#include <dbt.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "app/notify_records.h"
#include "win/fs_redirection.h"
#include "win/local_clock.h"
#include "win/text.h"

namespace vemora {
namespace {
constexpr ULONG_PTR kStopKey = 0;
constexpr DWORD kCancelWaitMs = 5000;

// Windows 10 1709 and later report each entry's attributes with its change, so an entry
// that is gone still has a type; older systems (and Wine) lack the call.
using ReadDirectoryChangesExWFn = BOOL(WINAPI*)(HANDLE, LPVOID, DWORD, BOOL, DWORD, LPDWORD, LPOVERLAPPED,
                                                LPOVERLAPPED_COMPLETION_ROUTINE, int);
constexpr int kReadDirectoryNotifyExtendedInformation = 2;

ReadDirectoryChangesExWFn ReadChangesEx() {
    static const auto fn = reinterpret_cast<ReadDirectoryChangesExWFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "ReadDirectoryChangesExW")));
    return fn;
}
}  // namespace

DirectoryWatch::DirectoryWatch(HWND window, UINT notifyMessage, std::function<void()> onCompletion,
                               std::function<LocalTime()> clock)
    : window_(window),
      notifyMessage_(notifyMessage),
      onCompletion_(std::move(onCompletion)),
      clock_(clock ? std::move(clock) : std::function<LocalTime()>(win::LocalNow)),
      buffer_(new DWORD[kBufferSize / sizeof(DWORD)]) {}

DirectoryWatch::~DirectoryWatch() {
    Stop();
}

DirectoryWatch::StartResult DirectoryWatch::Start(const std::wstring& path, DWORD filter, bool watchSubtree) {
    Stop();
    path_ = path;
    watchSubtree_ = watchSubtree;
    win::UniqueFile dir = OpenDirectory();
    if (!dir) return {StartResult::kOpenFailed, GetLastError()};
    AdoptHandle(std::move(dir));
    dirSubtree_ = watchSubtree;
    BY_HANDLE_FILE_INFORMATION identity{};
    identity_.reset();
    if (GetFileInformationByHandle(dirHandle_.get(), &identity)) identity_ = identity;
    folderCheckedAt_ = GetTickCount64();
    folderGone_ = false;
    port_.reset(CreateIoCompletionPort(dirHandle_.get(), nullptr, CompletionKey(), 0));
    reconnecting_ = false;
    if (!readDone_) readDone_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    notifyFilter_ = filter;
    nextFilter_ = filter;
    failure_ = 0;
    {
        std::lock_guard lock(mutex_);
        holding_ = false;
    }
    if (seam_.wine.value_or(RunningUnderWine()))
        walker_ = std::make_unique<SubtreeWalker>(path_, seam_.onWalkEntry);
    walkTree_ = watchSubtree;
    if (!port_ || !readDone_ || !IssueRead()) {
        const DWORD error = GetLastError();
        walker_.reset();
        AdoptHandle({});
        port_.reset();
        return {StartResult::kReadFailed, error};
    }
    waitThread_ = std::make_unique<TWaitThread>(*this);
    waitThread_->Resume();
    return {StartResult::kStarted, 0};
}

win::UniqueFile DirectoryWatch::OpenDirectory() const {
    const win::ScopedRedirectionOff redirectionOff(path_);  // System32 is System32, not SysWOW64
    return win::UniqueFile(CreateFileW(
        path_.c_str(), FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OVERLAPPED, nullptr));
}

// The reason the folder at the watched path is no longer the one watched; 0 while it is.
DWORD DirectoryWatch::CheckFolderNow() {
    folderCheckedAt_ = GetTickCount64();
    const win::ScopedRedirectionOff redirectionOff(path_);
    const win::UniqueFile folder(CreateFileW(path_.c_str(), FILE_READ_ATTRIBUTES,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                             OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!folder) {
        const DWORD error = GetLastError();
        // Held open by another program without sharing: still there.
        return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ? 0 : error;
    }
    BY_HANDLE_FILE_INFORMATION now{};
    if (!identity_ || !GetFileInformationByHandle(folder.get(), &now)) return 0;  // nothing to compare
    const bool same = now.dwVolumeSerialNumber == identity_->dwVolumeSerialNumber &&
                      now.nFileIndexHigh == identity_->nFileIndexHigh &&
                      now.nFileIndexLow == identity_->nFileIndexLow;
    return same ? 0 : ERROR_FILE_NOT_FOUND;  // renamed, and another folder took its name
}

// At most once per kFolderCheckMs: a burst of batches costs it nothing.
DWORD DirectoryWatch::CheckFolder() {
    if (GetTickCount64() - folderCheckedAt_ < kFolderCheckMs) return 0;
    return CheckFolderNow();
}

ULONG_PTR DirectoryWatch::CompletionKey() const {
    return reinterpret_cast<ULONG_PTR>(this);  // never the stop key
}

// Makes dir the handle the watch reads (none: closes it), tied to the completion port once
// there is one and registered for the events of its volume, so that a drive about to be
// removed is let go.
bool DirectoryWatch::AdoptHandle(win::UniqueFile dir) {
    if (dir && port_ && !CreateIoCompletionPort(dir.get(), port_.get(), CompletionKey(), 0)) return false;
    win::UniqueDeviceNotify notify;
    if (dir) {
        DEV_BROADCAST_HANDLE filter{};
        filter.dbch_size = sizeof filter;
        filter.dbch_devicetype = DBT_DEVTYP_HANDLE;
        filter.dbch_handle = dir.get();
        // Without it (a window that is gone, a system that refuses) the watch still works; it
        // only cannot let go of a drive before removal.
        notify.reset(RegisterDeviceNotificationW(window_, &filter, DEVICE_NOTIFY_WINDOW_HANDLE));
    }
    watchedHandle_ = dir.get();
    deviceNotifyId_ = notify.get();
    deviceNotify_ = std::move(notify);
    dirHandle_ = std::move(dir);
    return true;
}

bool DirectoryWatch::IsDeviceEventFor(LPARAM lp) const {
    const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(lp);
    if (!header || header->dbch_devicetype != DBT_DEVTYP_HANDLE || !watchedHandle_) return false;
    const auto* event = reinterpret_cast<const DEV_BROADCAST_HANDLE*>(header);
    const HDEVNOTIFY notify = deviceNotifyId_;
    return event->dbch_handle == watchedHandle_ || (notify && event->dbch_hdevnotify == notify);
}

// Wine takes the subtree flag and the filter from a handle's first read only, so a changed
// box gets a fresh handle; no read is pending on the old one when it closes.
bool DirectoryWatch::ApplyReadOptions(bool subtree, DWORD filter) {
    if (subtree == dirSubtree_ && filter == notifyFilter_) return true;
    if (!AdoptHandle(OpenDirectory())) return false;
    dirSubtree_ = subtree;
    notifyFilter_ = filter;
    walkTree_ = subtree;
    return true;
}

bool DirectoryWatch::IssueRead() {
    readPending_ = false;
    const bool subtree = watchSubtree_.load();
    if (!ApplyReadOptions(subtree, nextFilter_.load())) return false;
    std::memset(buffer_.get(), 0, kBufferSize);
    overlapped_ = {};
    overlapped_.hEvent = readDone_.get();
    if (const DWORD planted = seam_.readError.exchange(0)) {
        SetLastError(planted);
        return false;
    }
    const DWORD length = std::min(seam_.bufferSize.load(), kBufferSize);
    // A file system without the extended records (a network share, say) refuses them: the
    // plain records then.
    const ReadDirectoryChangesExWFn readEx = ReadChangesEx();
    extended_ = readEx && readEx(dirHandle_.get(), buffer_.get(), length, subtree, notifyFilter_, nullptr,
                                 &overlapped_, nullptr, kReadDirectoryNotifyExtendedInformation);
    readPending_ = extended_ || ReadDirectoryChangesW(dirHandle_.get(), buffer_.get(), length, subtree,
                                                      notifyFilter_, nullptr, &overlapped_, nullptr);
    // Wine adds a subfolder to the subtree watch when the folder is opened while a read is
    // pending, so the walk starts only now.
    if (readPending_ && std::exchange(walkTree_, false) && walker_) walker_->Walk({});
    return readPending_;
}

BOOL DirectoryWatch::WaitForCompletion(DWORD& bytes, ULONG_PTR& key, OVERLAPPED*& overlapped) {
    if (const DWORD planted = seam_.waitError.exchange(0)) {
        SetLastError(planted);
        return FALSE;
    }
    const BOOL ok = GetQueuedCompletionStatus(port_.get(), &bytes, &key, &overlapped, kFolderCheckMs);
    if (key == kStopKey || !overlapped) return ok;
    if (const DWORD planted = seam_.completionError.exchange(0)) {
        SetLastError(planted);
        return FALSE;
    }
    return ok;
}

DirectoryWatch::Batch DirectoryWatch::CopyBuffer(DWORD bytes) const {
    const auto* data = reinterpret_cast<const std::byte*>(buffer_.get());
    return {data, data + std::min(bytes, kBufferSize)};
}

namespace {
size_t QueuedSize(const DirectoryWatch::StampedBatch& batch) {
    return batch.records.size() + sizeof batch;  // an overflow's empty batch counts too
}
}  // namespace

// A folder that arrives during the watch may fill before Wine watches it (mkdir -p, a tree
// moved in): it is walked like the folders that were there at Start.
void DirectoryWatch::WalkAddedFolders(const Batch& batch) {
    const RecordFormat format = extended_ ? RecordFormat::kExtended : RecordFormat::kBasic;
    for (const ChangeRecord& record : ProcessNotifications(batch.data(), batch.size(), format)) {
        if (record.action == ChangeAction::kAdded || record.action == ChangeAction::kRenamedNew) {
            walker_->Walk(win::Widen(record.name));
        }
    }
}

void DirectoryWatch::Push(Batch batch, bool reconnected) {
    StampedBatch stamped{std::move(batch), clock_(), extended_, reconnected};
    bool post = false;
    {
        std::lock_guard lock(mutex_);
        queuedBytes_ += QueuedSize(stamped);
        completed_.push_back(std::move(stamped));
        post = !std::exchange(notified_, true);
    }
    if (post) Notify();
}

void DirectoryWatch::Notify() noexcept {
    if (!PostMessageW(window_, notifyMessage_, 0, 0)) {
        std::lock_guard lock(mutex_);
        notified_ = false;  // the next batch tries again
    }
}

void DirectoryWatch::Fail(DWORD error) noexcept {
    DWORD none = 0;
    failure_.compare_exchange_strong(none, error);  // the first reason is the one told
    Notify();
}

std::vector<DirectoryWatch::StampedBatch> DirectoryWatch::TakeCompleted(size_t maxBytes) {
    std::vector<StampedBatch> taken;
    bool resume = false;
    {
        std::lock_guard lock(mutex_);
        notified_ = false;
        size_t bytes = 0;
        while (!completed_.empty() &&
               (taken.empty() || bytes + completed_.front().records.size() <= maxBytes)) {
            bytes += completed_.front().records.size();
            queuedBytes_ -= QueuedSize(completed_.front());
            taken.push_back(std::move(completed_.front()));
            completed_.pop_front();
        }
        resume = holding_ && queuedBytes_ < seam_.queueBound.load() && port_;
        if (resume) holding_ = false;
    }
    if (resume) PostQueuedCompletionStatus(port_.get(), 0, ResumeKey(), nullptr);
    return taken;
}

// Ends the watch when the check found the folder gone; the pending read goes first, so
// the batches before it are kept.
bool DirectoryWatch::FailIfFolderGone(DWORD reason) {
    if (reason == 0) return false;
    EndPendingRead();
    folderGone_ = true;
    Fail(reason);
    return true;
}

// After a failure of the read: true when the watch goes on, which only a lost network folder
// that came back allows; otherwise the failure, or the folder's absence, is told.
bool DirectoryWatch::GoOnAfter(DWORD error) {
    // Windows ends the read of a removed folder with a plain refusal; the folder's absence
    // is the better reason to tell.
    const DWORD reason = IsNetworkError(error) ? error : CheckFolderNow();
    if (reason == 0) {
        Fail(error);
        return false;
    }
    return GoOnAfterCheck(reason);
}

// The same after a check of the folder found reason (0: the folder is there).
bool DirectoryWatch::GoOnAfterCheck(DWORD reason) {
    if (reason == 0) return true;
    if (IsNetworkError(reason)) return Reconnect(reason);
    FailIfFolderGone(reason);
    return false;
}

// The share of the watched folder went away: tries to get it back on a growing schedule,
// waking at once for Stop. True when the read is armed again; false when Stop came or the
// schedule gave up (the folder then counts as gone).
bool DirectoryWatch::Reconnect(DWORD error) {
    EndPendingRead();
    reconnecting_ = true;
    Notify();  // the window says so
    const ULONGLONG lostAt = GetTickCount64();
    bool stopped = false;
    for (uint32_t attempt = 0;; ++attempt) {
        const std::optional<uint32_t> delay = seam_.reconnect.NextDelay(attempt, GetTickCount64() - lostAt);
        if (!delay) break;
        if (StopArrives(*delay)) {
            stopped = true;
            break;
        }
        error = Reopen();
        if (error == 0) {
            reconnecting_ = false;
            Push({}, true);  // what changed meanwhile was not seen
            return true;
        }
        if (!IsNetworkError(error)) break;  // back, but the folder is not: gone
    }
    reconnecting_ = false;
    if (!stopped) FailIfFolderGone(error);
    return false;
}

// A fresh handle on the folder (the old one belongs to the lost session), the same folder as
// at Start, and a read issued on it; the reason when any of that fails.
DWORD DirectoryWatch::Reopen() {
    if (const DWORD planted = seam_.reopenError.load()) return planted;
    win::UniqueFile dir = OpenDirectory();
    if (!dir || !AdoptHandle(std::move(dir))) return GetLastError();
    if (const DWORD moved = CheckFolderNow()) return moved;
    walkTree_ = dirSubtree_;  // under Wine, the new handle's subtree is opened again
    return Holding() || IssueRead() ? 0 : GetLastError();
}

// Waits waitMs on the port; true when Stop's packet came meanwhile.
bool DirectoryWatch::StopArrives(DWORD waitMs) {
    const ULONGLONG until = GetTickCount64() + waitMs;
    for (ULONGLONG now = GetTickCount64(); now < until; now = GetTickCount64()) {
        DWORD bytes = 0;
        ULONG_PTR key = ~kStopKey;
        OVERLAPPED* overlapped = nullptr;
        const BOOL ok = GetQueuedCompletionStatus(port_.get(), &bytes, &key, &overlapped, DWORD(until - now));
        if (!ok && !overlapped) return false;  // the time is up (or the port failed: try now)
        if (key == kStopKey) return true;
        // A resume packet: Reopen finds the queue's state itself.
    }
    return false;
}

bool DirectoryWatch::HasCompleted() {
    std::lock_guard lock(mutex_);
    return !completed_.empty();
}

size_t DirectoryWatch::QueuedBatches() {
    std::lock_guard lock(mutex_);
    return completed_.size();
}

bool DirectoryWatch::Holding() {
    std::lock_guard lock(mutex_);
    if (queuedBytes_ >= seam_.queueBound.load()) holding_ = true;
    return holding_;
}

void TWaitThread::Execute() {
    // A failure of the worker's own (out of memory, say) must not end the program: the window
    // hears of it like a refused read, and the watch ends.
    try {
        Run();
    } catch (const std::bad_alloc&) {
        watch_.Fail(ERROR_NOT_ENOUGH_MEMORY);
    } catch (...) {
        watch_.Fail(ERROR_INTERNAL_ERROR);
    }
}

void TWaitThread::Run() {
    DirectoryWatch& w = watch_;
    for (;;) {
        DWORD bytes = 0;
        ULONG_PTR key = 0;
        OVERLAPPED* overlapped = nullptr;
        const BOOL ok = w.WaitForCompletion(bytes, key, overlapped);
        if (!ok && !overlapped && GetLastError() == WAIT_TIMEOUT) {
            if (!w.GoOnAfterCheck(w.CheckFolder())) return;
            continue;
        }
        if (!ok && !overlapped) {  // the wait itself failed: no packet, nothing more will come
            const DWORD waitError = GetLastError();
            w.EndPendingRead();
            w.Fail(waitError);
            return;
        }
        if (key == kStopKey) {
            if (w.seam_.onStopTaken) w.seam_.onStopTaken();
            w.EndPendingRead();
            return;
        }
        if (key == w.ResumeKey()) {  // the window has caught up
            if (!w.IssueRead() && !w.GoOnAfter(GetLastError())) return;
            continue;
        }
        w.readPending_ = false;
        DirectoryWatch::Batch batch;
        if (!ok) {
            // Anything but an overflow ends the watch, a cancelled read too: only Stop cancels
            // on purpose, and it does so once the worker has gone.
            const DWORD error = GetLastError();
            if (error != ERROR_NOTIFY_ENUM_DIR) {
                if (!w.GoOnAfter(error)) return;
                continue;  // reconnected, with the read issued again
            }
        } else {
            if (w.onCompletion_) w.onCompletion_();
            if (!w.seam_.loseRecords) batch = w.CopyBuffer(bytes);
        }
        const DWORD readError = w.Holding() || w.IssueRead() ? 0 : GetLastError();
        if (w.walker_ && w.dirSubtree_) w.WalkAddedFolders(batch);
        // A test's drop leaves no trace, as Wine now and then drops a name.
        if (!(ok && bytes != 0 && w.seam_.dropRecords)) w.Push(std::move(batch));
        if (readError ? !w.GoOnAfter(readError) : !w.GoOnAfterCheck(w.CheckFolder())) return;
    }
}

// The worker ends its own read: Wine completes a read only while the thread that issued
// it lives. The read must be over before its buffer can be reused; a batch that completed
// meanwhile is kept like any other.
void DirectoryWatch::EndPendingRead() {
    if (!readPending_) return;
    CancelIoEx(dirHandle_.get(), &overlapped_);
    DWORD bytes = 0;
    if (WaitForSingleObject(readDone_.get(), kCancelWaitMs) == WAIT_OBJECT_0 &&
        GetOverlappedResult(dirHandle_.get(), &overlapped_, &bytes, FALSE) && bytes > 0) {
        Push(CopyBuffer(bytes));
    }
    readPending_ = false;
}

void DirectoryWatch::Stop() {
    if (!port_) return;
    if (waitThread_) {
        PostQueuedCompletionStatus(port_.get(), 0, kStopKey, nullptr);
        waitThread_->WaitFor();
        waitThread_.reset();
    }
    EndPendingRead();  // one the worker left when its own failure ended it
    walker_.reset();
    AdoptHandle({});  // the device notification goes with the handle
    port_.reset();
    reconnecting_ = false;
}

}  // namespace vemora
