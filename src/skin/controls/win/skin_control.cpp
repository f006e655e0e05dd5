/*
 * Gives every skinned control the same creation, painting, sizing, cursor and accessibility rules.
 * Creation registers a window class on first use and attaches the control to the skin-change
 * relay. Painting builds the control's picture once into an off-screen DibSection (the skin
 * picture, the default picture or plain button face) and copies it on each paint until MarkStale
 * or Repaint marks it stale. Resizes pass through FitBounds, and the window region is refitted
 * from the skin's mask. Also provides a cache of fonts keyed by the skin's font description, and
 * single-line text measuring and drawing.
 */
#include "skin/controls/win/skin_control.h"

#include <windowsx.h>

#include "skin/controls/win/parent_background.h"
#include "skin/data/win/skin_change_relay.h"
#include "skin/draw/effects.h"
#include "skin/draw/win/regions.h"
#include "skin/draw/win/window_paint.h"
#include "win/text.h"

namespace vemora::skin {
namespace {

// Skin descriptions hold their texts in code page 936, whatever the system's code page.
std::wstring FaceName(const std::string& ansi) {
    // The first call only counts the wide characters; the second fills a buffer of that count. An
    // empty name gives an empty face.
    const int n = MultiByteToWideChar(936, 0, ansi.data(), int(ansi.size()), nullptr, 0);
    std::wstring face(n, L'\0');
    MultiByteToWideChar(936, 0, ansi.data(), int(ansi.size()), face.data(), n);
    return face;
}

}  // namespace

HFONT FontCache::Get(const SkinFont& font) {
    // Each distinct name, height and style combination creates one font. The map owns the font
    // through UniqueFont and returns the same handle afterwards.
    const auto key = std::make_tuple(font.Name, font.Height, font.Style.bold, font.Style.italic,
                                     font.Style.underline, font.Style.strikeOut);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        const std::wstring face = FaceName(font.Name);
        // The height is passed to CreateFontW unchanged, so its sign keeps GDI's meaning: negative
        // for character height, positive for cell height.
        win::UniqueFont created(CreateFontW(font.Height, 0, 0, 0, font.Style.bold ? FW_BOLD : FW_NORMAL,
                                            font.Style.italic, font.Style.underline, font.Style.strikeOut,
                                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                            DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str()));
        it = fonts_.emplace(key, std::move(created)).first;
    }
    return it->second.get();
}

Size MeasureText(HDC dc, const std::string& text) {
    const std::wstring wide = win::Widen(text);
    RECT r{0, 0, 0, 0};
    // With DT_CALCRECT, DrawTextW draws nothing and only widens the empty rectangle to the text's
    // extent, so right and bottom are the size.
    DrawTextW(dc, wide.c_str(), int(wide.size()), &r, DT_CALCRECT | DT_SINGLELINE);
    return {r.right - r.left, r.bottom - r.top};
}

void DrawTextLine(HDC dc, const std::string& text, const Rect& r, COLORREF color, UINT format) {
    const std::wstring wide = win::Widen(text);
    RECT rc{r.left, r.top, r.right, r.bottom};
    // A transparent background lets the composed picture show around the glyphs.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, color);
    DrawTextW(dc, wide.c_str(), int(wide.size()), &rc, format | DT_SINGLELINE);
}

bool TspSkinControl::CreateSkinned(const wchar_t* className, std::string_view text, DWORD style,
                                   DWORD exStyle, int x, int y, int w, int h, HWND parent) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{sizeof(wc)};
    // The class is registered once per module; later controls find it with GetClassInfoExW.
    // CS_DBLCLKS makes double-clicks arrive as WM_LBUTTONDBLCLK.
    if (!GetClassInfoExW(instance, className, &wc)) {
        wc = {sizeof(wc)};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = DefWindowProcW;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        wc.lpszClassName = className;
        if (!RegisterClassExW(&wc)) return false;
    }
    if (!CreateControl(className, text, style, exStyle, x, y, w, h, parent)) return false;
    AttachSkinChangeClient(hwnd(), this);  // the form's frame finds it there on a skin change
    return true;
}

int TspSkinControl::Width() const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    // The client rectangle always starts at 0, so right is the width.
    return r.right;
}

int TspSkinControl::Height() const {
    RECT r{};
    GetClientRect(hwnd(), &r);
    return r.bottom;
}

// Only marks the picture; invalidating this window is left to the caller, as Recompose and Repaint
// do.
void TspSkinControl::MarkStale() {
    composedStale_ = true;
    if (!hwnd()) return;
    // Children that show this picture through their own are stale with it; the parent's paint
    // leaves them out (clipped), so they are asked for their own.
    for (HWND child = GetWindow(hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        auto* skinned = dynamic_cast<TspSkinControl*>(win::Control::FromHwnd(child));
        if (!skinned || !skinned->PaintsParentBackground()) continue;
        skinned->MarkStale();
        InvalidateRect(child, nullptr, FALSE);
    }
}

void TspSkinControl::Recompose() {
    MarkStale();
    if (hwnd()) InvalidateRect(hwnd(), nullptr, FALSE);
}

void TspSkinControl::SetSkinData(const TspSkinData* data) {
    MarkStale();
    skin_.SkinData = data;
    // Null or empty data only marks the picture stale; the skin is applied only when the data has
    // content.
    if (data && !data->Empty()) ApplySkinChange();
}

void TspSkinControl::Repaint() {
    MarkStale();
    if (!hwnd()) return;
    InvalidateRect(hwnd(), nullptr, FALSE);
    // The first call only records the states. Later calls send a state-change event only when the
    // bits differ from the last ones recorded.
    const std::uint32_t states = States().Bits();
    if (announcedStates_ && *announcedStates_ != states)
        NotifyAccessibleEvent(hwnd(), EVENT_OBJECT_STATECHANGE);
    announcedStates_ = states;
}

AccessibleStates TspSkinControl::States() const {
    AccessibleStates states;
    const HWND w = hwnd();
    states.unavailable = !IsWindowEnabled(w);
    states.invisible = !IsWindowVisible(w);
    // A control is focusable only when it is enabled and has WS_TABSTOP.
    states.focusable = !states.unavailable && (GetWindowLongPtrW(w, GWL_STYLE) & WS_TABSTOP) != 0;
    states.focused = GetFocus() == w;
    return states;
}

AccessibleInfo TspSkinControl::Describe() {
    AccessibleInfo info = DescribeCaptioned(Role(), Text(), States());
    info.description = Hint;
    // The hint also serves as the name when the control has no caption.
    if (info.name.empty()) info.name = Hint;
    return info;
}

void TspSkinControl::SetDrawDefault(bool draw) {
    skin_.DrawDefault = draw;
    Repaint();
}

void TspSkinControl::SetAlphaBlend(bool blend) {
    alphaBlend_ = blend;
    Repaint();
}

void TspSkinControl::SetAlphaBlendValue(int value) {
    // Out-of-range values are pinned: 300 becomes 255 and −5 becomes 0.
    alphaBlendValue_ = std::clamp(value, 0, 255);
    Repaint();
}

void TspSkinControl::SetUseSkinFont(bool use) {
    skin_.UseSkinFont = use;
    Repaint();
}

void TspSkinControl::SetDefaultWidth(int width) {
    skin_.DefaultWidth = width;
    skin_.LoadSkinRecord();
    // The size changes only when no skin record applies and the width is positive; a skinned
    // control takes its size from the skin.
    if (!skin_.Skinned() && width > 0) ResizeTo({width, Height()});
}

void TspSkinControl::SetDefaultHeight(int height) {
    skin_.DefaultHeight = height;
    skin_.LoadSkinRecord();
    if (!skin_.Skinned() && height > 0) ResizeTo({Width(), height});
}

void TspSkinControl::ResizeTo(Size size) {
    SetWindowPos(hwnd(), nullptr, 0, 0, size.width, size.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TspSkinControl::SetUseSkinCursor(bool use) {
    useSkinCursor_ = use;
    skin_.LoadSkinRecord();
}

void TspSkinControl::SetSkinCursors(const SkinCursors* cursors) {
    cursors_ = cursors;
    skin_.LoadSkinRecord();
}

// Looked up each time: the table may replace (and destroy) a cursor after the control was set up.
HCURSOR TspSkinControl::Cursor() const {
    // No id is looked up when skin cursors are off or no table is set, and then the cursor is
    // null.
    const std::optional<int> id = useSkinCursor_ && cursors_ ? skin_.SkinCursorId() : std::nullopt;
    return id ? cursors_->Find(*id) : nullptr;
}

void TspSkinControl::ApplySkinChange() {
    if (!hwnd()) return;
    skin_.LoadSkinRecord();
    const Size current{Width(), Height()};
    const Size wanted = skin_.SkinChangeSize(current);
    if (wanted != current) ResizeTo(wanted);  // runs the set-bounds rule, which repaints
    // The region and the repaint follow the resize, so both use the new size.
    UpdateSkinRegion();
    Repaint();
}

Size TspSkinControl::FitBounds(Size current, Size requested) {
    return skin_.SetBounds(current, requested);
}

void TspSkinControl::UpdateSkinRegion() {
    skin_.LoadSkinRecord();
    const Image24* mask = skin_.Mask();
    // With no mask, or when no skin applies, the region is removed, but only if one was set
    // earlier.
    if (!mask || !skin_.Skinned()) {
        if (hasRegion_) gdi::SetWindowRegion(hwnd(), UniqueRegion{}, true);
        hasRegion_ = false;
        return;
    }
    skin_.FitSkinSize(Width(), Height());
    const CustomSkinGeometry& g = skin_.Geometry();
    const NineAreaPoints& t = skin_.Fitted().target;
    UniqueRegion region;
    // Kind 0 uses the mask as is. Kind 1 fits the nine-area frame. Kind 2 stretches only across:
    // the right points move by the width difference, so rt.x 90 with SkinWidth 100 and Width 150
    // gives 140. Kind 3 does the same downward. Any other kind leaves the region empty, and that
    // empty region is set.
    switch (skin_.StretchKind()) {
        case 0:
            region = gdi::RegionFromMask(*mask);
            break;
        case 1:
            region = gdi::RegionFromFrameMask(g.Source(), t, *mask, Width(), Height());
            break;
        case 2: {
            const NineAreaPoints source{g.lb, g.rb, g.lb, g.rb, g.client};
            const Point right{g.rt.x + Width() - g.SkinWidth(), g.rt.y};
            region = gdi::RegionFromFrameMask(source, {g.lb, right, g.lb, right, t.client}, *mask, Width(),
                                              Height());
            break;
        }
        case 3: {
            const NineAreaPoints source{g.rt, g.rt, g.rb, g.rb, g.client};
            const Point bottom{g.lb.x, g.lb.y + Height() - g.SkinHeight()};
            region = gdi::RegionFromFrameMask(source, {g.rt, g.rt, bottom, bottom, t.client}, *mask, Width(),
                                              Height());
            break;
        }
        default:
            break;
    }
    // The flag follows SetWindowRegion's result, so a failed call does not count as a region to
    // remove later.
    hasRegion_ = gdi::SetWindowRegion(hwnd(), std::move(region), true);
}

void TspSkinControl::PaintDefaultImage(DibSection& image) {
    RECT r{0, 0, image.Width(), image.Height()};
    FillRect(image.Dc(), &r, GetSysColorBrush(COLOR_BTNFACE));
}

void TspSkinControl::PaintSkinImage(DibSection& image) {
    const Image24 picture = skin_.BuildSkinImage(skin_.Geometry().skinRect);
    GdiFlush();
    DrawImage(image.Dc(), picture, 0, 0);
}

void TspSkinControl::PaintTo(HDC dc) {
    Paint(dc);
}

void TspSkinControl::Compose(int w, int h) {
    skin_.LoadSkinRecord();
    if (skin_.Skinned()) skin_.FitSkinSize(w, h);
    // The section is reallocated only when the size changes; otherwise it is cleared to black, so
    // both paths start from the same pixels.
    if (composed_.Width() != w || composed_.Height() != h) {
        composed_ = DibSection(w, h);
    } else {
        PatBlt(composed_.Dc(), 0, 0, w, h, BLACKNESS);  // as a new section starts
    }
    // If allocation failed, nothing is drawn; Paint sees the empty section and leaves the picture
    // stale so the next paint tries again.
    if (composed_.IsEmpty()) return;
    // SaveDC and RestoreDC undo the fonts, colours and modes that the paint methods select into
    // the reused DC.
    const int saved = SaveDC(composed_.Dc());
    if (skin_.Skinned()) {
        PaintSkinImage(composed_);
    } else if (skin_.DrawDefault) {
        PaintDefaultImage(composed_);
    } else {
        RECT r{0, 0, w, h};
        FillRect(composed_.Dc(), &r, GetSysColorBrush(COLOR_BTNFACE));
    }
    RestoreDC(composed_.Dc(), saved);
    GdiFlush();
}

void TspSkinControl::Paint(HDC target) {
    const int w = Width(), h = Height();
    // A zero-sized control has nothing to compose or copy.
    if (w <= 0 || h <= 0) return;
    if (composedStale_ || composed_.Width() != w || composed_.Height() != h) {
        // Cleared first: a child asked for the parent's background while composing is
        // composed from the fresh one and stays fresh.
        composedStale_ = false;
        Compose(w, h);
        if (composed_.IsEmpty()) {
            composedStale_ = true;
            return;
        }
    }
    if (alphaBlend_) {
        // The parent's pixels change without telling this control: blended on each paint.
        DibSection image(w, h);
        DibSection background(w, h);
        if (image.IsEmpty() || background.IsEmpty()) return;
        BitBlt(image.Dc(), 0, 0, w, h, composed_.Dc(), 0, 0, SRCCOPY);
        CopyParentBackground(hwnd(), background.Dc());
        Image24 view = image.View();
        // The factor runs from 1 at value 0 to 0 at value 255; a value of 192 gives about 0.25.
        Blend(view, background.View(), 1.0 - alphaBlendValue_ / 255.0);
        BitBlt(target, 0, 0, w, h, image.Dc(), 0, 0, SRCCOPY);
        return;
    }
    BitBlt(target, 0, 0, w, h, composed_.Dc(), 0, 0, SRCCOPY);
}

void TspSkinControl::TrackMouse(LPARAM lp) {
    RECT client{};
    GetClientRect(hwnd(), &client);
    const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    const bool inside = PtInRect(&client, pt);
    // On entry, TrackMouseEvent asks for one WM_MOUSELEAVE. The leaving branch handles moves
    // outside the client area that still arrive because the mouse is captured.
    if (inside && !tracking_) {
        tracking_ = true;
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd(), 0};
        TrackMouseEvent(&track);
        MouseEnter();
        if (OnMouseEnter) OnMouseEnter();
    } else if (!inside && tracking_) {
        tracking_ = false;
        MouseLeave();
        if (OnMouseLeave) OnMouseLeave();
    }
}

LRESULT TspSkinControl::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT painted = 0;
    // Paint messages that HandleWholePaint takes are answered from the composed picture, and its
    // result is returned as is.
    if (HandleWholePaint(
            hwnd(), msg, wp, [this](HDC dc) { Paint(dc); }, painted))
        return painted;
    switch (msg) {
        case WM_MOUSEMOVE:
            TrackMouse(lp);
            break;
        case WM_MOUSELEAVE:
            // While this control holds the capture, the leave message is ignored and TrackMouse
            // reports the leave when a move lands outside.
            if (tracking_ && GetCapture() != hwnd()) {
                tracking_ = false;
                MouseLeave();
                if (OnMouseLeave) OnMouseLeave();
            }
            return 0;
        case WM_WINDOWPOSCHANGING: {
            auto* pos = reinterpret_cast<WINDOWPOS*>(lp);
            // Only real size changes are fitted. The current size is read from the window
            // rectangle before the change.
            if (!(pos->flags & SWP_NOSIZE)) {
                RECT r{};
                GetWindowRect(hwnd(), &r);
                const Size fitted = FitBounds({r.right - r.left, r.bottom - r.top}, {pos->cx, pos->cy});
                pos->cx = fitted.width;
                pos->cy = fitted.height;
            }
            break;
        }
        case WM_SIZE:
            UpdateSkinRegion();
            Repaint();
            break;
        case WM_MOVE:
            if (alphaBlend_) Repaint();
            break;
        case WM_SETTEXT:
        case WM_ENABLE: {
            // The default handling runs first, so the new text or enabled state is in place before
            // the repaint and the name-change event.
            const LRESULT result = Control::SubclassMessage(msg, wp, lp);
            Repaint();
            if (msg == WM_SETTEXT) NotifyAccessibleEvent(hwnd(), EVENT_OBJECT_NAMECHANGE);
            return result;
        }
        case WM_GETOBJECT:
            if (const LRESULT object = AnswerAccessibleObject(hwnd(), wp, lp)) return object;
            break;
        case WM_SETCURSOR:
            // Only the client area gets the skin's cursor; elsewhere, or with no skin cursor,
            // default handling chooses it.
            if (LOWORD(lp) == HTCLIENT) {
                if (const HCURSOR cursor = Cursor()) {
                    SetCursor(cursor);
                    return TRUE;
                }
            }
            break;
        case WM_SETFONT:
            parentFont_ = reinterpret_cast<HFONT>(wp);
            // Without the redraw flag in lp, the picture is only marked stale and is redrawn at
            // the next paint.
            if (LOWORD(lp)) Repaint();
            MarkStale();
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_SYSCOLORCHANGE:
        case WM_STYLECHANGED:
            MarkStale();  // the focus mark, the system's colours, a changed style
            if (msg == WM_SETFOCUS) NotifyAccessibleEvent(hwnd(), EVENT_OBJECT_FOCUS);
            break;
        case WM_GETFONT:
            // Returns the font last given by WM_SETFONT, which is kept as given and not created
            // here.
            return reinterpret_cast<LRESULT>(parentFont_);
        default:
            break;
    }
    return Control::SubclassMessage(msg, wp, lp);
}

}  // namespace vemora::skin
