// Finding what changed: the masks on the "其他..." page and the list's quick filter.
#include <utility>

#include "app/settings.h"
#include "app/win/form_vemora.h"

namespace vemora {

// The two mask boxes sit beside their labels on the page, the JSON log box below them, and the
// quick filter edit on the form itself, hidden until Ctrl+F.
void TFormVemora::CreateFindControls(HWND page) {
    const auto maskEdit = [&](win::Label& label, win::Edit& edit, int y, const char* caption,
                              const char* hint) {
        label.Create(page, 232, y + 3, 30, 16, caption);
        edit.Create(page, 262, y, 90, 20);
        spSkinHint1->Add(edit.hwnd(), hint);
    };
    // Rows are 24 pixels apart: the include row at 4, the exclude row at 28 and the check box at
    // 52.
    maskEdit(lbInclude, eInclude, 4, "包含:",
             "只记录名称与之匹配的变化,如 *.docx;*.xlsx(* 任意字符,? 一个字符,; 分隔);为空时记录全部");
    maskEdit(lbExclude, eExclude, 28, "排除:", "不记录名称与之匹配的变化,如 ~$*;*.tmp");
    eInclude.name = "eInclude";
    eExclude.name = "eExclude";
    eInclude.onChange = [this] { eIncludeChange(); };
    eExclude.onChange = [this] { eExcludeChange(); };
    ckSetJsonLog.Create(page, 232, 52, 120, 20, "同时写 JSON 日志");
    ckSetJsonLog.name = "ckSetJsonLog";
    ckSetJsonLog.tag = 15;
    spSkinHint1->Add(ckSetJsonLog.hwnd(), "在每日日志旁另写一份 JSON Lines 日志(.jsonl),供日志收集程序读取");

    // Created at a placeholder size; LayOut places it once it is shown.
    eQuickFilter.Create(hwnd(), 0, 0, 100, 20);
    eQuickFilter.name = "eQuickFilter";
    eQuickFilter.onChange = [this] { eQuickFilterChange(); };
    ShowWindow(eQuickFilter.hwnd(), SW_HIDE);
    spSkinHint1->Add(eQuickFilter.hwnd(), "只显示名称中含有此文字的记录;Esc 显示全部");
}

// The masks are applied before the boxes show them, so the recorder holds them even if the boxes
// raise no change.
void TFormVemora::LoadMaskSettings() {
    FInclude = settings_.Read(kFilterSection, kIncludeKey);
    FExclude = settings_.Read(kFilterSection, kExcludeKey);
    ApplyMasks();
    // Shown whatever the remember mode: a mask that keeps changes out must never be out of sight.
    const bool loading = std::exchange(FLoading, true);  // nothing to write back
    eInclude.SetText(FInclude);
    eExclude.SetText(FExclude);
    // The earlier value is restored rather than false, so a caller that is itself loading stays in
    // that state.
    FLoading = loading;
}

// A change applies at once, to the watch running too: the recorder asks the masks per change.
void TFormVemora::ApplyMasks() {
    // The recorder may be idle or watching; either way it gets the new filter at once.
    masks_ = NameFilter(FInclude, FExclude);
    if (recorder_) recorder_->SetMasks(masks_);
}

void TFormVemora::eIncludeChange() {
    FInclude = eInclude.Text();
    ApplyMasks();
    if (FRemember && !FLoading) settings_.Write(kFilterSection, kIncludeKey, FInclude);
}

void TFormVemora::eExcludeChange() {
    FExclude = eExclude.Text();
    ApplyMasks();
    if (FRemember && !FLoading) settings_.Write(kFilterSection, kExcludeKey, FExclude);
}

// Returns true when the key was used, so the caller does not pass it on.
bool TFormVemora::TranslateShortcut(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) return false;
    // A negative key state means the key is down; with Alt also down, Ctrl+F is left to the
    // control. The keys count only in this form's windows.
    if (msg.wParam == 'F' && GetKeyState(VK_CONTROL) < 0 && GetKeyState(VK_MENU) >= 0 &&
        (msg.hwnd == hwnd() || IsChild(hwnd(), msg.hwnd))) {
        ShowQuickFilter();
        return true;
    }
    if (msg.wParam == VK_ESCAPE && msg.hwnd == eQuickFilter.hwnd()) {
        HideQuickFilter();
        return true;
    }
    return false;
}

// The layout is redone only when the edit becomes visible; the text is selected so that typing
// replaces it.
void TFormVemora::ShowQuickFilter() {
    if (!QuickFilterOpen()) {
        ShowWindow(eQuickFilter.hwnd(), SW_SHOW);
        LayOut();
    }
    SetFocus(eQuickFilter.hwnd());
    SendMessageW(eQuickFilter.hwnd(), EM_SETSEL, 0, -1);
}

void TFormVemora::HideQuickFilter() {
    // Cleared before the visibility check, so the filter is emptied in either case.
    eQuickFilter.SetText("");
    if (!QuickFilterOpen()) return;
    ShowWindow(eQuickFilter.hwnd(), SW_HIDE);
    LayOut();
    SetFocus(RzLWMsg.hwnd());
}

size_t TFormVemora::ShownRowCount() const {
    return quickFilter_.Active() ? quickFilter_.size() : events_.size();
}

// Shown rows map to store rows through the filter when it is active, otherwise through the sort
// order.
size_t TFormVemora::ShownStoreIndex(size_t shown) const {
    return quickFilter_.Active() ? quickFilter_.StoreIndex(shown) : order_.StoreIndex(shown);
}

// This can be negative when the filter hides the row, which is why it is a signed type.
long long TFormVemora::ShownIndexOfStoreRow(size_t storeIndex) const {
    return quickFilter_.Active() ? quickFilter_.ShownIndex(storeIndex)
                                 : static_cast<long long>(order_.ShownIndex(storeIndex));
}

void TFormVemora::eQuickFilterChange() {
    ReapplyQuickFilter();
}

// The selected row stays selected while the filter shows it.
void TFormVemora::ReapplyQuickFilter() {
    // The selection is kept by store index. For example, shown row 5 is store row 12; if the
    // filter now shows store row 12 at row 2, row 2 is selected.
    const HWND list = RzLWMsg.hwnd();
    const int selected = RzLWMsg.SelectedItem();
    const size_t kept = selected >= 0 ? ShownStoreIndex(static_cast<size_t>(selected)) : 0;
    quickFilter_.Apply(
        eQuickFilter.Text(), events_.size(), [&](size_t shown) { return order_.StoreIndex(shown); },
        [&](size_t row) { return events_.Text(row, EventStore::kName); });
    // Cleared first, because the old shown index names a different row under the new filter.
    if (selected >= 0) RzLWMsg.SelectOnly(-1);
    RzLWMsg.SetRowCount(ShownRowCount());
    InvalidateRect(list, nullptr, FALSE);
    if (selected >= 0) {
        const long long shown = ShownIndexOfStoreRow(kept);
        if (shown >= 0) {
            const int row = static_cast<int>(shown);
            ListView_SetItemState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            ListView_EnsureVisible(list, row, FALSE);
        }
    }
    SetWarning(warning_);
}

std::string TFormVemora::RowCountText() const {
    // With the filter active this reads, for example, "3 / 40", even when no rows match.
    if (quickFilter_.Active())
        return std::to_string(ShownRowCount()) + " / " + std::to_string(events_.size());
    if (events_.empty()) return {};
    return "共 " + std::to_string(events_.size()) + " 行";
}

}  // namespace vemora
