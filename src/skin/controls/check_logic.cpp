/*
 * Runs the input and morph state of a skinned check box or radio box and places its parts.
 * SetChecked is the one path that stores, repaints, clears the group's other checked members and
 * fires OnClick, and Toggle, MouseUp and SpaceUp all lead into it. Each callback (Repaint,
 * MorphTimer, Siblings, OnClick) is tested before it is called, so any of them may be left empty.
 */
#include "skin/controls/check_logic.h"

#include <algorithm>

namespace vemora::skin {

void TspSkinCheckRadioState::SetChecked(bool checked) {
    checked_ = checked;
    if (Repaint) Repaint();
    // Only checking clears siblings. A sibling check box fires its OnClick on being cleared, and a
    // radio box does not.
    if (checked && GroupIndex != 0 && Siblings) {
        for (TspSkinCheckRadioState* other : Siblings()) {
            if (other != this && other->GroupIndex == GroupIndex && other->checked_) other->SetChecked(false);
        }
    }
    if ((!Radio || checked) && OnClick) OnClick();
}

void TspSkinCheckRadioState::Toggle() {
    if (!Radio) {
        SetChecked(!checked_);
    } else if (!checked_) {
        SetChecked(true);
    }
}

void TspSkinCheckRadioState::MouseDown() {
    if (!enabled) return;
    // The press only marks hover; the toggle waits for MouseUp.
    if (!mouseIn_) {
        mouseIn_ = true;
        StartMorph();
    }
}

void TspSkinCheckRadioState::MouseUp(bool leftButton) {
    // MouseLeave clears mouseIn_, so a release after dragging off the box toggles nothing.
    if (enabled && leftButton && mouseIn_) Toggle();
}

void TspSkinCheckRadioState::MouseEnter() {
    if (!enabled) return;
    mouseIn_ = true;
    StartMorph();
}

void TspSkinCheckRadioState::MouseLeave() {
    mouseIn_ = false;
    StartMorph();
}

void TspSkinCheckRadioState::FocusChanged(bool nowFocused) {
    focused = nowFocused;
    if (CanFocused) {
        StartMorph();
    } else if (Repaint) {
        Repaint();
    }
}

void TspSkinCheckRadioState::EnabledChanged(bool nowEnabled) {
    enabled = nowEnabled;
    if (morphing) StopMorph(), morph_.Snap(false);
    mouseIn_ = false;
    if (Repaint) Repaint();
}

void TspSkinCheckRadioState::SkinChanged(bool nowMorphing) {
    StopMorph();
    morphing = nowMorphing;
    morph_.Snap(morphing && (focused || mouseIn_));
}

void TspSkinCheckRadioState::StartMorph() {
    if (!morphing) {
        if (Repaint) Repaint();
        return;
    }
    if (!morphRunning_ && MorphTimer) MorphTimer(true), morphRunning_ = true;
}

void TspSkinCheckRadioState::StopMorph() {
    // The flag clears even without a MorphTimer, so a later StartMorph can start again.
    if (morphRunning_ && MorphTimer) MorphTimer(false);
    morphRunning_ = false;
}

void TspSkinCheckRadioState::MorphTick() {
    if (!morph_.Tick(mouseIn_ || focused)) StopMorph();
    if (Repaint) Repaint();
}

void TspSkinCheckRadioState::SpaceUp() {
    if (enabled && CanFocused) Toggle();
}

FlatCheckPlacement LayoutFlatCheck(Size box, Size checkPicture, Size caption, bool skinned) {
    FlatCheckPlacement p;
    // Example: a skinned box 100 × 20 with a 13 × 13 check picture puts the check at (3, 10 - 6 =
    // 4) and the caption at x 20. A caption 120 wide has its right edge clipped to 98.
    int x = 22;
    if (skinned) {
        p.check = {3, box.height / 2 - checkPicture.height / 2};
        x = checkPicture.width + 7;
    } else {
        p.check = {3, box.height / 2 - 7};
    }
    const int y = box.height / 2 - caption.height / 2;
    p.caption = {x, y, std::min(x + caption.width, box.width - 2), y + caption.height};
    return p;
}

NonFlatCheckPlacement FitNonFlatCheck(const TspDataSkinCheckRadioControl& r, int width) {
    // dW is how much wider the box is than the record. For a record 100 wide and a box 150 wide,
    // the text area's right edge grows by 50. The check area moves 50 only when the text ends left
    // of the check area's right edge.
    const int dW = width - RectWidth(r.SkinRect);
    Rect text = r.TextArea;
    text.right += dW;
    Rect area = r.CheckImageArea;
    if (r.TextArea.right < r.CheckImageArea.right) area.left += dW, area.right += dW;
    const int w = RectWidth(r.CheckImageRect), h = RectHeight(r.CheckImageRect);
    const int left = area.left + RectWidth(area) / 2 - w / 2;
    const int top = area.top + RectHeight(area) / 2 - h / 2;
    return {{left, top, left + w, top + h}, text};
}

}  // namespace vemora::skin
