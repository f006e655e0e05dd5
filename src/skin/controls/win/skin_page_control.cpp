/*
 * Wraps the native tab control and paints its whole surface itself: Compose draws the frame, the
 * tab band and each tab into one off-screen DibSection, and Paint blits it. Every message that
 * changes what the picture shows sets composedStale_, so the next paint composes again. Record()
 * picks the named tab record only when it has a usable picture, and null from it means the
 * built-in look everywhere. The sheets reach the record through their owner to tile their own
 * background and to give labels a matching brush. Item and display rectangles are answered from
 * the skin's geometry, so drawing, hit-testing and page placement all agree.
 */
#include "skin/controls/win/skin_page_control.h"

#include <windowsx.h>

#include <algorithm>

#include "skin/data/win/skin_change_relay.h"
#include "skin/draw/copy_rect.h"
#include "skin/draw/win/window_paint.h"
#include "win/text.h"
#include "win/window.h"

namespace vemora::skin {
namespace {

// Field-by-field conversions between the library's Rect and the Win32 RECT, both in left, top,
// right, bottom order.
RECT ToRECT(const Rect& r) {
    return {r.left, r.top, r.right, r.bottom};
}
Rect FromRECT(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

}  // namespace

// A child of the tab control; WS_EX_CONTROLPARENT lets dialog keyboard navigation move into the
// page's own children.
bool TspSkinTabSheet::Create(HWND parent, const Rect& r) {
    return CreateSkinned(L"TspSkinTabSheet", "", WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT,
                         r.left, r.top, RectWidth(r), RectHeight(r), parent);
}

// Without a usable record this is the base built-in look. With one, the whole page is tiled with
// the separate background picture when BGPictureIndex names one, and otherwise with the page tile
// cut from the record's picture.
void TspSkinTabSheet::PaintDefaultImage(DibSection& image) {
    const TspDataSkinTabControl* record = owner_.Record();
    const Image24* picture = owner_.RecordPicture();
    if (!record || !picture) return TspSkinControl::PaintDefaultImage(image);
    Image24 view = image.View();
    const Rect whole{0, 0, image.Width(), image.Height()};
    // SkinData() is non-null here, because Record() returns a record only when skin data is set.
    const auto& pictures = owner_.SkinData()->ActivePictures;
    // A negative or out-of-range BGPictureIndex falls back to the page tile rather than failing.
    if (record->BGPictureIndex >= 0 && record->BGPictureIndex < int(pictures.size())) {
        const Image24& tile = pictures[record->BGPictureIndex];
        TileRect(view, whole, tile, {0, 0, tile.Width(), tile.Height()});
    } else {
        TileRect(view, whole, *picture, PageTileRect(*record));
    }
}

// A pattern brush made from the page tile, cached and rebuilt only when the record's picture
// pointer changes. Without a record it is the system button-face brush.
HBRUSH TspSkinTabSheet::BackgroundBrush() {
    const Image24* picture = owner_.RecordPicture();
    const TspDataSkinTabControl* record = owner_.Record();
    if (!picture || !record) return GetSysColorBrush(COLOR_BTNFACE);
    if (!brush_ || brushPicture_ != picture) {
        const Rect tile = PageTileRect(*record);
        Image24 part(RectWidth(tile), RectHeight(tile));
        CopyRect(part, {0, 0, part.Width(), part.Height()}, *picture, tile);
        const DibSection section = DibSection::FromImage(part);
        brush_.reset(CreatePatternBrush(section.Bitmap()));
        brushPicture_ = picture;
    }
    return brush_.get();
}

// Messages reflected from child windows go back to the control that sent them first; the remaining
// ones reach the base control.
LRESULT TspSkinTabSheet::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_CTLCOLORSTATIC) {
        // Labels on a page show the page's own tile behind their text.
        LRESULT ignored = 0;
        // The label may set its own colours on the DC, but its result is dropped: the page's brush
        // is returned regardless.
        win::ReflectToControl(msg, wp, lp, ignored);
        const HDC dc = reinterpret_cast<HDC>(wp);
        RECT r{};
        // The label's rectangle, taken from screen into page coordinates (two points: both
        // corners).
        GetWindowRect(reinterpret_cast<HWND>(lp), &r);
        MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&r), 2);
        // A negative origin makes the pattern start at the page's top-left instead of the label's.
        // For a label at (30, 40) the origin is (-30, -40).
        SetBrushOrgEx(dc, -r.left, -r.top, nullptr);
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(BackgroundBrush());
    }
    LRESULT result = 0;
    if (win::ReflectToControl(msg, wp, lp, result)) return result;
    // The tiled background depends on the page's size, so a resize repaints.
    if (msg == WM_SIZE) Repaint();
    return TspSkinControl::SubclassMessage(msg, wp, lp);
}

bool TspSkinPageControl::Create(HWND parent, int x, int y, int w, int h) {
    if (!CreateControl(WC_TABCONTROLW, "", WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_TABSTOP,
                       WS_EX_CONTROLPARENT, x, y, w, h, parent)) {
        return false;
    }
    // Registered for skin changes before the first apply, so later changes reach ApplySkinChange.
    AttachSkinChangeClient(hwnd(), this);
    // SetTabPosition changes the style and calls ApplySkinChange itself, so returning here avoids
    // applying twice. A position set before the window existed takes effect now.
    if (position_ != skin::TabPosition::tpTop)
        return SetTabPosition(position_), true;  // set before the window
    ApplySkinChange();
    return true;
}

// Null when there is no data, the data is empty, no record has this name, the record is of another
// type, or its picture index is out of range or names an empty picture.
const TspDataSkinTabControl* TspSkinPageControl::Record() const {
    if (!skinData_ || skinData_->Empty()) return nullptr;
    const int index = skinData_->IndexOfControl(SkinDataName);
    if (index < 0) return nullptr;
    const auto* record = dynamic_cast<const TspDataSkinTabControl*>(skinData_->SkinControls[index].get());
    // A record without a picture has nothing to draw from: the built-in look instead.
    if (!record || record->PictureIndex < 0 ||
        record->PictureIndex >= int(skinData_->ActivePictures.size()) ||
        skinData_->ActivePictures[record->PictureIndex].IsEmpty()) {
        return nullptr;
    }
    return record;
}

const Image24* TspSkinPageControl::RecordPicture() const {
    const TspDataSkinTabControl* record = Record();
    // The index is in range, because Record() checked it.
    return record ? &skinData_->ActivePictures[record->PictureIndex] : nullptr;
}

Rect TspSkinPageControl::PageRect() const {
    RECT rc{};
    GetClientRect(hwnd(), &rc);
    // Sends TCM_ADJUSTRECT, which SubclassMessage answers with the skin's display geometry.
    TabCtrl_AdjustRect(hwnd(), FALSE, &rc);
    return FromRECT(rc);
}

// The new tab goes at the end. Its sheet fills the display area, takes the parent's font and stays
// hidden unless it is the first.
TspSkinTabSheet& TspSkinPageControl::AddPage(std::string_view caption) {
    std::wstring text = win::Widen(caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    const int index = int(pages_.size());
    TabCtrl_InsertItem(hwnd(), index, &item);
    // The sheets live behind unique_ptr, so the returned reference survives later growth of
    // pages_.
    auto page = std::make_unique<TspSkinTabSheet>(*this);
    page->Create(hwnd(), PageRect());
    SendMessageW(page->hwnd(), WM_SETFONT, SendMessageW(GetParent(hwnd()), WM_GETFONT, 0, 0), FALSE);
    if (index != 0) ShowWindow(page->hwnd(), SW_HIDE);
    pages_.push_back(std::move(page));
    // One more tab may push some out of view.
    UpdateUpDown();
    return *pages_.back();
}

int TspSkinPageControl::ActivePage() const {
    return TabCtrl_GetCurSel(hwnd());
}

// There is no range check. An index matching no page hides every page.
void TspSkinPageControl::SetActivePage(int index) {
    TabCtrl_SetCurSel(hwnd(), index);
    for (size_t i = 0; i < pages_.size(); ++i) {
        ShowWindow(pages_[i]->hwnd(), int(i) == index ? SW_SHOW : SW_HIDE);
    }
    UpdateUpDown();
    // The selected tab is drawn differently, so the picture is redone.
    Recompose();
}

// After a click the native selection has already moved. Calling SetActivePage with it only brings
// the sheets and the picture in line.
bool TspSkinPageControl::OnNotify(const NMHDR& header, LRESULT& result) {
    if (header.code != TCN_SELCHANGE) return false;
    SetActivePage(ActivePage());
    result = 0;
    return true;
}

// The position is kept even without a window; Create applies it later. Bottom and right both take
// TCS_BOTTOM, which together with TCS_VERTICAL puts the tabs on the right.
void TspSkinPageControl::SetTabPosition(skin::TabPosition position) {
    position_ = position;
    if (!hwnd()) return;
    // Tabs down a side come in a column: the platform lays them out only as several rows.
    DWORD style = GetWindowLongW(hwnd(), GWL_STYLE) & ~(TCS_BOTTOM | TCS_VERTICAL);
    if (position == skin::TabPosition::tpBottom || position == skin::TabPosition::tpRight)
        style |= TCS_BOTTOM;
    if (IsVerticalTab(position)) {
        // The flag is set only when the side itself added TCS_MULTILINE. A control that was
        // already multi-line stays multi-line when moved back to top or bottom.
        if (!(style & TCS_MULTILINE)) multiLineForSides_ = true;  // only what the side forced is undone
        style |= TCS_VERTICAL | TCS_MULTILINE;
    } else if (multiLineForSides_) {
        style &= ~TCS_MULTILINE;
        multiLineForSides_ = false;
    }
    SetWindowLongW(hwnd(), GWL_STYLE, LONG(style));
    // The tab rectangles move, so the hovered index no longer means anything.
    hovered_ = -1;
    ApplySkinChange();  // the item size again, which lays the tabs out for the new side
}

void TspSkinPageControl::SetSkinData(const TspSkinData* data) {
    skinData_ = data;
    // Null or empty data triggers no reapply.
    if (data && !data->Empty()) ApplySkinChange();
}

// Font and item height come first, because PlacePages and UpdateUpDown read the layout they
// produce. The font handle stays valid, since fonts_ keeps every font it makes.
void TspSkinPageControl::ApplySkinChange() {
    const TspDataSkinTabControl* record = Record();
    const SkinFont& font = record && UseSkinFont ? record->Font : DefaultFont;
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.Get(font)), FALSE);
    TabCtrl_SetItemSize(hwnd(), 0, TabItemHeight(record, TabHeight, DefaultItemHeight));
    PlacePages();
    // Dropped so the next arrows are built with the new record's UpDown name.
    upDown_.reset();  // built again for the new record
    UpdateUpDown();
    Recompose();
    // The sheets draw their background from the same record.
    for (auto& page : pages_) page->Recompose();
}

// Every sheet gets the same display rectangle; only the active one is shown.
void TspSkinPageControl::PlacePages() {
    const Rect r = PageRect();
    for (auto& page : pages_) MoveWindow(page->hwnd(), r.left, r.top, RectWidth(r), RectHeight(r), TRUE);
}

// Rectangles of every tab, including ones scrolled out to the left, whose right edge is at or
// below zero. Each comes through the TCM_GETITEMRECT handling below.
std::vector<Rect> TspSkinPageControl::VisibleTabs() const {
    std::vector<Rect> tabs;
    for (int i = 0; i < TabCtrl_GetItemCount(hwnd()); ++i) {
        RECT r{};
        TabCtrl_GetItemRect(hwnd(), i, &r);
        tabs.push_back(FromRECT(r));
    }
    return tabs;
}

void TspSkinPageControl::UpdateUpDown() {
    // The native scroll arrows would be drawn in the platform's look.
    for (HWND child = GetWindow(hwnd(), GW_CHILD); child;) {
        const HWND next = GetWindow(child, GW_HWNDNEXT);
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (std::wstring_view(name) == UPDOWN_CLASSW) DestroyWindow(child);
        child = next;
    }
    // Multi-line tabs wrap into rows, so no arrows are placed.
    if (GetWindowLongW(hwnd(), GWL_STYLE) & TCS_MULTILINE) return;
    RECT client{};
    GetClientRect(hwnd(), &client);
    const std::vector<Rect> tabs = VisibleTabs();
    // The arrows' width is reserved when they already exist. No tab out of view means no arrows.
    const int n = TabsOutOfView(tabs, client.right, upDown_ ? upDown_->Width() : 0);
    if (n == 0) {
        upDown_.reset();
        return;
    }
    if (!upDown_) {
        // The arrows start at the number of tabs already scrolled out. If tabs 0 and 1 end at or
        // left of zero, the position is 2.
        const int scrolledOut =
            int(std::count_if(tabs.begin(), tabs.end(), [](const Rect& t) { return t.right <= 0; }));
        CreateUpDown(n, scrolledOut);
        if (!upDown_) return;
    }
    upDown_->State().SetMax(n);
    // Against the bottom edge with TCS_BOTTOM, otherwise the top, always flush with the right
    // edge.
    const int top = GetWindowLongW(hwnd(), GWL_STYLE) & TCS_BOTTOM ? client.bottom - upDown_->Height() : 0;
    SetWindowPos(upDown_->hwnd(), HWND_TOP, client.right - upDown_->Width(), top, 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE);
}

// The arrows start two item heights wide and one high at the top right. With the default height of
// 20 that is 40×20 at client.right − 40.
void TspSkinPageControl::CreateUpDown(int outOfView, int scrolledOut) {
    const TspDataSkinTabControl* record = Record();
    upDown_ = std::make_unique<TspSkinUpDown>();
    if (record && !record->UpDown.empty()) upDown_->SetSkinDataName(record->UpDown);
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int h = DefaultItemHeight;
    if (!upDown_->Create(hwnd(), client.right - 2 * h, 0, 2 * h, h)) {
        upDown_.reset();
        return;
    }
    TspSkinUpDownState& state = upDown_->State();
    state.SetMin(0);
    state.SetMax(outOfView);
    state.Increment = 1;
    state.SetPosition(scrolledOut);
    upDown_->SetSkinData(skinData_);
    // The count out of view is computed again on each change. The position then goes to the native
    // control as a thumb-position scroll.
    state.OnChange = [this] {
        RECT client{};
        GetClientRect(hwnd(), &client);
        const int n = TabsOutOfView(VisibleTabs(), client.right, upDown_->Width());
        upDown_->State().SetMax(n);
        // The tab control shows the tab of that number first.
        SendMessageW(hwnd(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, upDown_->State().Position()), 0);
    };
}

// Invalidates just the old and new hovered tabs, skipping none (-1) and the selected tab.
// Recompose still marks the whole picture stale; the rectangle only limits what is blitted again.
void TspSkinPageControl::SetHovered(int index) {
    if (index == hovered_) return;
    const int selected = ActivePage();
    for (const int tab : {hovered_, index}) {
        if (tab < 0 || tab == selected) continue;  // hovering the selected tab changes nothing
        RECT r{};
        TabCtrl_GetItemRect(hwnd(), tab, &r);
        Recompose(&r);
    }
    hovered_ = index;
}

// The face is built as if the tabs were on top. With a record it comes from the record's picture
// for the tab's state at TabHeight, flipped for the bottom position. Otherwise it is a blank DIB
// with a flat fill chosen by the state, framed when selected.
DibSection TspSkinPageControl::BuildTabFace(int index, Size face, int rowThickness, bool mouseOver,
                                            bool selected) {
    const TspDataSkinTabControl* record = Record();
    const bool focused = GetFocus() == hwnd();
    Image24 picture;
    if (record) {
        const Rect source = TabSourceRect(*record, mouseOver, selected, focused);
        picture = BuildTabImage(*record, *RecordPicture(), source, face.width, TabHeight);
        if (position_ == skin::TabPosition::tpBottom) picture = FlipTabFace(picture);
    }
    DibSection dib = picture.IsEmpty() ? DibSection(face.width, face.height) : DibSection::FromImage(picture);
    // A zero-sized face yields an empty section, and DrawTab skips it.
    if (dib.IsEmpty()) return dib;
    HDC dc = dib.Dc();
    const Rect caption = TabCaptionRectOnFace(position_, {dib.Width(), dib.Height()}, rowThickness);
    RECT tab{caption.left, caption.top, caption.right, caption.bottom};
    COLORREF color = GetSysColor(COLOR_BTNTEXT);
    if (record) {
        color = ColorOf(TabFontColor(*record, mouseOver, selected, focused));
        SelectObject(dc, fonts_.Get(UseSkinFont ? record->Font : DefaultFont));
    } else {
        const COLORREF fill = mouseOver && !selected ? 0xD2BDB6
                              : !selected            ? GetSysColor(COLOR_BTNFACE)
                              : focused              ? 0xB59285
                                                     : 0xD2BDB6;
        win::UniqueBrush brush(CreateSolidBrush(fill));
        FillRect(dc, &tab, brush.get());
        if (selected) {
            win::UniqueBrush navy(CreateSolidBrush(0x800000));
            FrameRect(dc, &tab, navy.get());
        }
        SelectObject(dc, fonts_.Get(DefaultFont));
    }
    // Captions longer than 127 characters are cut short.
    wchar_t text[128] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 128;
    TabCtrl_GetItem(hwnd(), index, &item);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextW(dc, text, -1, &tab, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    // Finishes the queued GDI text before DrawTab reads the pixels.
    GdiFlush();
    return dib;
}

// The face is turned for side positions and copied at the origin TabFaceOrigin gives for the tab
// rectangle.
void TspSkinPageControl::DrawTab(Image24& view, int index, const Rect& r, bool mouseOver, bool selected) {
    const Size face = TabFaceSize(position_, r);
    const int rowThickness = face.height;
    DibSection dib = BuildTabFace(index, face, rowThickness, mouseOver, selected);
    if (dib.IsEmpty()) return;
    const Image24 turned = TurnTabFace(dib.View(), position_);
    const Point at = TabFaceOrigin(position_, r, {turned.Width(), turned.Height()});
    CopyRect(view, {at.x, at.y, at.x + turned.Width(), at.y + turned.Height()}, turned,
             {0, 0, turned.Width(), turned.Height()});
}

void TspSkinPageControl::Recompose(const RECT* r) {
    composedStale_ = true;
    // No erase: the blit covers every pixel.
    if (hwnd()) InvalidateRect(hwnd(), r, FALSE);
}

void TspSkinPageControl::Compose(int w, int h) {
    // The DIB is reallocated only when the size changes. If allocation fails it is empty and
    // nothing is drawn.
    if (composed_.Width() != w || composed_.Height() != h) composed_ = DibSection(w, h);
    if (composed_.IsEmpty()) return;
    HDC dc = composed_.Dc();
    const int saved = SaveDC(dc);
    const RECT client{0, 0, w, h};
    // Button face underneath, for any pixel the record's drawing leaves alone.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    const Rect display = PageRect();
    const TspDataSkinTabControl* record = Record();
    // The fill must land in the bits before they are written directly through the view.
    GdiFlush();
    Image24 view = composed_.View();
    if (record) {
        const Rect frame = PageFrameRect(display, *record);
        DrawTabBand(view, frame, position_, *record, *RecordPicture());
        DrawPageFrame(view, frame, *record, *RecordPicture());
    } else {
        RECT frame = ToRECT(display);
        // Without a record, a one-pixel shadow border just outside the display area.
        InflateRect(&frame, 1, 1);
        win::UniqueBrush shadow(CreateSolidBrush(GetSysColor(COLOR_BTNSHADOW)));
        FrameRect(dc, &frame, shadow.get());
    }
    const int selected = ActivePage();
    for (int i = 0; i < TabCtrl_GetItemCount(hwnd()); ++i) {
        RECT r{};
        TabCtrl_GetItemRect(hwnd(), i, &r);
        // The selected tab last, so its taller picture overlaps the frame below it.
        if (i != selected) DrawTab(view, i, FromRECT(r), i == hovered_, false);
    }
    // With no selection (-1) only the unselected tabs are drawn.
    if (selected >= 0) {
        RECT r{};
        TabCtrl_GetItemRect(hwnd(), selected, &r);
        DrawTab(view, selected, FromRECT(r), selected == hovered_, true);
    }
    RestoreDC(dc, saved);
    // GDI drawing is finished before the picture is blitted.
    GdiFlush();
}

void TspSkinPageControl::Paint(HDC target) {
    RECT client{};
    GetClientRect(hwnd(), &client);
    // A zero-sized client draws nothing.
    if (client.right <= 0 || client.bottom <= 0) return;
    if (composedStale_ || composed_.Width() != client.right || composed_.Height() != client.bottom) {
        composedStale_ = false;
        Compose(client.right, client.bottom);
        // A failed allocation leaves the picture stale, so the next paint tries again.
        if (composed_.IsEmpty()) {
            composedStale_ = true;
            return;
        }
    }
    BitBlt(target, 0, 0, client.right, client.bottom, composed_.Dc(), 0, 0, SRCCOPY);
}

LRESULT TspSkinPageControl::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT painted = 0;
    // Paint messages are drawn whole from the composed picture.
    if (HandleWholePaint(
            hwnd(), msg, wp, [this](HDC dc) { Paint(dc); }, painted))
        return painted;
    switch (msg) {
        case TCM_ADJUSTRECT: {
            const LRESULT result = Control::SubclassMessage(msg, wp, lp);
            // A zero wParam asks for the display area from the window rectangle, and only that
            // answer is replaced with the skin's. The reverse direction stays native.
            if (!wp) {
                auto* r = reinterpret_cast<RECT*>(lp);
                RECT client{};
                GetClientRect(hwnd(), &client);
                *r =
                    ToRECT(AdjustDisplayRect(FromRECT(*r), client.right, client.bottom, position_, Record()));
            }
            return result;
        }
        case TCM_GETITEMRECT: {
            const LRESULT result = Control::SubclassMessage(msg, wp, lp);
            // Every tab-rectangle query in this file passes through here, so drawing and
            // hit-testing share the adjusted rectangle. Button-style tabs and failed queries stay
            // native.
            if (result && !(GetWindowLongW(hwnd(), GWL_STYLE) & TCS_BUTTONS)) {
                auto* r = reinterpret_cast<RECT*>(lp);
                const bool singleLine = !(GetWindowLongW(hwnd(), GWL_STYLE) & TCS_MULTILINE);
                *r = ToRECT(AdjustTabRect(FromRECT(*r), position_, singleLine));
            }
            return result;
        }
        case WM_MOUSEMOVE: {
            // Leave tracking is requested once per entry, so WM_MOUSELEAVE arrives.
            if (!tracking_) {
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd(), 0};
                tracking_ = TrackMouseEvent(&track);
            }
            const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
            int hit = -1;
            for (int i = 0; i < TabCtrl_GetItemCount(hwnd()); ++i) {
                RECT r{};
                TabCtrl_GetItemRect(hwnd(), i, &r);
                // The last tab containing the point wins; -1 when none does.
                if (PtInRect(&r, pt)) hit = i;
            }
            SetHovered(hit);
            break;
        }
        case WM_MOUSELEAVE:
            tracking_ = false;
            SetHovered(-1);
            break;
        // Marked stale before the native layout runs, then the sheets and arrows follow the new
        // size.
        case WM_SIZE: {
            composedStale_ = true;
            const LRESULT result = Control::SubclassMessage(msg, wp, lp);
            PlacePages();
            UpdateUpDown();
            return result;
        }
        // The tab pictures and text colour depend on whether the control has focus.
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            Recompose();
            break;
        case WM_HSCROLL: {
            // The native scroll moves the tabs first, then the picture is redone.
            const LRESULT result = Control::SubclassMessage(msg, wp, lp);
            Recompose();
            return result;
        }
        // What the picture is made of: the tabs, their texts, sizes and font, the style, the
        // system's colours. The getters the composition itself calls are not among them.
        case TCM_INSERTITEMW:
        case TCM_INSERTITEMA:
        case TCM_DELETEITEM:
        case TCM_DELETEALLITEMS:
        case TCM_SETITEMW:
        case TCM_SETITEMA:
        case TCM_SETCURSEL:
        case TCM_SETCURFOCUS:
        case TCM_SETITEMSIZE:
        case TCM_SETPADDING:
        case TCM_HIGHLIGHTITEM:
        case WM_SETFONT:
        case WM_STYLECHANGED:
        case WM_SYSCOLORCHANGE:
        case WM_ENABLE:
            // These messages still go on to the native control below.
            composedStale_ = true;
            break;
        default:
            break;
    }
    return Control::SubclassMessage(msg, wp, lp);
}

}  // namespace vemora::skin
