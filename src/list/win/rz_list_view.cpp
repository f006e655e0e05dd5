/*
 * A Win32 report list built on VirtualListView that keeps one selection itself and draws its own
 * header items with the sort mark. It turns wheel, key, click and context-menu messages into calls
 * on the rules in list_rules and list_sort. Create must run first: it drops single-selection,
 * subclasses the header with this object as its data, opens the theme and marks the header items.
 * The list's SubclassMessage and the header's HeaderProc and HeaderMessage share state: the
 * tracked selected row, whether a menu was shown for the current right click, a pending menu key,
 * and the header's hot and pressed item.
 */
#include "list/win/rz_list_view.h"

#include <commctrl.h>
#include <shlwapi.h>
#include <windowsx.h>
#include <vssym32.h>

#include <chrono>
#include <future>
#include <utility>
#include <vector>

#include "win/text.h"

namespace vemora::list {
namespace {

// The same id must go to SetWindowSubclass and to both RemoveWindowSubclass calls, which find the
// subclass by procedure and id.
constexpr UINT_PTR kHeaderSubclassId = 0x525A48;

ListRect ToListRect(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// Only the justify bits count, and any value other than right or centre reads as left.
ColumnAlignment AlignmentOf(int format) {
    switch (format & HDF_JUSTIFYMASK) {
        case HDF_RIGHT:
            return ColumnAlignment::kRight;
        case HDF_CENTER:
            return ColumnAlignment::kCenter;
        default:
            return ColumnAlignment::kLeft;
    }
}

UINT DrawTextAlignment(ColumnAlignment alignment) {
    switch (alignment) {
        case ColumnAlignment::kRight:
            return DT_RIGHT;
        case ColumnAlignment::kCenter:
            return DT_CENTER;
        default:
            return DT_LEFT;
    }
}

// Brings back what a drawing step selected into a DC.
class SavedDc {
  public:
    // SaveDC returns the level that RestoreDC goes back to. The font, brushes, pen and clip region
    // that DrawHeaderItem selects are therefore undone on every return, the early one included.
    explicit SavedDc(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~SavedDc() { RestoreDC(dc_, saved_); }
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;

  private:
    HDC dc_;
    int saved_;
};

}  // namespace

// comctl32 must already be loaded and export DllGetVersion; a missing module or export, or a
// failing call, counts as unsupported. Version 4.70 or later passes: 6.0 and 4.71 do, 4.0 does
// not.
bool HeaderOwnerDrawSupported() {
    const HMODULE comctl = GetModuleHandleW(L"comctl32.dll");
    const auto getVersion = comctl ? reinterpret_cast<DLLGETVERSIONPROC>(
                                         reinterpret_cast<void*>(GetProcAddress(comctl, "DllGetVersion")))
                                   : nullptr;
    DLLVERSIONINFO info{sizeof(info)};
    if (!getVersion || FAILED(getVersion(&info))) return false;
    return info.dwMajorVersion > 4 || (info.dwMajorVersion == 4 && info.dwMinorVersion >= 70);
}

// The caller blocks until work ends in both branches, so references that work captures stay valid,
// and done.get() rethrows whatever work threw. Only work slower than waitAfterMs shows the wait:
// through showWait when it is given, else with the wait cursor, and the earlier cursor is put back
// afterwards.
void RunShowingWaitCursor(const std::function<void()>& work, DWORD waitAfterMs,
                          const std::function<void()>& showWait) {
    std::future<void> done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::milliseconds(waitAfterMs)) == std::future_status::timeout) {
        HCURSOR previous = nullptr;
        if (showWait) {
            showWait();
        } else {
            previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        }
        done.wait();
        if (!showWait) SetCursor(previous);
    }
    done.get();
}

// The normal and focus colours start equal, so the focus colour follows SetColor until it is set
// on its own; disabled uses the button face.
TRzCustomListView::TRzCustomListView()
    : background_(GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_BTNFACE)) {}

TRzCustomListView::~TRzCustomListView() {
    // The header may already be gone with the window, and HeaderProc also removes the subclass on
    // WM_NCDESTROY.
    if (const HWND header = hwnd() ? Header() : nullptr) {
        RemoveWindowSubclass(header, &TRzCustomListView::HeaderProc, kHeaderSubclassId);
    }
}

bool TRzCustomListView::Create(HWND parent, int x, int y, int w, int h, const Column* columns,
                               int columnCount) {
    if (!VirtualListView::Create(parent, x, y, w, h, columns, columnCount)) return false;
    // A single-selection list view clears the old selection by visiting every row, and with
    // whole-row selection each visit asks the header for its column order (one message a
    // row under Wine): a key press in a big list took seconds. So the list view allows many
    // and this list keeps one itself, moving the selection by keys on its own.
    SetWindowLongPtrW(hwnd(), GWL_STYLE, GetWindowLongPtrW(hwnd(), GWL_STYLE) & ~LONG_PTR{LVS_SINGLESEL});
    // The mode must be settled before MarkHeaderItems runs, because it sets the owner-draw flag
    // only for a mode other than none.
    if (!HeaderOwnerDrawSupported()) displayMode_ = HeaderSortDisplayMode::hsdmNone;
    // this travels as the subclass data and HeaderProc casts it back, so the subclass must be
    // removed before the object goes; the destructor does so.
    SetWindowSubclass(Header(), &TRzCustomListView::HeaderProc, kHeaderSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
    OpenTheme();
    MarkHeaderItems();
    UpdateColor();
    ResizeLastColumn();
    return true;
}

HWND TRzCustomListView::Header() const {
    return ListView_GetHeader(hwnd());
}

// The sort column and direction change before onSortRows runs, so the header shows the new mark.
// onColumnClick is called in every case, with AlphaSortAll or without it. Clicking one column
// three times sorts ascending, then descending, then ascending.
void TRzCustomListView::HeaderClickSort(int column) {
    if (alphaSortAll_) {
        const HeaderSortToggle::Step step = toggle_.Click(column);
        SetSortColumn(step.column);
        SetSortDirection(step.direction);
        if (onSortRows) {
            // The callback gets the selected row and returns where that row lies after the sort.
            // The selection moves only when that place differs, and a returned -1 clears it
            // through SelectOnly.
            const int selected = SelectedItem();
            int moved = -1;
            RunShowingWaitCursor([&] { moved = onSortRows(step.column, step.direction, selected); });
            if (selected >= 0 && moved != selected) SelectOnly(moved);
        }
        InvalidateRect(hwnd(), nullptr, FALSE);
    }
    if (onColumnClick) onColumnClick(column);
}

void TRzCustomListView::SetSortColumn(int column) {
    // Setting the same column again does nothing. Otherwise the old and new columns repaint; an
    // old -1 repaints only the new one, since InvalidateHeaderItem skips negatives.
    if (column == sortColumn_) return;
    const int old = sortColumn_;
    sortColumn_ = column;
    MarkHeaderItems();
    InvalidateHeaderItem(old);
    InvalidateHeaderItem(column);
}

void TRzCustomListView::SetSortDirection(list::SortDirection direction) {
    if (direction == sortDirection_) return;
    // Only the sort column repaints, since only its arrow changes.
    sortDirection_ = direction;
    MarkHeaderItems();
    InvalidateHeaderItem(sortColumn_);
}

void TRzCustomListView::SetFillLastColumn(bool on) {
    // Turning the fill off leaves the last column at its current width.
    fillLastColumn_ = on;
    ResizeLastColumn();
}

void TRzCustomListView::SetHeaderSortDisplayMode(list::HeaderSortDisplayMode mode) {
    // Without owner-draw support the mode is stored as none, whatever was asked, and the whole
    // header repaints.
    displayMode_ = HeaderOwnerDrawSupported() ? mode : HeaderSortDisplayMode::hsdmNone;
    MarkHeaderItems();
    InvalidateRect(Header(), nullptr, TRUE);
}

void TRzCustomListView::SetHeaderDefaultDrawing(bool on) {
    headerDefaultDrawing_ = on;
    InvalidateRect(Header(), nullptr, TRUE);
}

// Every item is drawn by the list unless the mode shows no arrow. The sort state is also
// kept in the items' own sort flags, where accessibility tools and tests read it.
void TRzCustomListView::MarkHeaderItems() {
    const HWND header = Header();
    // Before the window exists there is no header, and nothing is marked.
    if (!header) return;
    const int count = Header_GetItemCount(header);
    for (int i = 0; i < count; ++i) {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        Header_GetItem(header, i, &item);
        // The owner-draw and sort flags are cleared first, so a column that lost the sort loses
        // its arrow. An item is written back only when its format changed, so unchanged items get
        // no HDM_SETITEM.
        int format = item.fmt & ~(HDF_OWNERDRAW | HDF_SORTUP | HDF_SORTDOWN);
        if (displayMode_ != HeaderSortDisplayMode::hsdmNone) {
            format |= HDF_OWNERDRAW;
            if (i == sortColumn_) {
                format |= sortDirection_ == SortDirection::kAscending ? HDF_SORTUP : HDF_SORTDOWN;
            }
        }
        if (format != item.fmt) {
            item.fmt = format;
            Header_SetItem(header, i, &item);
        }
    }
}

void TRzCustomListView::InvalidateHeaderItem(int column) {
    RECT r{};
    // A negative column or a failing rect query invalidates nothing.
    if (column >= 0 && Header_GetItemRect(Header(), column, &r)) InvalidateRect(Header(), &r, TRUE);
}

void TRzCustomListView::OpenTheme() {
    // With themes off, theme_ is empty and DrawHeaderItem fills the plain button face instead;
    // WM_THEMECHANGED opens the theme again.
    theme_.reset(win::ThemesActive() ? win::OpenThemeData(Header(), L"HEADER") : nullptr);
}

void TRzCustomListView::DrawHeaderItem(const DRAWITEMSTRUCT& draw) {
    const HDC dc = draw.hDC;
    const int column = static_cast<int>(draw.itemID);
    const SavedDc saved(dc);
    RECT r = draw.rcItem;
    const RECT itemRect = r;
    if (theme_) {
        // The item looks pressed when the header reports it selected, or when the button went down
        // while it was hot. Otherwise it looks hot while under the pointer, else normal.
        const int state = (draw.itemState & ODS_SELECTED) || (headerPressed_ && column == hotHeaderItem_)
                              ? HIS_PRESSED
                          : column == hotHeaderItem_ ? HIS_HOT
                                                     : HIS_NORMAL;
        win::DrawThemeBackground(theme_.get(), dc, HP_HEADERITEM, state, &r, nullptr);
    } else {
        // The unthemed face is inset by 2 pixels on each side, and the clip below uses that
        // smaller rect.
        InflateRect(&r, -2, -2);
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
    }
    // With default drawing off, only the background is drawn.
    if (!headerDefaultDrawing_) return;
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);

    // Header_GetItem cuts captions longer than 259 characters to fit the buffer.
    wchar_t text[260] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_FORMAT | HDI_IMAGE;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    Header_GetItem(draw.hwndItem, column, &item);
    const HIMAGELIST images = ListView_GetImageList(hwnd(), LVSIL_SMALL);
    // An image is drawn only with a small image list, the HDF_IMAGE flag and a non-negative index;
    // otherwise its width is 0 for the layout.
    const bool hasImage = images && (item.fmt & HDF_IMAGE) && item.iImage >= 0;
    int imageWidth = 0, imageHeight = 0;
    if (hasImage) ImageList_GetIconSize(images, &imageWidth, &imageHeight);

    // The list's font is selected before measuring, so the width given to the layout is that of
    // the text as drawn.
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    SIZE extent{};
    GetTextExtentPoint32W(dc, text, lstrlenW(text), &extent);

    HeaderItemInput in;
    in.item = ToListRect(itemRect);
    in.mode = displayMode_;
    in.alignment = AlignmentOf(item.fmt);
    in.sortColumn = column == sortColumn_;
    in.direction = sortDirection_;
    in.textWidth = extent.cx;
    in.imageWidth = imageWidth;
    const HeaderItemLayout layout = LayOutHeaderItem(in);

    if (layout.image) {
        // The image is centred vertically in the content rect: a content height of 20 and an image
        // of 16 place it 2 pixels below layout.image->y.
        const int y = layout.image->y + (HeaderContentRect(in.item).Height() - imageHeight) / 2;
        ImageList_Draw(images, item.iImage, dc, layout.image->x, y, ILD_TRANSPARENT);
    }
    RECT textRect{layout.text.left, layout.text.top, layout.text.right, layout.text.bottom};
    // DT_NOPREFIX shows an ampersand as it is, and DT_END_ELLIPSIS ends a caption too wide for
    // layout.text with an ellipsis.
    DrawTextW(dc, text, -1, &textRect,
              DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX | DrawTextAlignment(in.alignment));
    if (layout.arrow) {
        POINT points[3];
        for (int i = 0; i < 3; ++i) points[i] = {(*layout.arrow)[i].x, (*layout.arrow)[i].y};
        SelectObject(dc, GetSysColorBrush(COLOR_BTNSHADOW));
        // The DC pen takes the shadow colour too, so the outline matches the fill; SavedDc undoes
        // both selections.
        SelectObject(dc, GetStockObject(DC_PEN));
        SetDCPenColor(dc, GetSysColor(COLOR_BTNSHADOW));
        Polygon(dc, points, 3);
    }
}

void TRzCustomListView::ResizeLastColumn() {
    if (!fillLastColumn_ || !hwnd()) return;
    // Only a report view with at least one column is sized.
    if ((GetWindowLongW(hwnd(), GWL_STYLE) & LVS_TYPEMASK) != LVS_REPORT) return;
    const int count = Header_GetItemCount(Header());
    if (count < 1) return;
    std::vector<int> widths(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) widths[i] = ListView_GetColumnWidth(hwnd(), i);
    RECT client{};
    GetClientRect(hwnd(), &client);
    const std::optional<int> width =
        list::ResizeLastColumn({widths, client.right, GetSystemMetrics(SM_CXVSCROLL), RowCount() == 0});
    if (width) ListView_SetColumnWidth(hwnd(), count - 1, *width);
}

void TRzCustomListView::SetColor(COLORREF color) {
    // Each colour setter stores the colour and lets UpdateColor pick the one for the current
    // state.
    background_.SetNormal(color);
    UpdateColor();
}

void TRzCustomListView::SetFocusColor(COLORREF color) {
    background_.SetFocusColor(color);
    UpdateColor();
}

void TRzCustomListView::SetDisabledColor(COLORREF color) {
    background_.SetDisabledColor(color);
    UpdateColor();
}

COLORREF TRzCustomListView::CurrentColor() const {
    // The enabled and focus state are read from the window at call time.
    return background_.For(IsWindowEnabled(hwnd()), GetFocus() == hwnd());
}

void TRzCustomListView::UpdateColor() {
    if (!hwnd()) return;
    const COLORREF color = CurrentColor();
    // When the colour already matches, nothing is set or repainted, so focus changes between equal
    // colours cost no repaint.
    if (ListView_GetBkColor(hwnd()) == color) return;
    ListView_SetBkColor(hwnd(), color);
    // The text background is set too, so cells behind text match the rest of the list.
    ListView_SetTextBkColor(hwnd(), color);
    InvalidateRect(hwnd(), nullptr, TRUE);
}

// Called when an item became selected, whoever selected it: the one selected before lets go.
void TRzCustomListView::KeepSingleSelection(int item) {
    // selectedItem_ is updated before the old row is cleared, so the deselection reported for the
    // old row leaves selectedItem_ alone.
    const int previous = std::exchange(selectedItem_, item);
    // A row past the count, or one no longer selected, is left alone.
    if (previous >= 0 && previous != item && static_cast<size_t>(previous) < RowCount() &&
        ListView_GetItemState(hwnd(), previous, LVIS_SELECTED)) {
        ListView_SetItemState(hwnd(), previous, 0, LVIS_SELECTED);
    }
}

int TRzCustomListView::SelectedItem() const {
    // Rows cut off by a smaller count leave the list view's selection without a notification.
    if (selectedItem_ < 0 || static_cast<size_t>(selectedItem_) >= RowCount()) return -1;
    // The list view must still have the row selected; a row it dropped reads as none.
    return ListView_GetItemState(hwnd(), selectedItem_, LVIS_SELECTED) ? selectedItem_ : -1;
}

void TRzCustomListView::SelectOnly(int item) {
    // Another focused row loses focus first. When item's selection is reported,
    // KeepSingleSelection lets go of the previous row; -1 only deselects the current row.
    const int focused = ListView_GetNextItem(hwnd(), -1, LVNI_FOCUSED);
    if (focused >= 0 && focused != item) ListView_SetItemState(hwnd(), focused, 0, LVIS_FOCUSED);
    if (item >= 0) {
        ListView_SetItemState(hwnd(), item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    } else if (const int selected = SelectedItem(); selected >= 0) {
        ListView_SetItemState(hwnd(), selected, 0, LVIS_SELECTED);
    }
}

// item must be a valid row. The selection mark is the list view's anchor, and EnsureVisible with
// FALSE scrolls until the row is fully in view.
void TRzCustomListView::SelectAndFocus(int item) {
    const int focused = ListView_GetNextItem(hwnd(), -1, LVNI_FOCUSED);
    if (focused >= 0 && focused != item) ListView_SetItemState(hwnd(), focused, 0, LVIS_FOCUSED);
    ListView_SetItemState(hwnd(), item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ListView_SetSelectionMark(hwnd(), item);
    ListView_EnsureVisible(hwnd(), item, FALSE);
}

bool TRzCustomListView::NavigateByKey(WPARAM key) {
    NavigationKey navigation;
    switch (key) {
        case VK_UP:
            navigation = NavigationKey::kUp;
            break;
        case VK_DOWN:
            navigation = NavigationKey::kDown;
            break;
        case VK_PRIOR:
            navigation = NavigationKey::kPageUp;
            break;
        case VK_NEXT:
            navigation = NavigationKey::kPageDown;
            break;
        case VK_HOME:
            navigation = NavigationKey::kHome;
            break;
        case VK_END:
            navigation = NavigationKey::kEnd;
            break;
        case VK_SPACE:
            navigation = NavigationKey::kSpace;
            break;
        default:
            return false;
    }
    // Only report view is handled here; other views and other keys return false and are left to
    // the list view.
    if ((GetWindowLongW(hwnd(), GWL_STYLE) & LVS_TYPEMASK) != LVS_REPORT) return false;
    NavigationState state;
    state.focused = ListView_GetNextItem(hwnd(), -1, LVNI_FOCUSED);
    state.top = ListView_GetTopIndex(hwnd());
    state.perPage = ListView_GetCountPerPage(hwnd());
    state.count = static_cast<int>(RowCount());
    const int target = NavigationTarget(navigation, state);
    // A key whose target is the focused row does nothing, except Space, which selects that row
    // again. A key with no target is still swallowed. Example: Down on the last row clamps to that
    // row and changes nothing.
    if (target >= 0 && (target != state.focused || navigation == NavigationKey::kSpace))
        SelectAndFocus(target);
    return true;
}

MenuState TRzCustomListView::CurrentMenuState() const {
    MenuState state;
    state.focused = ListView_GetNextItem(hwnd(), -1, LVNI_FOCUSED);
    state.focusedSelected =
        state.focused >= 0 && (ListView_GetItemState(hwnd(), state.focused, LVIS_SELECTED) & LVIS_SELECTED);
    state.firstSelected = ListView_GetNextItem(hwnd(), -1, LVNI_SELECTED);
    // With no focused row, the list menu is offered only when a PopupMenu is attached.
    state.autoPopup = popupMenu_ != nullptr;
    return state;
}

POINT TRzCustomListView::IconCentre(int item) const {
    RECT r{};
    ListView_GetItemRect(hwnd(), item, &r, LVIR_ICON);
    // This takes the centre of the icon rect, then converts it to screen coordinates: an icon at
    // (4,20)-(20,36) gives the client point (12,28).
    POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ClientToScreen(hwnd(), &centre);
    return centre;
}

POINT TRzCustomListView::TopLeftOnScreen() const {
    // Menus from the menu keys open at this point unless a row's icon centre is used.
    POINT corner{0, 0};
    ClientToScreen(hwnd(), &corner);
    return corner;
}

void TRzCustomListView::ShowItemMenu(POINT screen) {
    win::PopupMenu* menu = popupMenu_;
    // onItemContextMenu is told the focused row and the point before the menu is shown, and the
    // popup's owner is the top-level window.
    if (onItemContextMenu) onItemContextMenu(ListView_GetNextItem(hwnd(), -1, LVNI_FOCUSED), screen, menu);
    if (menu) menu->Show(GetAncestor(hwnd(), GA_ROOT), screen);
}

void TRzCustomListView::ShowContextMenu(MenuRequest request, POINT screen) {
    const MenuChoice choice = ChooseContextMenu(request, CurrentMenuState());
    switch (choice.kind) {
        case MenuChoice::kNone:
            break;
        case MenuChoice::kItemMenu:
            // An item menu with a row opens at that row's icon centre, otherwise at the given
            // point.
            ShowItemMenu(choice.item >= 0 ? IconCentre(choice.item) : screen);
            break;
        case MenuChoice::kListMenu:
            // The list menu needs an attached PopupMenu.
            if (popupMenu_) popupMenu_->Show(GetAncestor(hwnd(), GA_ROOT), screen);
            break;
    }
}

bool TRzCustomListView::OnNotify(const NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case LVN_COLUMNCLICK:
            HeaderClickSort(reinterpret_cast<const NMLISTVIEW&>(header).iSubItem);
            result = 0;
            return true;
        case NM_RCLICK: {
            const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
            LVHITTESTINFO hit{};
            hit.pt = click.ptAction;
            ListView_SubItemHitTest(hwnd(), &hit);
            POINT screen = click.ptAction;
            ClientToScreen(hwnd(), &screen);
            // A row index alone is not enough; one of the LVHT_ONITEM flags must be set.
            const bool onItem = hit.iItem >= 0 && (hit.flags & LVHT_ONITEM);
            ShowContextMenu(onItem ? MenuRequest::kRightClickOnItem : MenuRequest::kRightClickElsewhere,
                            screen);
            // The flag is set after the menu is shown. WM_RBUTTONUP and WM_CONTEXTMENU read it and
            // then do nothing, and WM_RBUTTONDOWN clears it.
            menuShownForClick_ = true;
            result = TRUE;  // handled: no WM_CONTEXTMENU from the list for this click
            return true;
        }
        case LVN_GETDISPINFOW: {
            // The base fills the texts first, and the check-box state image is added on top for a
            // valid row that asks for state.
            const bool handled = VirtualListView::OnNotify(header, result);
            LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(header)).item;
            if (checkStates_ && (item.mask & LVIF_STATE) && item.iItem >= 0 &&
                static_cast<size_t>(item.iItem) < RowCount()) {
                // In the check-box image list, state image 1 is the unchecked box and 2 the
                // checked one.
                item.state = (item.state & ~LVIS_STATEIMAGEMASK) |
                             INDEXTOSTATEIMAGEMASK(ItemChecked(item.iItem) ? 2 : 1);
                item.stateMask |= LVIS_STATEIMAGEMASK;
                result = 0;
                return true;
            }
            return handled;
        }
        case LVN_ITEMCHANGED: {
            const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
            // Only state changes matter. A newly selected row becomes the tracked one; losing the
            // selection of the tracked row, or of all rows (iItem -1), forgets it.
            const bool now = change.uNewState & LVIS_SELECTED, before = change.uOldState & LVIS_SELECTED;
            if (!(change.uChanged & LVIF_STATE)) return false;
            if (change.iItem >= 0 && now && !before) {
                KeepSingleSelection(change.iItem);
            } else if (!now && (change.iItem < 0 || change.iItem == selectedItem_)) {
                selectedItem_ = -1;
            }
            return false;
        }
        case LVN_MARQUEEBEGIN:
            result = 1;  // one row at a time: no band selection
            return true;
        case LVN_BEGINLABELEDITW:
            // FALSE lets the edit start, and TRUE cancels it.
            result =
                AllowsLabelEditNow(reinterpret_cast<const NMLVDISPINFOW&>(header).item.iItem) ? FALSE : TRUE;
            return true;
        case LVN_ENDLABELEDITW: {
            const LVITEMW& item = reinterpret_cast<const NMLVDISPINFOW&>(header).item;
            bool accept = false;
            // A null pszText means the edit was cancelled. accept starts false, so without
            // onEdited the new label is refused; an accepted edit redraws the row.
            if (item.pszText && onEdited) onEdited(item.iItem, win::Narrow(item.pszText), accept);
            if (accept) ListView_RedrawItems(hwnd(), item.iItem, item.iItem);
            result = accept ? TRUE : FALSE;
            return true;
        }
        default:
            return VirtualListView::OnNotify(header, result);
    }
}

void TRzCustomListView::SetCheckBoxes(CheckStates* states) {
    // A null store turns off both the check boxes and the state callback.
    checkStates_ = states;
    ListView_SetExtendedListViewStyleEx(hwnd(), LVS_EX_CHECKBOXES, states ? LVS_EX_CHECKBOXES : 0);
    // The rows are ours, so the list asks for their boxes as it asks for their texts.
    ListView_SetCallbackMask(hwnd(), states ? LVIS_STATEIMAGEMASK : 0);
    InvalidateRect(hwnd(), nullptr, FALSE);
}

bool TRzCustomListView::ItemChecked(int item) const {
    // No store, or a row out of range, reads as unchecked.
    return checkStates_ && item >= 0 && static_cast<size_t>(item) < RowCount() &&
           checkStates_->IsChecked(static_cast<size_t>(item));
}

bool TRzCustomListView::SetItemChecked(int item, bool checked) {
    // The result is false when nothing changes: no store, a row out of range, a state already as
    // asked, or a veto from onCheckStateChanging. onCheckStateChange runs only after the store is
    // written and the row redrawn.
    if (!checkStates_ || item < 0 || static_cast<size_t>(item) >= RowCount()) return false;
    if (ItemChecked(item) == checked) return false;
    bool allow = true;
    if (onCheckStateChanging) onCheckStateChanging(item, checked, allow);
    if (!allow) return false;
    checkStates_->SetChecked(static_cast<size_t>(item), checked);
    ListView_RedrawItems(hwnd(), item, item);
    if (onCheckStateChange) onCheckStateChange(item);
    return true;
}

void TRzCustomListView::SetEditLabels(bool on) {
    const LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE);
    // Only LVS_EDITLABELS is touched, and PressOnRow reads it on every press.
    SetWindowLongPtrW(hwnd(), GWL_STYLE, on ? style | LVS_EDITLABELS : style & ~LONG_PTR{LVS_EDITLABELS});
}

bool TRzCustomListView::AllowsLabelEditNow(int item) const {
    LabelEditRequest request;
    request.reportView = (GetWindowLongW(hwnd(), GWL_STYLE) & LVS_TYPEMASK) == LVS_REPORT;
    request.wholeRowSelect = (ListView_GetExtendedListViewStyle(hwnd()) & LVS_EX_FULLROWSELECT) != 0;
    request.editOnRowClick = editOnRowClick_;
    RECT label{};
    POINT pointer{};
    // The pointer is read when the edit is asked for. If any step fails, pointerInLabel stays
    // false, so a whole-row list without EditOnRowClick refuses the edit.
    if (GetCursorPos(&pointer) && ScreenToClient(hwnd(), &pointer) &&
        ListView_GetItemRect(hwnd(), item, &label, LVIR_LABEL)) {
        request.pointerInLabel = PtInRect(&label, pointer) != FALSE;
    }
    // onEditing may clear itemEditable, which refuses the edit wherever the pointer is.
    if (onEditing) onEditing(item, request.itemEditable);
    return AllowsLabelEdit(request);
}

// The item whose check box is at a client point, or -1.
int TRzCustomListView::CheckBoxHit(LPARAM at) const {
    if (!checkStates_) return -1;
    LVHITTESTINFO hit{};
    hit.pt = {GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    ListView_HitTest(hwnd(), &hit);
    // Only a hit on the state icon, which is the box itself, counts.
    return hit.iItem >= 0 && (hit.flags & LVHT_ONITEMSTATEICON) ? hit.iItem : -1;
}

LRESULT TRzCustomListView::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_DRAWITEM: {
            const auto& draw = *reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            // Only the list's own header is drawn here; other owner-drawn children go to the base.
            if (draw.CtlType != ODT_HEADER || draw.hwndItem != Header()) break;
            DrawHeaderItem(draw);
            return TRUE;
        }
        case WM_NOTIFY: {
            const auto& notify = *reinterpret_cast<const NMHDR*>(lp);
            if (notify.hwndFrom != Header()) break;
            // After a column is dragged or its divider double-clicked, the base handles the
            // notification first, so ResizeLastColumn reads the new widths. ANSI and wide codes
            // are both caught.
            if (notify.code == HDN_ENDTRACKW || notify.code == HDN_ENDTRACKA ||
                notify.code == HDN_DIVIDERDBLCLICKW || notify.code == HDN_DIVIDERDBLCLICKA) {
                const LRESULT result = Control::SubclassMessage(msg, wp, lp);
                ResizeLastColumn();
                return result;
            }
            break;
        }
        case WM_SIZE: {
            // The base resizes first, so the client rect read afterwards is the new one.
            const LRESULT result = Control::SubclassMessage(msg, wp, lp);
            ResizeLastColumn();
            return result;
        }
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE: {
            // The background is chosen again after each focus or enable change.
            const LRESULT result = Control::SubclassMessage(msg, wp, lp);
            UpdateColor();
            return result;
        }
        case WM_THEMECHANGED:
            // After the theme is reopened, the message still goes to the base.
            OpenTheme();
            break;
        case WM_MOUSEWHEEL: {
            UINT lines = 3;
            // If the query fails, lines keeps 3. A page setting becomes the rows per page, at
            // least 1.
            SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
            const bool iconView = (GetWindowLongW(hwnd(), GWL_STYLE) & LVS_TYPEMASK) == LVS_ICON;
            if (lines == WHEEL_PAGESCROLL)
                lines = static_cast<UINT>(std::max(1, ListView_GetCountPerPage(hwnd())));
            const int pixels = wheel_.Scroll(GET_WHEEL_DELTA_WPARAM(wp), static_cast<int>(lines), iconView);
            // Example: in report view with 3 lines, a delta of +120 scrolls -48 pixels, toward the
            // top. 0 is returned in every case, so the list view's own wheel scrolling never runs.
            if (pixels != 0) ListView_Scroll(hwnd(), 0, pixels);
            return 0;
        }
        case WM_RBUTTONDOWN:
            // Each right press starts a new click, so the menu flag from the last click is
            // cleared.
            menuShownForClick_ = false;
            return PressOnRow(msg, wp, lp);
        // An owner-data list keeps no check states, so the clicks and Space that turn a box
        // round are ours; the list would otherwise toggle nothing or only its own copy.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // A press on a box toggles it and is swallowed, so the row's selection is not touched.
            if (const int item = CheckBoxHit(lp); item >= 0) {
                SetFocus(hwnd());
                SetItemChecked(item, !ItemChecked(item));
                return 0;
            }
            return PressOnRow(msg, wp, lp);
        case WM_RBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_MOUSEMOVE:
            // Shift and Ctrl would make ranges of a list that keeps one selection.
            return Control::SubclassMessage(msg, wp & ~WPARAM{MK_SHIFT | MK_CONTROL}, lp);
        case WM_CHAR:
            if (checkStates_ && wp == L' ') return 0;  // no incremental search for the Space
            break;
        case WM_RBUTTONUP:
            // The message is swallowed when NM_RCLICK already showed a menu for this click.
            if (menuShownForClick_) return 0;
            return Control::SubclassMessage(msg, wp & ~WPARAM{MK_SHIFT | MK_CONTROL}, lp);
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // With check boxes, Space toggles the focused row and is swallowed even with no
            // focused row, so it never reaches NavigateByKey.
            if (msg == WM_KEYDOWN && wp == VK_SPACE && checkStates_) {
                const int focused = ListView_GetNextItem(hwnd(), -1, LVNI_FOCUSED);
                if (focused >= 0) SetItemChecked(focused, !ItemChecked(focused));
                return 0;
            }
            // Shift+F10 arrives as WM_SYSKEYDOWN, hence both messages. The key is remembered so
            // that its release is swallowed too.
            if (wp == VK_APPS || (wp == VK_F10 && GetKeyState(VK_SHIFT) < 0)) {
                menuKeyDown_ = static_cast<UINT>(wp);
                ShowContextMenu(MenuRequest::kMenuKey, TopLeftOnScreen());
                return 0;
            }
            // Navigation keys are handled only on WM_KEYDOWN.
            if (msg == WM_KEYDOWN && NavigateByKey(wp)) return 0;
            break;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            // Only the release of the remembered menu key is swallowed, once.
            if (menuKeyDown_ != 0 && wp == menuKeyDown_) {
                menuKeyDown_ = 0;
                return 0;
            }
            break;
        case WM_CONTEXTMENU: {
            // menuShownForClick_ is cleared whether or not the request is taken. Nothing happens
            // when a menu was already shown for this click, or when no row is focused or selected.
            if (!AcceptsContextMenuRequest(std::exchange(menuShownForClick_, false), CurrentMenuState())) {
                return 0;
            }
            const POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            // The point (-1,-1) marks a request from the keyboard, answered as the menu keys are;
            // a real point opens the item menu there.
            if (at.x == -1 && at.y == -1) {
                ShowContextMenu(MenuRequest::kMenuKey, TopLeftOnScreen());
            } else {
                ShowItemMenu(at);
            }
            return 0;
        }
        default:
            break;
    }
    return Control::SubclassMessage(msg, wp, lp);
}

// A press on a row selects it here, in one step. The list view then finds the row selected
// already: a right press only focuses it, and a left press is not passed on at all, as the
// list view would select the row once more on the release, by the slow path.
LRESULT TRzCustomListView::PressOnRow(UINT msg, WPARAM wp, LPARAM lp) {
    LVHITTESTINFO hit{};
    hit.pt = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    ListView_HitTest(hwnd(), &hit);
    // With label editing a press on the selected row starts an edit, so there the list view
    // must see which row was selected before.
    const bool editable = GetWindowLongW(hwnd(), GWL_STYLE) & LVS_EDITLABELS;
    // A press beside every row, or any press with label editing on, goes to the list view with
    // Shift and Ctrl removed; a right press on a row also goes on after the selection.
    if (!editable && hit.iItem >= 0 && (hit.flags & LVHT_ONITEM)) {
        SelectAndFocus(hit.iItem);
        if (msg == WM_LBUTTONDOWN) {
            // The left press is swallowed, so focus is set here as the list view would have set
            // it.
            SetFocus(hwnd());
            return 0;
        }
    }
    return Control::SubclassMessage(msg, wp & ~WPARAM{MK_SHIFT | MK_CONTROL}, lp);
}

LRESULT CALLBACK TRzCustomListView::HeaderProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                               DWORD_PTR data) {
    // The subclass is removed as the header is destroyed, so data is not used after that.
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, &TRzCustomListView::HeaderProc, kHeaderSubclassId);
        return DefSubclassProc(hwnd, msg, wp, lp);
    }
    return reinterpret_cast<TRzCustomListView*>(data)->HeaderMessage(hwnd, msg, wp, lp);
}

// The header's hot and pressed item, for the themed background.
LRESULT TRzCustomListView::HeaderMessage(HWND header, UINT msg, WPARAM wp, LPARAM lp) {
    const auto setHot = [&](int item) {
        if (item == hotHeaderItem_) return;
        InvalidateHeaderItem(hotHeaderItem_);
        hotHeaderItem_ = item;
        InvalidateHeaderItem(item);
    };
    switch (msg) {
        case WM_MOUSEMOVE: {
            HDHITTESTINFO hit{};
            hit.pt = {GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            SendMessageW(header, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
            // The hot item is -1 when the pointer is off every item.
            setHot(hit.flags & HHT_ONHEADER ? hit.iItem : -1);
            // Leave tracking is asked for once per hover; WM_MOUSELEAVE ends it and clears the hot
            // item.
            if (!trackingHeaderLeave_) {
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, header, 0};
                trackingHeaderLeave_ = TrackMouseEvent(&track);
            }
            break;
        }
        case WM_MOUSELEAVE:
            trackingHeaderLeave_ = false;
            setHot(-1);
            break;
        case WM_LBUTTONDOWN:
            // Pressed lasts until the button is released or capture is lost, and together with the
            // hot item it gives the pressed look.
            headerPressed_ = true;
            break;
        case WM_LBUTTONUP:
        case WM_CAPTURECHANGED:
            headerPressed_ = false;
            break;
        default:
            break;
    }
    // Every header message still reaches the default procedure after this bookkeeping.
    return DefSubclassProc(header, msg, wp, lp);
}

}  // namespace vemora::list
