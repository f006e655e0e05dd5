/*
 * Places a push button's glyph and caption, picks its glyph frame and picture, and runs the state
 * machine that turns mouse, Space, Enter, focus and timer events into down-state changes, repaints
 * and clicks. TspSkinButtonState holds the down, hover, press and repeat flags and asks its
 * ButtonHost for timers, repaints and the form's modal result. Clicks all pass through
 * ButtonClick. A non-zero group index makes buttons stay down and release each other through
 * Siblings, and the morph timer drives TspMorph ticks toward or away from the active picture.
 */
#include "skin/controls/button_logic.h"

#include <algorithm>

namespace vemora::skin {

ButtonContentPlacement LayoutButtonContent(const Rect& r, Size glyph, Size text, TspButtonLayout layout,
                                           int margin, int spacing) {
    const int gw = glyph.width, gh = glyph.height, tw = text.width, th = text.height;
    const int cx = r.left + RectWidth(r) / 2;
    const int cy = r.top + RectHeight(r) / 2;
    Point g, t;
    // With margin -1 the glyph-and-caption block is centred, and m is half its width. For a rect
    // 0..100, a glyph 16 wide, text 40 wide and spacing 4, m is 30, so the glyph starts at 20 and
    // the text at 50 + 30 - 40 = 40.
    if (margin == -1) {
        const int m = (gw + tw + spacing) / 2;
        const int h = (th + gh + spacing) / 2;
        switch (layout) {
            case TspButtonLayout::blGlyphLeft:
                g = {cx - m, cy - gh / 2}, t = {cx + m - tw, cy - th / 2};
                break;
            case TspButtonLayout::blGlyphRight:
                t = {cx - m, cy - th / 2}, g = {cx + m - gw, cy - gh / 2};
                break;
            case TspButtonLayout::blGlyphTop:
                g = {cx - gw / 2, cy - h}, t = {cx - tw / 2, cy + h - th};
                break;
            case TspButtonLayout::blGlyphBottom:
                g = {cx - gw / 2, cy + h - gh}, t = {cx - tw / 2, cy - h};
                break;
        }
    } else {
        // Otherwise the glyph sits margin pixels in from its named edge, and the caption follows
        // it spacing pixels further in. Both are centred on the other axis.
        switch (layout) {
            case TspButtonLayout::blGlyphLeft:
                g = {r.left + margin, cy - gh / 2}, t = {r.left + margin + gw + spacing, cy - th / 2};
                break;
            case TspButtonLayout::blGlyphRight:
                g = {r.right - gw - margin, cy - gh / 2}, t = {g.x - spacing - tw, cy - th / 2};
                break;
            case TspButtonLayout::blGlyphTop:
                g = {cx - gw / 2, r.top + margin}, t = {cx - tw / 2, g.y + gh + spacing};
                break;
            case TspButtonLayout::blGlyphBottom:
                g = {cx - gw / 2, r.bottom - gh - margin}, t = {cx - tw / 2, g.y - spacing - th};
                break;
        }
    }
    return {g, {t.x, t.y, t.x + tw + 2, t.y + th}};
}

// Checks run in priority order. Down-and-active needs at least 3 frames and active alone needs 4;
// otherwise an enabled button or a one-frame strip shows 1. With 3 frames, an active, up, enabled
// button therefore shows 1.
int ButtonGlyphFrame(int numGlyphs, bool enabled, bool down, bool active) {
    if (down && active && numGlyphs > 2) return 3;
    if (active && numGlyphs > 3) return 4;
    if (enabled || numGlyphs < 2) return 1;
    return 2;
}

void TspSkinButtonState::SetGroupIndex(int index) {
    groupIndex_ = index;
    if (index != 0) canFocused_ = false;
}

void TspSkinButtonState::SetDown(bool down) {
    down_ = down;
    // Going down snaps the morph to its active end and stops the timer, so the down picture shows
    // at once. Coming up starts the fade back.
    if (morphing) {
        morph_.Snap(true);
        if (down) {
            host_.StopMorphTimer(), morphRunning_ = false;
        } else {
            StartMorph();
        }
    }
    host_.Repaint();
    // Only a group button going down, with AllowAllUp off, pushes up the other down members of its
    // group. Their SetDown(false) does not recurse, because down_ is false for them.
    if (groupIndex_ != 0 && down_ && !AllowAllUp && Siblings) {
        for (TspSkinButtonState* other : Siblings()) {
            if (other != this && other->groupIndex_ == groupIndex_ && other->down_) other->SetDown(false);
        }
    }
}

void TspSkinButtonState::ButtonClick() {
    // Only a focusable button sets the form's modal result. Group buttons never take focus, so
    // their clicks only fire OnClick.
    if (canFocused_) host_.SetModalResult(ModalResult);
    if (OnClick) OnClick();
}

void TspSkinButtonState::MouseDown() {
    pressed_ = true;
    // A press on an up button puts it down. A plain repeat button then starts the repeat timer,
    // whose ticks click, and a group button clicks at once. A press on an already-down group
    // button sets wasDown_, so only that release can pop it up.
    if (!down_) {
        mouseIn_ = true;
        SetDown(true);
        if (RepeatMode && groupIndex_ == 0) {
            host_.StartRepeatTimer(RepeatInterval), repeating_ = true;
        } else if (groupIndex_ != 0) {
            ButtonClick();
        }
        wasDown_ = false;
    } else if (groupIndex_ != 0) {
        wasDown_ = true;
    }
}

void TspSkinButtonState::MouseUp() {
    pressed_ = false;
    // A plain button clicks on release only while the pointer is still in. A group button pops up
    // and clicks only with AllowAllUp, when it was already down at the press.
    if (groupIndex_ == 0) {
        if (repeating_) host_.StopRepeatTimer(), repeating_ = false;
        if (mouseIn_) {
            SetDown(false);
            ButtonClick();
        } else {
            down_ = false;  // popped up off the button: no click
        }
    } else if (down_ && AllowAllUp && wasDown_ && mouseIn_) {
        SetDown(false);
        ButtonClick();
    }
}

bool TspSkinButtonState::LooksHot() const {
    // A group button looks hot when it is up. A plain button looks hot when it is unfocused or
    // down.
    return (groupIndex_ != 0 && !down_) || (groupIndex_ == 0 && (!focused || down_));
}

void TspSkinButtonState::MouseEnter() {
    mouseIn_ = true;
    if (LooksHot()) {
        if (down_) {
            if (morphing) morph_.Snap(true);
            host_.Repaint();
        } else {
            StartMorph();
        }
    }
    // Coming back in while the mouse is still held restarts the repeat that MouseLeave stopped.
    if (down_ && pressed_ && RepeatMode && groupIndex_ == 0) {
        host_.StartRepeatTimer(RepeatInterval), repeating_ = true;
    }
}

void TspSkinButtonState::MouseLeave() {
    // The default button keeps its active look while the focus is on another kind of control.
    if (!(default_ && canFocused_ && activeDefault_ && !focused)) mouseIn_ = false;
    // Without a fade the look still changes (the focused look gives way): it is drawn again.
    if (LooksHot()) {
        StartMorph();
    } else {
        host_.Repaint();
    }
    if (down_ && RepeatMode && repeating_ && groupIndex_ == 0) host_.StopRepeatTimer(), repeating_ = false;
}

// Without a morph every change is just a repaint. morphRunning_ keeps the timer from being started
// twice.
void TspSkinButtonState::StartMorph() {
    if (!morphing) {
        host_.Repaint();
        return;
    }
    if (!morphRunning_) host_.StartMorphTimer(), morphRunning_ = true;
}

void TspSkinButtonState::MorphTick() {
    // The tick moves toward active while the mouse is in or the button is focused. When Tick
    // reports the end, the timer stops, but this last step is still painted.
    if (!morph_.Tick(mouseIn_ || focused)) host_.StopMorphTimer(), morphRunning_ = false;
    host_.Repaint();
}

void TspSkinButtonState::SpaceDown() {
    if (!canFocused_ || !enabled) return;
    SetDown(true);
    // In repeat mode Space clicks on the press as well as on the release.
    if (RepeatMode) ButtonClick();
}

void TspSkinButtonState::SpaceUp() {
    if (!canFocused_ || !enabled || !down_) return;
    SetDown(false);
    ButtonClick();
}

void TspSkinButtonState::EnterKey() {
    if (canFocused_ && enabled) ButtonClick();
}

void TspSkinButtonState::FocusChanged(bool nowFocused) {
    focused = nowFocused;
    if (!nowFocused) {
        if (repeating_) host_.StopRepeatTimer(), repeating_ = false;
        // Losing focus lifts a plain button without a click. The later SpaceUp then finds down_
        // false and does nothing.
        if (groupIndex_ == 0 && down_) down_ = false;
    }
    if (canFocused_) StartMorph();
}

void TspSkinButtonState::SetDefault(bool isDefault) {
    default_ = isDefault;
    activeDefault_ = isDefault;
}

void TspSkinButtonState::FormFocusChanged(bool toSkinButton, bool toThis) {
    // When focus is on a skinned button, only that button takes Enter. Otherwise the default
    // button takes it back.
    activeDefault_ = toSkinButton ? toThis : default_;
    if (!default_ || !canFocused_ || toThis) return;
    // The default button gives up its active look, with a fade, when another skinned button gets
    // focus. It snaps to that look when focus goes to another kind of control.
    if (toSkinButton) {
        mouseIn_ = false;  // another button answers Enter now
        StartMorph();
    } else {
        mouseIn_ = true;
        if (morphing) morph_.Snap(true);
        host_.Repaint();
    }
}

void TspSkinButtonState::EnabledChanged(bool nowEnabled) {
    enabled = nowEnabled;
    // Any change of enabled drops the morph to the normal end at once and forgets the hover.
    if (morphing) host_.StopMorphTimer(), morphRunning_ = false, morph_.Snap(false);
    mouseIn_ = false;
    host_.Repaint();
}

void TspSkinButtonState::SkinChanged(bool nowMorphing) {
    host_.StopMorphTimer(), morphRunning_ = false;
    morphing = nowMorphing;
    morph_.Snap(morphing && (focused || mouseIn_));
}

ButtonLook TspSkinButtonState::Look(bool hasDisabledPicture) const {
    const bool focusedLook = focused && canFocused_;
    // A morph in between wins while enabled. A disabled button without a disabled picture falls
    // through to the state pictures. Down shows while the mouse is in, while a focused button is
    // held by Space (down but not mouse-pressed), or for any group button.
    if (morphing && morph_.InBetween() && enabled) return {ButtonPicture::kMorph, false, true};
    if (!enabled && hasDisabledPicture) return {ButtonPicture::kDisabled, false, false};
    if (down_ && (mouseIn_ || (focusedLook && !pressed_) || groupIndex_ != 0)) {
        return {ButtonPicture::kDown, true, true};
    }
    if (focusedLook || mouseIn_) return {ButtonPicture::kActive, false, true};
    if (morphing && morph_.AtActive()) return {ButtonPicture::kActive, false, true};
    return {ButtonPicture::kNormal, false, false};
}

}  // namespace vemora::skin
