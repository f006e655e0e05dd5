// Frame-less layout surfaces: the panel and the status bar hold other controls in the skin's
// client rectangle; the label and the status panel draw one line of text.
#pragma once

#include "skin/controls/label_rules.h"
#include "skin/controls/panel_logic.h"
#include "skin/controls/win/skin_control.h"

namespace vemora::skin {

class TspSkinPanel : public TspSkinControl, private PanelHost {
  public:
    TspSkinPanel() : TspSkinPanel("panel") {}

    bool Create(HWND parent, int x, int y, int w, int h, std::string_view caption = "");
    // Where aligned children go.
    Rect ClientRectForChildren();
    TspSkinBorderStyle BorderStyle = TspSkinBorderStyle::bvFrame;

    // The built-in look's caption band at the top, and where children go below it.
    bool CaptionMode() const { return captionMode_; }
    void SetCaptionMode(bool on);
    int DefaultCaptionHeight() const { return defaultCaptionHeight_; }
    void SetDefaultCaptionHeight(int height);
    TextAlignment DefaultAlignment() const { return defaultAlignment_; }
    void SetDefaultAlignment(TextAlignment alignment);
    // A strip of one (normal) or two (normal, disabled) frames beside the caption.
    void SetGlyph(Image24 strip, int numGlyphs);
    int Spacing() const { return spacing_; }
    void SetSpacing(int spacing);

    // The check mark in the caption band; clicking the band toggles Checked.
    bool CheckedMode() const { return state_.CheckedMode(); }
    void SetCheckedMode(bool on) { state_.SetCheckedMode(on); }
    bool Checked() const { return state_.Checked(); }
    void SetChecked(bool checked) { state_.SetChecked(checked); }
    bool AutoEnabledControls() const { return state_.AutoEnabledControls; }
    // The arrow in the caption band; clicking the band rolls the panel up to it and back.
    bool RollUpMode() const { return state_.RollUpMode(); }
    void SetRollUpMode(bool on) { state_.SetRollUpMode(on); }
    bool RollUpState() const { return state_.RollUpState(); }
    void SetRollUpState(bool rolledUp) { state_.SetRollUpState(rolledUp); }
    int RealHeight() const { return state_.RealHeight(); }

    std::function<void()> OnChecked;
    std::function<void()> OnChangeRollUpState;

    void ApplySkinChange() override;

  protected:
    explicit TspSkinPanel(std::string skinDataName);
    AccessibleRole Role() const override { return AccessibleRole::kGrouping; }
    AccessibleStates States() const override {
        AccessibleStates states = TspSkinControl::States();
        states.checked = CheckedMode() && Checked();
        return states;
    }
    void PaintSkinImage(DibSection& image) override;
    void PaintDefaultImage(DibSection& image) override;
    LRESULT SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    virtual void AlignChildren() {}

  private:
    // PanelHost
    int PanelHeight() override { return Height(); }
    void SetPanelHeight(int height) override { ResizeTo({Width(), height}); }
    int RolledUpHeight(int fullHeight) override;
    std::vector<Child> VisibleChildren() override;
    void SetChildVisible(Child child, bool visible) override;
    void EnableChildren(bool enabled) override;
    void Repaint() override { TspSkinControl::Repaint(); }

    PanelCaptionSwitches Switches() const;
    Rect SkinCaptionRect();
    void DrawSkinnedCaption(DibSection& image, const TspDataSkinPanelControl& record, const Rect& r);
    void DrawDefaultCaption(DibSection& image);
    // The caption text and glyph in r, x by the alignment rule of the look.
    void DrawCaptionBlock(DibSection& image, const Rect& r, int x, int textWidth, COLORREF color);
    int CaptionBlockWidth(int textWidth) const;

    TspSkinPanelState state_{*this};
    bool captionMode_ = false;
    int defaultCaptionHeight_ = 22;
    TextAlignment defaultAlignment_ = TextAlignment::taLeftJustify;
    Image24 glyph_;
    int numGlyphs_ = 1;
    int spacing_ = 2;
};

class TspSkinLabel : public TspSkinControl {
  public:
    TspSkinLabel() : TspSkinLabel("label") {}

    bool Create(HWND parent, int x, int y, int w, int h, std::string_view caption);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TextAlignment Alignment = TextAlignment::taLeftJustify;
    bool UseSkinSize = true;
    TspSkinBorderStyle BorderStyle = TspSkinBorderStyle::bvFrame;

  protected:
    explicit TspSkinLabel(std::string skinDataName) : TspSkinControl(std::move(skinDataName)) {}
    void PaintSkinImage(DibSection& image) override;
    void PaintDefaultImage(DibSection& image) override;
    Size FitBounds(Size current, Size requested) override;
    LRESULT SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) override;

    int TextWidth();
    void DrawCaption(DibSection& image, const Rect& r);
    void AdjustWidth();

    bool autoSize_ = false;
};

class TspSkinStatusPanel : public TspSkinLabel {
  public:
    TspSkinStatusPanel() : TspSkinLabel("statuspanel") { UseSkinSize = true; }

  protected:
    void PaintSkinImage(DibSection& image) override;
    void PaintDefaultImage(DibSection& image) override;
};

// A panel at the bottom of its form holding one status panel that fills it.
class TspSkinStatusBar : public TspSkinPanel {
  public:
    TspSkinStatusBar() : TspSkinPanel("statusbar") { BorderStyle = TspSkinBorderStyle::bvNone; }

    bool Create(HWND parent);
    void SetPanelText(std::string_view text) { panel_.SetText(text); }
    std::string PanelText() const { return panel_.Text(); }
    TspSkinStatusPanel& Panel() { return panel_; }
    // The bar's height when laid out: the record's, or 21 without one.
    int Height() const { return TspSkinControl::Height(); }
    // Passes the skin on to its panel.
    void SetSkinData(const TspSkinData* data);
    // Named by its text, which its panel holds.
    AccessibleInfo Describe() override;

  protected:
    AccessibleRole Role() const override { return AccessibleRole::kStatusBar; }
    void AlignChildren() override;

  private:
    TspSkinStatusPanel panel_;
};

}  // namespace vemora::skin
