// The event list: recording a change as a row, the rows' display, and the list's menu.
#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "app/event_paths.h"
#include "app/win/entry_probe.h"
#include "app/win/form_vemora.h"
#include "win/file_io.h"
#include "win/local_clock.h"
#include "win/text.h"

namespace vemora {
namespace {

// The texts the list compares, in the ANSI code page whose bytes decide the order. ASCII
// texts are their own key and are not copied; the few distinct texts of the type and
// action columns are converted once.
class AnsiKeys {
  public:
    std::string_view Of(std::string_view utf8) {
        if (IsAscii(utf8)) return utf8;
        for (const auto& [text, key] : recent_) {
            if (text == utf8) return key;
        }
        const std::string_view key = Convert(utf8);
        recent_[next_] = {utf8, key};
        next_ = (next_ + 1) % recent_.size();
        return key;
    }

  private:
    static bool IsAscii(std::string_view text) {
        for (const char c : text) {
            if (static_cast<unsigned char>(c) >= 0x80) return false;
        }
        return true;
    }
    std::string_view Convert(std::string_view utf8) {
        constexpr size_t kChunk = 1 << 20;
        if (chunks_.empty() || kChunk - used_ < utf8.size()) {
            chunks_.push_back(std::make_unique_for_overwrite<char[]>(std::max(kChunk, utf8.size())));
            used_ = 0;
        }
        char* at = chunks_.back().get() + used_;
        const size_t size = win::ToAnsi(utf8, at);
        used_ += size;
        return {at, size};
    }

    std::vector<std::unique_ptr<char[]>> chunks_;
    size_t used_ = 0;
    std::array<std::pair<std::string_view, std::string_view>, 8> recent_{};
    size_t next_ = 0;
};

}  // namespace

void TFormVemora::AddEvent(const std::string& action, const std::string& name) {
    RecordOne({ActionFromName(action), name, std::nullopt}, Now());
    FlushLog();  // a change recorded on its own is written at once
}

std::unique_ptr<ChangeRecorder> TFormVemora::MakeRecorder(const std::string& path, bool subtree) const {
    // Compared in their long forms: the log's path and the changes' paths name the same
    // entries whichever way the user typed the folder.
    auto recorder = std::make_unique<ChangeRecorder>(
        WatchContext{win::Narrow(win::LongPathName(win::Widen(path))), subtree},
        [](const std::string& fullPath) { return ProbeEntry(win::Widen(fullPath)); },
        [this] { return Now(); });
    recorder->SetLongNamer(
        [](const std::string& fullPath) { return win::Narrow(win::LongPathName(win::Widen(fullPath))); });
    recorder->SetFormats(formats_);
    recorder->SetMasks(masks_);
    return recorder;
}

ChangeRecorder& TFormVemora::Recorder() {
    if (recorder_ && recorderForWatch_) return *recorder_;
    const std::string path = ePath.Text();
    if (!recorder_ || idlePath_ != path) {
        recorder_ = MakeRecorder(path, ckWatchSubTree.Checked());
        idlePath_ = path;
    }
    return *recorder_;
}

void TFormVemora::RecordOne(const ChangeRecord& record, const LocalTime& arrived) {
    if (std::optional<EventRow> row = Recorder().Record(record, arrived, dailyLog_, FAutoSave))
        AppendRow(*row);
}

LocalTime TFormVemora::Now() const {
    return clock_ ? clock_() : win::LocalNow();
}

void TFormVemora::AppendRow(const EventRow& row) {
    events_.Append(row);
    if (!std::exchange(rowsPosted_, true)) PostMessageW(hwnd(), kShowRows, 0, 0);
}

// Rows recorded after a quiet spell show at once; later ones wait for the interval, also
// when recording keeps up with a burst slice by slice (each slice would otherwise tell the
// list again). The timer is a fallback: during a burst each recorded slice posts again.
void TFormVemora::ShowRowsSoon() {
    rowsPosted_ = false;
    const ULONGLONG since = GetTickCount64() - rowsShownAt_;
    if (since >= rowsInterval_) {
        ShowNewRows();
    } else {
        SetTimer(hwnd(), kShowRowsTimer, static_cast<UINT>(rowsInterval_ - since), nullptr);
    }
}

// The list, its order and the store change together here: until then the list shows the
// rows it knows, all still in the store (beyond the bound by at most one slice's rows).
void TFormVemora::ShowNewRows() {
    KillTimer(hwnd(), kShowRowsTimer);
    rowsShownAt_ = GetTickCount64();
    RememberFollow();
    if (events_.size() > maxRows_) DropOldestRows(events_.size() - maxRows_);
    quickFilter_.Extend(events_.size(), [&](size_t row) { return events_.Text(row, EventStore::kName); });
    RzLWMsg.SetRowCount(ShownRowCount());
    FollowNewRows();
    rowsInterval_ = ShowRowsInterval(GetTickCount64() - rowsShownAt_);
    if (events_.DroppedCount() != droppedShown_) {
        if (events_.DroppedCount() != 0) InvalidateRect(RzLWMsg.hwnd(), nullptr, FALSE);  // rows moved up
        droppedShown_ = events_.DroppedCount();
    }
    SetWarning(warning_);  // the row count
}

// The selected row stays on its change, or goes with it.
void TFormVemora::DropOldestRows(size_t count) {
    const int selected = RzLWMsg.SelectedItem();
    const size_t storeIndex = selected >= 0 ? ShownStoreIndex(static_cast<size_t>(selected)) : 0;
    events_.DropFront(count);
    order_.DropFront(count);
    quickFilter_.DropFront(count);
    if (selected < 0) return;
    const int moved = storeIndex >= count ? static_cast<int>(ShownIndexOfStoreRow(storeIndex - count)) : -1;
    if (moved != selected) RzLWMsg.SelectOnly(moved);
}

void TFormVemora::ClearItemClick() {
    events_.Clear();
    order_.Reset();
    quickFilter_.Restart();
    ShowNewRows();
}

void TFormVemora::MemoPopupMenuPopup() {
    const bool hasRows = !events_.empty();
    MemoPopupMenu.Find("ClearItem").enabled = hasRows;
    MemoPopupMenu.Find("SaveItem").enabled = ShownRowCount() != 0;  // Save and Export write what is shown
    MemoPopupMenu.Find("ExportItem").enabled = ShownRowCount() != 0;
    MemoPopupMenu.Find("OpenItem").enabled = bStart.Enabled();
}

int TFormVemora::ImageOf(size_t row) const {
    return events_.Image(ShownStoreIndex(row));
}

std::wstring TFormVemora::TextOf(size_t row, int column) const {
    if (column < 1 || column > EventStore::kFieldCount) return {};
    return win::Widen(events_.Text(ShownStoreIndex(row), static_cast<EventStore::Field>(column - 1)));
}

int TFormVemora::SortRows(int column, list::SortDirection direction, int keepRow) {
    const size_t kept = keepRow >= 0 ? ShownStoreIndex(static_cast<size_t>(keepRow)) : 0;
    AnsiKeys keys;
    // Column 0 is the caption, empty for every event row.
    order_.Sort(
        events_.size(),
        [&](size_t row) {
            if (column < 1 || column > EventStore::kFieldCount) return std::string_view();
            return keys.Of(events_.Text(row, static_cast<EventStore::Field>(column - 1)));
        },
        direction);
    if (quickFilter_.Active()) {
        quickFilter_.Apply(
            quickFilter_.Text(), events_.size(), [&](size_t shown) { return order_.StoreIndex(shown); },
            [&](size_t row) { return events_.Text(row, EventStore::kName); });
    }
    return keepRow >= 0 ? static_cast<int>(ShownIndexOfStoreRow(kept)) : -1;
}

}  // namespace vemora
