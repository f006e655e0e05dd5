// What the records leave out: a new folder's entries and, after an overflow, the changes a
// rescan of the watched tree finds. The scanner lists in the background; its findings are
// recorded here as rows of the usual form.
#include <algorithm>
#include <new>
#include <utility>

#include "app/win/form_vemora.h"
#include "win/error_text.h"

namespace vemora {
namespace {
constexpr char kScanNotRecorded[] = "扫描找到的变化未能记录";

std::optional<uint32_t> AttributesOf(bool directory) {
    return directory ? kAttributeDirectory : 0u;
}
}  // namespace

void TFormVemora::RecordWatched(const ChangeRecord& record, const LocalTime& arrived) {
    if (!scanner_) {
        RecordOne(record, arrived);
        return;
    }
    if (record.action == ChangeAction::kNone) {  // an overflow: its row marks the gap
        RecordOne(record, arrived);
        SetWarning("部分变化未能记录:" + GapCause() + ",正在重新扫描目录…");
        if (!std::exchange(settlePending_, true)) {
            rescanFound_ = 0;
            settleDeadline_ = GetTickCount64() + settleMaxWaitMs_;
        }
        RescanTree();
        return;
    }
    const bool keep = dedup_.KeepRecord(record.action, record.name);
    const std::optional<EventRow> row =
        keep ? Recorder().Record(record, arrived, dailyLog_, FAutoSave) : std::nullopt;
    const bool directory =
        row ? row->type == kTypeDirectory : record.attributes && (*record.attributes & kAttributeDirectory);
    const std::string& name = row ? row->name : record.name;
    scanner_->Update(record.action, name, directory);
    // Its entries may have come before the system watched it: listed, and merged with the
    // records that do come.
    const bool created = record.action == ChangeAction::kAdded || record.action == ChangeAction::kRenamedNew;
    if (keep && created && directory && Recorder().Context().subtree) {
        dedup_.ScanStarted(name);
        scanner_->ListNewFolder(name);
    }
    if (row) AppendRow(*row);
}

std::string TFormVemora::GapCause() const {
    return gapAfterReconnect_ ? "连接中断后已重新连接" : "系统的变化缓冲区已满";
}

void TFormVemora::RescanTree() {
    if (!scanner_) return;
    dedup_.RescanAsked();
    scanner_->Rescan();
}

void TFormVemora::SettleLater() {
    if (!settlePending_ || !Watching()) return;
    // Each batch puts the rescan off, but never past the deadline. Past it, the rescan starts
    // here: in a burst that keeps the queue full, a timer's message would never come.
    const ULONGLONG now = GetTickCount64();
    const ULONGLONG untilDeadline = settleDeadline_ > now ? settleDeadline_ - now : 0;
    if (untilDeadline == 0) {
        SettleRescan();
        return;
    }
    SetTimer(hwnd(), kSettleTimer, static_cast<UINT>(std::min<ULONGLONG>(settleRescanMs_, untilDeadline)),
             nullptr);
}

void TFormVemora::SettleRescan() {
    KillTimer(hwnd(), kSettleTimer);
    if (std::exchange(settlePending_, false)) RescanTree();
}

void TFormVemora::ScanReported() {
    if (!scanner_) return;
    const LocalTime now = Now();
    std::string failure;
    for (const ScanReport& report : scanner_->TakeReports()) {
        try {
            switch (report.kind) {
                case ScanReport::kNewEntry:
                    if (dedup_.KeepScanned(report.name))
                        RecordOne({ChangeAction::kAdded, report.name, AttributesOf(report.directory)}, now);
                    break;
                case ScanReport::kFolderListed:
                    dedup_.ScanEnded(report.name);
                    break;
                case ScanReport::kRescanChange:
                    if (!dedup_.KeepRescanned(report.action, report.name)) break;  // a record told it
                    ++rescanFound_;
                    RecordOne({report.action, report.name, AttributesOf(report.directory)}, now);
                    break;
                case ScanReport::kRescanDone:
                    if (scanner_->Idle()) dedup_.RescansOver();
                    SetWarning(GapCause() + ",重新扫描找到其间的 " + std::to_string(rescanFound_) +
                               " 处变化,已列入列表");
                    break;
                case ScanReport::kTooLarge:
                    SetWarning("部分变化未能记录:" + GapCause() + ",而目录树超过 " +
                               std::to_string(maxSnapshotEntries_) + " 项,太大,无法重新扫描");
                    break;
            }
        } catch (const std::bad_alloc&) {
            if (failure.empty()) failure = win::SystemErrorText(ERROR_NOT_ENOUGH_MEMORY);
        } catch (const std::exception& e) {
            if (failure.empty()) failure = e.what();
        }
    }
    FlushLog();
    if (!failure.empty()) {
        SetWarning(kScanNotRecorded);
        ShowError(std::string(kScanNotRecorded) + ": " + failure);
    }
}

}  // namespace vemora
