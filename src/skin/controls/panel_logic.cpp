/*
 * Lays out the panel's caption band, for a skinned record and for the built-in look, and keeps the
 * Checked and roll-up switches. The free functions turn a rectangle and the switch settings into a
 * PanelCaptionLayout or a hit rectangle. TspSkinPanelState holds the switches and drives a
 * PanelHost to repaint, enable children, hide them and change the height. realHeight_ of -1 means
 * unrolled: RollUp stores the full height there and the children it hid in hidden_, and Unroll
 * restores both.
 */
#include "skin/controls/panel_logic.h"

#include "skin/draw/marks.h"

namespace vemora::skin {

Rect PanelSkinCaptionRect(const TspSkinCustomControlModel& skin, const Rect& captionRect) {
    // A StretchKind below 1 takes the record's rectangle unchanged; any other kind maps it to the
    // fitted size.
    return skin.StretchKind() < 1 ? captionRect : skin.MapSkinRect(captionRect);
}

// Example: r {0,0,100,20} with both modes and a 13×13 check picture gives the arrow {89,0,99,20},
// the check {0,4,13,17} centred vertically, and the text {15,0,88,20}.
PanelCaptionLayout LayoutSkinnedPanelCaption(Rect r, const PanelCaptionSwitches& s, Size checkPicture) {
    PanelCaptionLayout layout;
    if (s.rollUpMode) {
        r.right -= 12;
        layout.arrow = {r.right + 1, r.top, r.right + 11, r.bottom};
        layout.arrowDirection = int(s.rolledUp ? ArrowDirection::kDown : ArrowDirection::kUp);
    }
    if (s.checkedMode) {
        const int top = r.top + RectHeight(r) / 2 - checkPicture.height / 2;
        layout.check = {r.left, top, r.left + checkPicture.width, top + checkPicture.height};
        r.left += checkPicture.width + 2;
    }
    layout.text = r;
    return layout;
}

Rect DefaultCaptionBand(int width, int defaultCaptionHeight, TspSkinBorderStyle border) {
    if (border == TspSkinBorderStyle::bvNone) return {0, 0, width, defaultCaptionHeight};
    return {1, 1, width - 1, defaultCaptionHeight};
}

PanelCaptionLayout LayoutDefaultPanelCaption(Rect band, const PanelCaptionSwitches& s) {
    PanelCaptionLayout layout;
    // Example: band {1,1,99,20} with both modes gives middle 10, a 14×14 check {5,3,19,17}, the
    // arrow {89,1,99,20} and the text {21,1,89,20}; the check's x is fixed, not taken from
    // band.left.
    const int middle = band.top + RectHeight(band) / 2;
    if (s.checkedMode) {
        layout.check = {5, middle - 7, 19, middle + 7};
        band.left += 20;
    }
    if (s.rollUpMode) {
        band.right -= 10;
        layout.arrow = {band.right, band.top, band.right + 10, band.bottom};
        layout.arrowDirection = int(s.rolledUp ? ArrowDirection::kDown : ArrowDirection::kUp);
    }
    layout.text = band;
    return layout;
}

int DefaultPanelCaptionX(const Rect& band, int w, TextAlignment alignment) {
    switch (alignment) {
        case TextAlignment::taRightJustify:
            return band.right - w;
        case TextAlignment::taCenter:
            // Example: a band running from x 20 to 88 with w 30 gives 20 + 2 + 34 - 15 = 41.
            return band.left + 2 + RectWidth(band) / 2 - w / 2;
        default:
            return band.left + 2;
    }
}

Rect PanelCaptionHitRect(const TspSkinCustomControlModel& skin, const Rect& captionRect, int width,
                         int defaultCaptionHeight) {
    if (skin.Skinned()) return PanelSkinCaptionRect(skin, captionRect);
    // Without a record, the hit band is inset one pixel whatever the border style.
    return {1, 1, width - 1, defaultCaptionHeight};
}

int PanelRolledUpHeight(TspSkinCustomControlModel& skin, Size full, int defaultCaptionHeight) {
    if (!skin.Skinned()) return defaultCaptionHeight + 1;
    // The control is fitted to its full size first, so the client height read next belongs to that
    // size; for example, a full height of 200 with a fitted client of 170 rolls up to 30.
    skin.FitSkinSize(full.width, full.height);
    return full.height - RectHeight(skin.Fitted().target.client);
}

void TspSkinPanelState::SetCheckedMode(bool on) {
    checkedMode_ = on;
    host_.Repaint();
}

void TspSkinPanelState::SetChecked(bool checked) {
    checked_ = checked;
    // OnChecked fires even outside checked mode.
    if (checkedMode_) host_.Repaint();
    if (checkedMode_ && AutoEnabledControls) host_.EnableChildren(checked);
    if (OnChecked) OnChecked();
}

void TspSkinPanelState::SetRollUpMode(bool on) {
    rollUpMode_ = on;
    // Unroll runs before the event fires, so the handler sees the restored height and children.
    if (!on && rollUpState_) {
        rollUpState_ = false;
        Unroll();
        if (OnChangeRollUpState) OnChangeRollUpState();
    }
    host_.Repaint();
}

void TspSkinPanelState::SetRollUpState(bool rolledUp) {
    // A repeated value, or any call outside roll-up mode, does nothing and fires no event.
    if (rolledUp == rollUpState_ || !rollUpMode_) return;
    rollUpState_ = rolledUp;
    if (rolledUp) {
        RollUp();
    } else {
        Unroll();
    }
    if (OnChangeRollUpState) OnChangeRollUpState();
}

void TspSkinPanelState::RollUp() {
    // A second RollUp must not overwrite the stored full height with the rolled-up one.
    if (realHeight_ != -1) return;
    realHeight_ = host_.PanelHeight();
    hidden_ = host_.VisibleChildren();
    for (const PanelHost::Child child : hidden_) host_.SetChildVisible(child, false);
    host_.SetPanelHeight(host_.RolledUpHeight(realHeight_));
}

void TspSkinPanelState::Unroll() {
    if (realHeight_ == -1) return;
    const int height = realHeight_;
    // Cleared before the height is set, so RealHeight reads -1 while SetPanelHeight runs.
    realHeight_ = -1;
    host_.SetPanelHeight(height);
    for (const PanelHost::Child child : hidden_) host_.SetChildVisible(child, true);
    hidden_.clear();
    host_.Repaint();
}

void TspSkinPanelState::CaptionClick() {
    // One click can toggle both switches; Checked changes first.
    if (checkedMode_) SetChecked(!checked_);
    if (rollUpMode_) SetRollUpState(!rollUpState_);
}

void TspSkinPanelState::SkinChanged() {
    // Only a rolled-up panel is resized; the new band height is computed from the stored full
    // height.
    if (realHeight_ != -1) host_.SetPanelHeight(host_.RolledUpHeight(realHeight_));
}

}  // namespace vemora::skin
