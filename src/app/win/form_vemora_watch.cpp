// Start and Stop of the watch, and the hand-over of completed batches to the event list.
#include <new>
#include <utility>

#include "app/notify_records.h"
#include "app/win/form_vemora.h"
#include "win/error_text.h"
#include "win/file_io.h"
#include "win/text.h"

namespace vemora {
namespace {
constexpr char kChangesLost[] = "部分变化未能记录:系统的变化缓冲区已满";
constexpr char kChangesNotRecorded[] = "部分变化未能记录";
constexpr char kReconnecting[] = "正在重新连接…";
constexpr char kReconnected[] = "已重新连接,连接中断期间的变化未能记录";
// How long recording holds the window before input, painting and other messages get through.
constexpr ULONGLONG kRecordSliceMs = 25;
// Batches are taken from the watch as they are recorded, a little ahead: what the window
// has not reached stays in the watch's bounded queue.
constexpr size_t kTakeBytes = 256 * 1024;
constexpr size_t kPendingRecords = 4096;

// Sets a flag for the life of the scope.
class ScopedFlag {
  public:
    explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

  private:
    bool& flag_;
};

std::string FailureText(const std::exception& e) {
    if (dynamic_cast<const std::bad_alloc*>(&e)) return win::SystemErrorText(ERROR_NOT_ENOUGH_MEMORY);
    return e.what();
}

}  // namespace

void TFormVemora::bStartClick() {
    std::array<bool, kEventBoxCount> checked{};
    for (int i = 0; i < kEventBoxCount; ++i) checked[i] = eventBoxes[i].Checked();
    const uint32_t filter = BuildNotifyFilter(checked);
    if (filter == 0) {
        ui_.ShowMessage(hwnd(), FMsgNoEvents, "Vemora", MB_OK | MB_ICONINFORMATION);
        return;
    }
    // The folder, the subtree box and the program's own log are fixed here for the whole
    // watch: whatever is typed or picked later does not change how its changes are recorded.
    const std::string path = ePath.Text();
    if (StartRefused(path)) return;
    const bool subtree = ckWatchSubTree.Checked();
    const DirectoryWatch::StartResult started = watch_->Start(win::Widen(path), filter, subtree);
    if (started.stage == DirectoryWatch::StartResult::kOpenFailed) ui_.Beep();
    if (started.stage != DirectoryWatch::StartResult::kStarted) {
        ShowError(win::SystemErrorText(started.error));  // the rows stay: nothing was started
        return;
    }
    recorder_ = MakeRecorder(path, subtree);
    recorder_->AddNotifyFilter(filter);
    recorderForWatch_ = true;
    // Listed in the background: Start does not wait for the tree.
    dedup_ = NewEntryDedup();
    scanner_ =
        std::make_unique<TreeScanner>(win::Widen(path), subtree, hwnd(), kScanReported, maxSnapshotEntries_);
    if (ckSetAutoClear.Checked()) ClearItemClick();
    if (!dailyLog_.Failing()) SetWarning({});
    ePath.SetEnabled(false);
    BTNSelDir.SetEnabled(false);
    bStart.SetEnabled(false);
    bStop.SetEnabled(true);
}

bool TFormVemora::StartRefused(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(win::Widen(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    ui_.Beep();
    ShowError("\"" + path + "\" 不是文件夹,无法监视。请选择一个文件夹。");
    return true;
}

void TFormVemora::bStopClick() {
    if (!Watching()) return;
    EndWatch();
}

void TFormVemora::EndWatch() {
    watch_->Stop();
    if (warning_ == kReconnecting) SetWarning({});
    ProcessCompleted(true);  // every batch that completed before the stop
    ScanReported();          // and what the scanner found before it
    scanner_.reset();
    KillTimer(hwnd(), kSettleTimer);
    settlePending_ = false;
    recorderForWatch_ = false;
    idlePath_.clear();
    ePath.SetEnabled(true);
    BTNSelDir.SetEnabled(true);
    bStart.SetEnabled(true);
    bStop.SetEnabled(false);
}

void TFormVemora::ProcessCompleted(bool everything) {
    // A message box shown while recording runs a modal loop that may deliver the next
    // notification; the outer call takes that work after its own, so rows keep their order.
    if (processing_) {
        processingDeferred_ = true;
        return;
    }
    const ULONGLONG deadline = everything ? ~0ull : GetTickCount64() + kRecordSliceMs;
    std::string failure;
    {
        const ScopedFlag busy(processing_);  // down again however recording ends
        do {
            processingDeferred_ = false;
            if (pending_.size() < kPendingRecords) TakeCompleted(failure);
            RecordPending(deadline, failure);
        } while ((processingDeferred_ || watch_->HasCompleted()) && GetTickCount64() < deadline);
    }
    if (!failure.empty() && !std::exchange(recordFailing_, true)) {
        SetWarning(kChangesNotRecorded);
        ShowError(std::string(kChangesNotRecorded) + ": " + failure);
    }
    // A call deferred in the last slice took nothing, and the watch does not post again until
    // its queue is taken: that work is scheduled like the rest.
    SettleLater();  // each batch puts the settling rescan off: the burst is still on
    if (!pending_.empty() || watch_->HasCompleted() || std::exchange(processingDeferred_, false)) {
        PostMessageW(hwnd(), kWatchCompleted, 0, 0);  // the rest, after what waits (input first)
    } else if (const DWORD error = watch_->TakeFailure()) {
        WatchFailed(error);
    }
    if (Watching() && watch_->Reconnecting()) SetWarning(kReconnecting);
}

void TFormVemora::TakeCompleted(std::string& failure) {
    for (const DirectoryWatch::StampedBatch& batch : watch_->TakeCompleted(kTakeBytes)) {
        // A batch that cannot be recorded is told, and the watch goes on with the next.
        try {
            if (faults_.recordBatch) faults_.recordBatch();
            if (batch.records.empty()) {
                gapAfterReconnect_ = batch.reconnected;
                SetWarning(batch.reconnected ? kReconnected : kChangesLost);
            }
            const RecordFormat format = batch.extended ? RecordFormat::kExtended : RecordFormat::kBasic;
            for (ChangeRecord& record :
                 ProcessNotifications(batch.records.data(), batch.records.size(), format)) {
                pending_.push_back({std::move(record), batch.arrived});
            }
            recordFailing_ = false;
        } catch (const std::exception& e) {
            if (failure.empty()) failure = FailureText(e);
        }
    }
}

void TFormVemora::RecordPending(ULONGLONG deadline, std::string& failure) {
    try {
        while (!pending_.empty() && GetTickCount64() < deadline) {
            const PendingRecord pending = std::move(pending_.front());
            pending_.pop_front();
            RecordWatched(pending.record, pending.arrived);
        }
    } catch (const std::exception& e) {
        if (failure.empty()) failure = FailureText(e);
    }
    FlushLog();
}

// The same way as the worker's batches, arriving now.
void TFormVemora::RecordBatch(const std::vector<std::byte>& batch, RecordFormat format) {
    if (batch.empty()) SetWarning(kChangesLost);
    const LocalTime arrived = Now();
    for (const ChangeRecord& record : ProcessNotifications(batch.data(), batch.size(), format)) {
        RecordWatched(record, arrived);
    }
    FlushLog();
    SettleLater();
}

void TFormVemora::WatchFailed(DWORD error) {
    if (!Watching()) return;
    const bool folderGone = watch_->FolderGone();
    const std::string watchedPath = ePath.Text();
    EndWatch();
    if (!folderGone) {
        ShowError("监视已停止: " + win::SystemErrorText(error));
        return;
    }
    RecordOne({ChangeAction::kNone, {}, std::nullopt}, Now());  // the gap row: nothing is watched from here
    FlushLog();
    ShowError("监视已停止: 被监视的目录 \"" + watchedPath + "\" 已被删除、改名或无法访问 (" +
              win::SystemErrorText(error) + ")");
}

// The handle must be closed before the system has its answer, or the drive cannot go; the
// message waits until then, as a message box would hold the answer.
void TFormVemora::WatchedDriveRemoved(bool queried) {
    const std::string watchedPath = ePath.Text();
    EndWatch();
    RecordOne({ChangeAction::kNone, {}, std::nullopt}, Now());  // the gap row: nothing is watched from here
    FlushLog();
    deferredError_ = "监视已停止: 被监视的目录 \"" + watchedPath + "\" 所在的驱动器" +
                     (queried ? "将被移除,已释放该驱动器" : "已被移除");
    PostMessageW(hwnd(), kShowDeferredError, 0, 0);
}

}  // namespace vemora
