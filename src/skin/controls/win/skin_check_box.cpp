/*
 * Draws and drives a skinned check or radio box by feeding window events into a
 * TspSkinCheckRadioState and painting from that state. The constructor connects the state to this
 * window's repaint, morph timer, click event and sibling boxes. Messages pass mouse, Space, focus,
 * enable and timer events to the state, and the state's enabled, focused and morphing flags are
 * refreshed from the window before they are used. Painting takes one of three paths: the flat look
 * draws the parent's background, the record's check picture and the caption; the non-flat look
 * draws the record's frame, cross-fading normal toward active; with no record, a hand-drawn square
 * and mark are used.
 */
#include "skin/controls/win/skin_check_box.h"

#include "skin/controls/win/parent_background.h"
#include "skin/draw/copy_rect.h"
#include "skin/draw/effects.h"
#include "skin/draw/glyph_frame.h"
#include "skin/draw/marks.h"

namespace vemora::skin {

// The state calls back through these hooks, so it never touches the window itself.
TspSkinCheckRadioBox::TspSkinCheckRadioBox() : TspSkinControl("checkbox") {
    state_.Repaint = [this] { Repaint(); };
    state_.MorphTimer = [this](bool run) {
        if (run) {
            // The id matches the WM_TIMER case below, and WM_DESTROY stops the timer through this
            // same hook.
            SetTimer(hwnd(), kMorphTimer, TspMorph::kIntervalMs, nullptr);
        } else {
            KillTimer(hwnd(), kMorphTimer);
        }
    };
    state_.OnClick = [this] {
        if (OnClick) OnClick();
    };
    // Collects the state of every skinned box among the parent's children, this one included, in
    // z-order. dynamic_cast returns null for any other kind of child, so those are skipped.
    state_.Siblings = [this] {
        std::vector<TspSkinCheckRadioState*> boxes;
        for (HWND child = GetWindow(GetParent(hwnd()), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (auto* box = dynamic_cast<TspSkinCheckRadioBox*>(win::Control::FromHwnd(child))) {
                boxes.push_back(&box->state_);
            }
        }
        return boxes;
    };
}

bool TspSkinCheckRadioBox::Create(HWND parent, int x, int y, int w, int h, std::string_view caption) {
    // WS_TABSTOP lets Tab reach the box; CreateSkinned registers the window class on first use.
    return CreateSkinned(L"TspSkinCheckRadioBox", caption, WS_TABSTOP, 0, x, y, w, h, parent);
}

AccessibleStates TspSkinCheckRadioBox::States() const {
    AccessibleStates states = TspSkinControl::States();
    states.checked = state_.Checked();
    return states;
}

bool TspSkinCheckRadioBox::DoDefaultAction() {
    // The click is posted, not sent, so it runs later from the message loop. The BM_CLICK case
    // checks Enabled again because the box may have been disabled by then.
    return Enabled() && PostMessageW(hwnd(), BM_CLICK, 0, 0);
}

bool TspSkinCheckRadioBox::RecordMorphs() {
    // The flat look never morphs.
    const auto* record = skin_.RecordAs<TspDataSkinCheckRadioControl>();
    // False when the loaded record is not a check/radio record.
    return !Flat && record && record->Morphing;
}

void TspSkinCheckRadioBox::ApplySkinChange() {
    // The flat look keeps its size and has no region.
    skin_.LoadSkinRecord();
    // The flat look returns before the base rule, so it is not resized, gets no region, and the
    // state is not told that the skin changed.
    if (Flat) return Repaint();
    TspSkinControl::ApplySkinChange();
    state_.focused = hwnd() && GetFocus() == hwnd();
    state_.SkinChanged(RecordMorphs());
}

Size TspSkinCheckRadioBox::FitBounds(Size current, Size requested) {
    return Flat ? requested : TspSkinControl::FitBounds(current, requested);
}

void TspSkinCheckRadioBox::DrawCaption(DibSection& image, Rect caption, COLORREF color) {
    HDC dc = image.Dc();
    const std::string text = Text();
    if (!text.empty()) DrawTextLine(dc, text, caption, color, DT_LEFT | DT_VCENTER);
    // The focus mark is drawn only when the box has the focus, the state allows focus and there is
    // a caption. It surrounds the caption with 2 pixels on the left, 3 on the right and 1 above
    // and below.
    if (GetFocus() == hwnd() && state_.CanFocused && !text.empty()) {
        const RECT focus{caption.left - 2, caption.top - 1, caption.right + 3, caption.bottom + 1};
        // Fixed colours, so the caption's colour does not tint the dotted mark.
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        DrawFocusRect(dc, &focus);
    }
}

// The disabled picture comes first, then the hover picture, then the plain one. An empty
// alternative falls back to the plain rectangle: a disabled, checked box whose
// UnEnabledCheckImageRect is empty shows CheckImageRect.
Rect TspSkinCheckRadioBox::CheckPictureRect(const TspDataSkinCheckRadioControl& r) const {
    const bool checked = state_.Checked();
    const auto orElse = [](const Rect& rect, const Rect& fallback) {
        return IsEmptyRect(rect) ? fallback : rect;
    };
    if (!Enabled()) {
        return checked ? orElse(r.UnEnabledCheckImageRect, r.CheckImageRect)
                       : orElse(r.UnEnabledUnCheckImageRect, r.UnCheckImageRect);
    }
    if (state_.MouseIn()) {
        return checked ? orElse(r.ActiveCheckImageRect, r.CheckImageRect)
                       : orElse(r.ActiveUnCheckImageRect, r.UnCheckImageRect);
    }
    return checked ? r.CheckImageRect : r.UnCheckImageRect;
}

void TspSkinCheckRadioBox::DrawCheckPicture(DibSection& image, const Rect& source, int x, int y) {
    // Copies the source area into its own image, so DrawGlyphFrame sees a strip of one frame.
    Image24 mark(RectWidth(source), RectHeight(source));
    CopyRect(mark, {0, 0, mark.Width(), mark.Height()}, skin_.Picture(), source);
    // Pending GDI drawing must reach the DIB before its pixels are written through View.
    GdiFlush();
    Image24 view = image.View();
    DrawGlyphFrame(view, x, y, mark, 1, 1);  // its bottom-left colour is transparent
}

void TspSkinCheckRadioBox::BuildNonFlat(DibSection& image, const TspDataSkinCheckRadioControl& record,
                                        bool active) {
    // The active frame is used only when the record has a non-empty active rectangle.
    const Rect from =
        active && !IsEmptyRect(record.ActiveSkinRect) ? record.ActiveSkinRect : skin_.Geometry().skinRect;
    DrawImage(image.Dc(), skin_.BuildSkinImage(from), 0, 0);
    const NonFlatCheckPlacement place = FitNonFlatCheck(record, image.Width());
    // Centres the check vertically in its slot. A slot with top 0 and height 20 and a check 13
    // high gives 0 + 10 − 6 = 4.
    DrawCheckPicture(image, CheckPictureRect(record), place.check.left,
                     place.check.top + RectHeight(place.check) / 2 - RectHeight(record.CheckImageRect) / 2);
    HDC dc = image.Dc();
    SelectObject(dc, TextFont(record.Font));
    // Disabled takes precedence over active, and active over normal.
    const COLORREF color = !Enabled() ? ColorOf(record.UnEnabledFontColor)
                           : active   ? ColorOf(record.ActiveFontColor)
                                      : ColorOf(record.FontColor);
    const std::string text = Text();
    if (!text.empty()) DrawTextLine(dc, text, place.text, color, DT_LEFT | DT_VCENTER);
}

void TspSkinCheckRadioBox::PaintNonFlat(DibSection& image, const TspDataSkinCheckRadioControl& record) {
    // Refreshed here because the state decides on morphing and the active look from these flags.
    state_.enabled = Enabled();
    state_.focused = GetFocus() == hwnd();
    state_.morphing = RecordMorphs();
    if (state_.Morphing()) {
        // Normal toward active by the factor, each picture complete with its check and caption.
        BuildNonFlat(image, record, false);
        // If the active picture cannot be allocated, the normal picture already in image is kept.
        DibSection hot(image.Width(), image.Height());
        if (!hot.IsEmpty()) {
            BuildNonFlat(hot, record, true);
            GdiFlush();
            Image24 view = image.View();
            ApplyMorph(view, hot.View(), record.MorphKind, state_.MorphFactor());
        }
        return;
    }
    // The record's frame picture, active while the mouse is over the box or it has the focus.
    BuildNonFlat(image, record, state_.MouseIn() || state_.focused);
}

void TspSkinCheckRadioBox::PaintSkinImage(DibSection& image) {
    const auto* record = skin_.RecordAs<TspDataSkinCheckRadioControl>();
    if (!record) return PaintDefaultImage(image);
    if (!Flat) return PaintNonFlat(image, *record);
    // The flat look shows what lies behind it, so the parent's background is the first layer.
    CopyParentBackgroundForCheck(hwnd(), image.Dc());
    state_.enabled = Enabled();
    const Rect source = CheckPictureRect(*record);
    HDC dc = image.Dc();
    HFONT font = TextFont(record->Font);
    SelectObject(dc, font);
    const std::string text = Text();
    // An empty caption measures as zero, so LayoutFlatCheck places only the check.
    const Size caption = text.empty() ? Size{} : MeasureText(dc, text);
    const Size check{RectWidth(record->CheckImageRect), RectHeight(record->CheckImageRect)};
    const FlatCheckPlacement place = LayoutFlatCheck({image.Width(), image.Height()}, check, caption, true);
    DrawCheckPicture(image, source, place.check.x, place.check.y);
    DrawCaption(image, place.caption,
                Enabled() ? ColorOf(record->FrameFontColor) : ColorOf(record->UnEnabledFontColor));
}

void TspSkinCheckRadioBox::PaintDefaultImage(DibSection& image) {
    HDC dc = image.Dc();
    if (Flat) {
        CopyParentBackgroundForCheck(hwnd(), dc);
    } else {
        TspSkinControl::PaintDefaultImage(image);
    }
    const int h = image.Height();
    // A 14×14 square centred vertically: with h = 20 it runs from y 3 to 17.
    const RECT square{3, h / 2 - 7, 17, h / 2 + 7};
    win::UniqueBrush frame(CreateSolidBrush(state_.MouseIn() ? 0x800000 : GetSysColor(COLOR_BTNSHADOW)));
    FrameRect(dc, &square, frame.get());
    const COLORREF markColor = Enabled() ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNSHADOW);
    if (state_.Checked()) {
        GdiFlush();
        Image24 view = image.View();
        // The mark goes inside the square at x 7, centred vertically against h / 2 like the
        // square.
        FillShape(view, state_.Radio ? RadioDotShape(7, h / 2 - 3) : CheckMarkShape(7, h / 2 - 4),
                  PixelFromColorRef(markColor));
    }
    HFONT font = DefaultHFont();
    SelectObject(dc, font);
    const std::string text = Text();
    const Size caption = text.empty() ? Size{} : MeasureText(dc, text);
    // No check size is passed because the square above is drawn by hand.
    const FlatCheckPlacement place = LayoutFlatCheck({image.Width(), h}, {}, caption, false);
    DrawCaption(image, place.caption, Enabled() ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_BTNSHADOW));
}

LRESULT TspSkinCheckRadioBox::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    // Refreshed on every message because the skin record can change between messages.
    state_.morphing = RecordMorphs();
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // A press first takes the focus. If the focus does not stay here after SetFocus, the
            // press is dropped.
            if (state_.CanFocused && GetFocus() != hwnd()) {
                SetFocus(hwnd());
                if (GetFocus() != hwnd()) return 0;
            }
            // Capture makes the button-up arrive here even when it happens outside the box.
            SetCapture(hwnd());
            state_.MouseDown();
            return 0;
        case WM_LBUTTONUP:
            if (GetCapture() == hwnd()) ReleaseCapture();
            state_.enabled = Enabled();
            state_.MouseUp(true);
            return 0;
        case WM_KEYUP:
            state_.enabled = Enabled();
            // Space toggles on release, and only while the box has the focus.
            if (wp == VK_SPACE && GetFocus() == hwnd()) state_.SpaceUp();
            return 0;
        case WM_GETDLGCODE:
            return DLGC_BUTTON;
        case BM_GETCHECK:
            return state_.Checked() ? BST_CHECKED : BST_UNCHECKED;
        case BM_SETCHECK:
            // Any value other than BST_CHECKED, BST_INDETERMINATE included, unchecks the box.
            SetChecked(wp == BST_CHECKED);
            return 0;
        case BM_CLICK:
            // As the user's click (or the caption's accelerator): the box takes the focus.
            if (!Enabled()) return 0;
            if (state_.CanFocused && GetFocus() != hwnd()) SetFocus(hwnd());
            Toggle();
            return 0;
        case BM_GETSTATE:
            return (state_.Checked() ? BST_CHECKED : 0) | (GetFocus() == hwnd() ? BST_FOCUS : 0) |
                   (state_.MouseIn() ? BST_HOT : 0);
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            state_.FocusChanged(msg == WM_SETFOCUS);
            // The message falls through to the base rule, which marks the picture stale and
            // announces the focus.
            break;
        case WM_ENABLE:
            state_.EnabledChanged(wp != 0);
            break;
        case WM_TIMER:
            if (wp == kMorphTimer) {
                state_.MorphTick();
                return 0;
            }
            break;
        case WM_DESTROY:
            // Stopped so that no tick arrives for a destroyed window.
            state_.MorphTimer(false);
            break;
        case WM_MOVE:
            // The base rule repaints on a move only when alpha blending is on, so the box repaints
            // here itself.
            Repaint();  // the parent's background under it changed
            break;
        default:
            break;
    }
    return TspSkinControl::SubclassMessage(msg, wp, lp);
}

}  // namespace vemora::skin
