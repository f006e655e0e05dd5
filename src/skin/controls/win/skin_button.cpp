/*
 * Runs a skinned push button on a Windows window, with its click, focus, default and cancel logic
 * held in a TspSkinButtonState. Before each decision, the window handlers and painters copy live
 * facts into the state (enabled, focused, morphing) and turn mouse, key, timer and focus messages
 * into calls on that state. The state calls back through OnClick and Siblings. A form-wide
 * subclass, installed once for any number of Default or Cancel buttons, turns the dialog manager's
 * IDOK and IDCANCEL commands into clicks. FormFocusMoved tells every button in the form where the
 * focus went, so the one that answers Enter can change. Painting uses the skin record's rectangles
 * when a record exists, and otherwise a flat framed fill.
 */
#include "skin/controls/win/skin_button.h"

#include <windowsx.h>

#include "skin/draw/effects.h"
#include "skin/draw/glyph_frame.h"
#include "win/window.h"

namespace vemora::skin {
namespace {

constexpr COLORREF kNavy = 0x800000;
constexpr COLORREF kDownFill = 0xB59285;
constexpr COLORREF kHotFill = 0xD2BDB6;

// The subclass id every button shares: SetWindowSubclass with the same procedure and id replaces
// the existing entry instead of stacking another.
constexpr UINT_PTR kDialogKeysSubclass = 0x564B44;

BOOL CALLBACK CollectButton(HWND child, LPARAM lp) {
    if (auto* b = dynamic_cast<TspSkinButton*>(win::Control::FromHwnd(child))) {
        reinterpret_cast<std::vector<TspSkinButton*>*>(lp)->push_back(b);
    }
    return TRUE;
}

std::vector<TspSkinButton*> ButtonsIn(HWND root) {
    std::vector<TspSkinButton*> buttons;
    // EnumChildWindows visits all descendants, so buttons nested in panels of the form are found
    // too.
    EnumChildWindows(root, &CollectButton, reinterpret_cast<LPARAM>(&buttons));
    return buttons;
}

bool IsSkinButton(HWND window) {
    return dynamic_cast<TspSkinButton*>(win::Control::FromHwnd(window)) != nullptr;
}

bool ModifierHeld() {
    // A negative GetKeyState result means the key is held down.
    return GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
}

void FrameAndFill(HDC dc, const RECT& r, COLORREF frame, COLORREF fill) {
    win::UniqueBrush frameBrush(CreateSolidBrush(frame));
    win::UniqueBrush fillBrush(CreateSolidBrush(fill));
    FillRect(dc, &r, fillBrush.get());
    FrameRect(dc, &r, frameBrush.get());
}

}  // namespace

bool TspSkinButton::Create(HWND parent, int x, int y, int w, int h, std::string_view caption) {
    state_.OnClick = [this] {
        if (OnClick) OnClick();
    };
    // Siblings walks only the parent's direct children, in z-order, and includes this button's own
    // state.
    state_.Siblings = [this] {
        std::vector<TspSkinButtonState*> buttons;
        for (HWND child = GetWindow(GetParent(hwnd()), GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (auto* button = dynamic_cast<TspSkinButton*>(win::Control::FromHwnd(child))) {
                buttons.push_back(&button->state_);
            }
        }
        return buttons;
    };
    if (!CreateSkinned(L"TspSkinButton", caption, WS_TABSTOP, 0, x, y, w, h, parent)) return false;
    // Default or Cancel may be set before the window exists; the subclass is installed once the
    // form is known.
    if (Default() || Cancel()) WatchDialogKeys();
    return true;
}

void TspSkinButton::SetDefault(bool isDefault) {
    state_.SetDefault(isDefault);
    if (!hwnd()) return;
    if (isDefault) WatchDialogKeys();
    const HWND focus = GetFocus();
    // A focus outside this form counts as none when deciding which button answers Enter.
    FormFocusMoved(Root(), focus && IsChild(Root(), focus) ? focus : nullptr);
    Repaint();
}

void TspSkinButton::SetCancel(bool cancel) {
    state_.Cancel = cancel;
    // Clearing Cancel leaves the subclass installed; the button simply stops answering Escape.
    if (hwnd() && cancel) WatchDialogKeys();
}

void TspSkinButton::WatchDialogKeys() {
    // The form hears Enter and Escape from IsDialogMessage as IDOK and IDCANCEL commands; a
    // subclass of its own (any number of buttons share it) turns them into clicks.
    SetWindowSubclass(Root(), &TspSkinButton::DialogKeysProc, kDialogKeysSubclass, 0);
}

LRESULT CALLBACK TspSkinButton::DialogKeysProc(HWND root, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                               DWORD_PTR) {
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(root, &TspSkinButton::DialogKeysProc, kDialogKeysSubclass);
    } else if (msg == WM_COMMAND && HIWORD(wp) == BN_CLICKED &&
               (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) &&
               (!lp || IsSkinButton(reinterpret_cast<HWND>(lp)))) {
        const bool enter = LOWORD(wp) == IDOK;
        const bool modifier = ModifierHeld();
        for (TspSkinButton* b : ButtonsIn(root)) {
            if (!IsWindowVisible(b->hwnd())) continue;
            // The state's enabled flag is refreshed before it decides, because TakesEnter and
            // TakesEscape read it.
            b->state_.enabled = b->Enabled();
            if (enter ? b->state_.TakesEnter() : b->state_.TakesEscape(modifier)) {
                // The first visible button that takes the key clicks, and the command stops there;
                // otherwise it passes on through DefSubclassProc.
                return win::Guarded(
                    root, [&] { return b->state_.ButtonClick(), LRESULT(0); }, [] { return LRESULT(0); });
            }
        }
    }
    return DefSubclassProc(root, msg, wp, lp);
}

void TspSkinButton::FormFocusMoved(HWND root, HWND focus) {
    const bool toButton = focus && IsSkinButton(focus);
    for (TspSkinButton* b : ButtonsIn(root)) {
        // Each button learns whether the focus is on some skinned button and whether that button
        // is itself.
        b->state_.FormFocusChanged(toButton, b->hwnd() == focus);
        b->Recompose();  // which button answers Enter may have changed without a repaint
    }
}

AccessibleStates TspSkinButton::States() const {
    AccessibleStates states = TspSkinControl::States();
    states.isDefault = state_.ActiveDefault();
    states.pressed = state_.Down();
    return states;
}

// Posted, as a reader's request must not run the click (which may open a dialog) inside its call.
bool TspSkinButton::DoDefaultAction() {
    return Enabled() && PostMessageW(hwnd(), BM_CLICK, 0, 0);
}

void TspSkinButton::SetGlyph(Image24 strip, int numGlyphs) {
    glyph_ = std::move(strip);
    // Example: 0 becomes 1 and 6 becomes 4.
    numGlyphs_ = std::clamp(numGlyphs, 1, 4);
    Repaint();
}

void TspSkinButton::SetMargin(int margin) {
    // -1 is the lowest margin accepted; an unchanged or lower value repaints nothing.
    if (margin == margin_ || margin < -1) return;
    margin_ = margin;
    Repaint();
}

void TspSkinButton::Click() {
    if (Enabled()) state_.ButtonClick();
}

bool TspSkinButton::Morphing() {
    const auto* record = skin_.RecordAs<TspDataSkinButtonControl>();
    return record && record->Morphing;
}

void TspSkinButton::ApplySkinChange() {
    // The base applies the new record first, so Morphing reads the new record.
    TspSkinControl::ApplySkinChange();
    state_.SkinChanged(Morphing());
}

void TspSkinButton::DrawContent(DibSection& image, const Rect& r, bool down, bool active, HFONT font,
                                COLORREF color) {
    HDC dc = image.Dc();
    SelectObject(dc, font);
    const std::string caption = Text();
    const Size text = caption.empty() ? Size{} : MeasureText(dc, caption);
    const std::optional<Rect> frame = GlyphFrameRect(glyph_, numGlyphs_, 1);
    // The glyph size is that of one frame of the strip, not of the whole strip.
    const Size glyph = frame ? Size{RectWidth(*frame), RectHeight(*frame)} : Size{};
    ButtonContentPlacement place = LayoutButtonContent(r, glyph, text, Layout, margin_, Spacing);
    // A pressed look on an active button shifts glyph and caption one pixel right and down; for
    // example, caption {10,5,60,20} becomes {11,6,61,21}.
    if (down && active) {
        place.glyph = {place.glyph.x + 1, place.glyph.y + 1};
        place.caption = {place.caption.left + 1, place.caption.top + 1, place.caption.right + 1,
                         place.caption.bottom + 1};
    }
    if (!caption.empty()) DrawTextLine(dc, caption, place.caption, color, DT_CENTER);
    if (frame) {
        Image24 view = image.View();  // pixels, not TransparentBlt: msimg32 is no DLL of ours
        DrawGlyphFrame(view, place.glyph.x, place.glyph.y, glyph_, numGlyphs_,
                       ButtonGlyphFrame(numGlyphs_, Enabled(), down, active));
    }
}

void TspSkinButton::PaintSkinImage(DibSection& image) {
    const auto* record = skin_.RecordAs<TspDataSkinButtonControl>();
    if (!record) return PaintDefaultImage(image);
    // The live enabled, focus and morphing facts are copied into the state before Look reads them.
    state_.enabled = Enabled();
    state_.focused = GetFocus() == hwnd();
    state_.morphing = record->Morphing;
    const Rect normal = skin_.Geometry().skinRect;
    // Empty rectangles fall back in a chain: down to active, active to normal, so a record with
    // only a normal rectangle uses it for every state.
    const Rect active = IsEmptyRect(record->ActiveSkinRect) ? normal : record->ActiveSkinRect;
    const Rect downRect = IsEmptyRect(record->DownSkinRect) ? active : record->DownSkinRect;
    const ButtonLook look = state_.Look(!IsEmptyRect(record->DisabledSkinRect));
    Image24 picture;
    switch (look.picture) {
        case ButtonPicture::kMorph: {
            picture = skin_.BuildSkinImage(normal);
            const Image24 hot = skin_.BuildSkinImage(active);
            // The morph mixes the normal and active pictures by the state's current factor, which
            // MorphTick advances.
            ApplyMorph(picture, hot, record->MorphKind, state_.MorphFactor());
            break;
        }
        case ButtonPicture::kActive:
            picture = skin_.BuildSkinImage(active);
            break;
        case ButtonPicture::kDown:
            picture = skin_.BuildSkinImage(downRect);
            break;
        case ButtonPicture::kDisabled:
            picture = skin_.BuildSkinImage(record->DisabledSkinRect);
            break;
        case ButtonPicture::kNormal:
            picture = skin_.BuildSkinImage(normal);
            break;
    }
    DrawImage(image.Dc(), picture, 0, 0);
    COLORREF color = ColorOf(record->FontColor);
    // A disabled button always uses the disabled colour; the down colour needs both down and
    // active.
    if (!Enabled()) {
        color = ColorOf(record->DisabledFontColor);
    } else if (look.down && look.active) {
        color = ColorOf(record->DownFontColor);
    } else if (look.active) {
        color = ColorOf(record->ActiveFontColor);
    }
    DrawContent(image, skin_.Fitted().target.client, look.down, look.active, TextFont(record->Font), color);
}

void TspSkinButton::PaintDefaultImage(DibSection& image) {
    state_.enabled = Enabled();
    state_.focused = GetFocus() == hwnd();
    const RECT r{0, 0, image.Width(), image.Height()};
    const bool focused = state_.focused && state_.CanFocused();
    const bool down =
        state_.Down() && (state_.MouseIn() || (focused && !state_.Pressed()) || state_.GroupIndex() != 0);
    if (down) {
        FrameAndFill(image.Dc(), r, kNavy, kDownFill);
    } else if (focused || state_.MouseIn()) {
        FrameAndFill(image.Dc(), r, kNavy, kHotFill);
    } else {
        FrameAndFill(image.Dc(), r, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE));
    }
    const COLORREF color = Enabled() ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_BTNSHADOW);
    // The built-in look always shows glyph frame 1.
    const int numGlyphs = numGlyphs_;
    // DrawContent reads numGlyphs_, so it is swapped for this one call and then put back.
    numGlyphs_ = 1;
    DrawContent(image, {0, 0, image.Width(), image.Height()}, down, down, DefaultHFont(), color);
    numGlyphs_ = numGlyphs;
}

LRESULT TspSkinButton::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
            // When the press cannot take the focus, it is dropped before capture or state change.
            if (state_.CanFocused() && GetFocus() != hwnd()) {
                SetFocus(hwnd());
                if (GetFocus() != hwnd()) return 0;  // the focus did not arrive: the press is swallowed
            }
            // Capture lets the release arrive even outside the button.
            SetCapture(hwnd());
            state_.MouseDown();
            return 0;
        case WM_LBUTTONUP:
            // The release decides first: giving the capture back would read as losing it.
            if (state_.Pressed()) state_.MouseUp();
            if (GetCapture() == hwnd()) ReleaseCapture();
            return 0;
        case WM_CAPTURECHANGED:
            // lp is the window gaining the capture; losing it elsewhere while pressed is handed to
            // the state as a leave and then a release.
            if (state_.Pressed() && reinterpret_cast<HWND>(lp) != hwnd()) {
                state_.MouseLeave();
                state_.MouseUp();
            }
            break;
        case WM_TIMER:
            if (wp == kRepeatTimer) state_.RepeatTick();
            if (wp == kMorphTimer) state_.MorphTick();
            return 0;
        case WM_KEYDOWN:
            // Bit 30 of lp marks an auto-repeated key; repeats start a press only in RepeatMode.
            if (wp == VK_SPACE && (!(lp & (1 << 30)) || state_.RepeatMode)) state_.SpaceDown();
            if (wp == VK_RETURN) state_.EnterKey();
            return 0;
        case WM_KEYUP:
            if (wp == VK_SPACE) state_.SpaceUp();
            return 0;
        case WM_GETDLGCODE: {
            const auto* key = reinterpret_cast<const MSG*>(lp);
            LRESULT code = DLGC_BUTTON | (state_.ActiveDefault() ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
            // Asking for Enter keeps it from becoming an IDOK command, so EnterKey handles it
            // here.
            if (key && key->message == WM_KEYDOWN && key->wParam == VK_RETURN) code |= DLGC_WANTMESSAGE;
            return code;
        }
        case BM_CLICK:
            // As the user's click (or the caption's accelerator): the button takes the focus.
            if (Enabled() && state_.CanFocused() && GetFocus() != hwnd()) SetFocus(hwnd());
            Click();
            return 0;
        case BM_GETSTATE:
            return (state_.Down() ? BST_PUSHED : 0) | (GetFocus() == hwnd() ? BST_FOCUS : 0) |
                   (state_.MouseIn() ? BST_HOT : 0);
        case BM_GETCHECK:
            // Only a button with a group index reports checked, and only while down.
            return state_.GroupIndex() != 0 && state_.Down() ? BST_CHECKED : BST_UNCHECKED;
        case WM_SETFOCUS:
            state_.FocusChanged(true);
            // Every button in the form re-decides which one answers Enter.
            FormFocusMoved(Root(), hwnd());
            break;
        case WM_KILLFOCUS: {
            state_.FocusChanged(false);
            // To another button: its own WM_SETFOCUS tells the form.
            const HWND next = reinterpret_cast<HWND>(wp);
            // A focus leaving the form, or moving to no window, reaches no button here.
            if (next && IsChild(Root(), next) && !IsSkinButton(next)) FormFocusMoved(Root(), next);
            break;
        }
        case WM_ENABLE: {
            // The base handles the enable change before the state is told.
            const LRESULT result = TspSkinControl::SubclassMessage(msg, wp, lp);
            state_.EnabledChanged(wp != 0);
            return result;
        }
        default:
            break;
    }
    return TspSkinControl::SubclassMessage(msg, wp, lp);
}

}  // namespace vemora::skin
