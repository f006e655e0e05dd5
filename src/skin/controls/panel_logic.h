// The panel's caption band and its two switches apart from Windows: where the check picture,
// the roll-up arrow and the caption go, where a click toggles them, and the rules of Checked
// and of rolling the panel up to its band and back.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "skin/controls/custom_control.h"
#include "skin/controls/label_rules.h"
#include "skin/data/skin_values.h"
#include "skin/draw/geometry.h"

namespace vemora::skin {

struct PanelCaptionLayout {
    Rect text;               // the caption and its glyph, clipped to it
    Rect check;              // the check picture (or the built-in square); empty without checked mode
    Rect arrow;              // the roll-up arrow's box; empty without roll-up mode
    int arrowDirection = 0;  // an ArrowDirection: down while rolled up, up otherwise
};

struct PanelCaptionSwitches {
    bool checkedMode = false;
    bool checked = false;
    bool rollUpMode = false;
    bool rolledUp = false;
};

// The record's caption rectangle at the control's fitted size: as read for a fixed-size
// record, else mapped with the size.
Rect PanelSkinCaptionRect(const TspSkinCustomControlModel& skin, const Rect& captionRect);

// The skinned caption in its rectangle r; checkPicture is the size of the check picture.
PanelCaptionLayout LayoutSkinnedPanelCaption(Rect r, const PanelCaptionSwitches& s, Size checkPicture);

// The built-in band: inside the one-pixel border, or the whole width without one.
Rect DefaultCaptionBand(int width, int defaultCaptionHeight, TspSkinBorderStyle border);
PanelCaptionLayout LayoutDefaultPanelCaption(Rect band, const PanelCaptionSwitches& s);

// Left x of the built-in band's caption block w wide, by DefaultAlignment (2 pixels in from the
// band's left); the skinned caption goes where AlignTextIn puts it.
int DefaultPanelCaptionX(const Rect& band, int w, TextAlignment alignment);

// Where a left-button release toggles the switches: the mapped caption rectangle with a
// record, the top band without.
Rect PanelCaptionHitRect(const TspSkinCustomControlModel& skin, const Rect& captionRect, int width,
                         int defaultCaptionHeight);

// The height a panel of the given full size rolls up to: its frame without the client part
// with a record, the built-in band and one pixel without.
int PanelRolledUpHeight(TspSkinCustomControlModel& skin, Size full, int defaultCaptionHeight);

// What the window does for the panel.
class PanelHost {
  public:
    using Child = uintptr_t;
    virtual ~PanelHost() = default;
    virtual int PanelHeight() = 0;
    virtual void SetPanelHeight(int height) = 0;
    // The height rolled up to from a full height, by the current record.
    virtual int RolledUpHeight(int fullHeight) = 0;
    virtual std::vector<Child> VisibleChildren() = 0;
    virtual void SetChildVisible(Child child, bool visible) = 0;
    virtual void EnableChildren(bool enabled) = 0;
    virtual void Repaint() = 0;
};

class TspSkinPanelState {
  public:
    explicit TspSkinPanelState(PanelHost& host) : host_(host) {}

    bool CheckedMode() const { return checkedMode_; }
    void SetCheckedMode(bool on);
    bool AutoEnabledControls = true;
    bool Checked() const { return checked_; }
    // Stores, repaints in checked mode, enables the children by it in checked mode with
    // AutoEnabledControls, then fires OnChecked (also outside checked mode).
    void SetChecked(bool checked);

    bool RollUpMode() const { return rollUpMode_; }
    // Leaving roll-up mode unrolls a rolled-up panel: nothing else could bring it back.
    void SetRollUpMode(bool on);
    bool RollUpState() const { return rollUpState_; }
    // Outside roll-up mode the panel stays unrolled.
    void SetRollUpState(bool rolledUp);
    int RealHeight() const { return realHeight_; }

    // A left-button release in the caption band (the window tests the place and CaptionMode).
    void CaptionClick();
    // After a skin change: a rolled-up panel takes the new record's band height.
    void SkinChanged();

    std::function<void()> OnChecked;
    std::function<void()> OnChangeRollUpState;

  private:
    void RollUp();
    void Unroll();

    PanelHost& host_;
    bool checkedMode_ = false;
    bool checked_ = false;
    bool rollUpMode_ = false;
    bool rollUpState_ = false;
    int realHeight_ = -1;
    // The children rolling up hid: unrolling shows these and no others, so a child the
    // program had hidden stays hidden.
    std::vector<PanelHost::Child> hidden_;
};

}  // namespace vemora::skin
