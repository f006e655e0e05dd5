// The base of the skinned controls: a window of its own class, painted whole into one
// off-screen bitmap and blitted once (the erase message is ignored, so nothing flickers), that
// takes its look from a named skin record and falls back to a built-in look without one.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "skin/controls/custom_control.h"
#include "skin/controls/win/skin_accessible.h"
#include "skin/data/skin_change_client.h"
#include "skin/data/win/skin_cursors.h"
#include "skin/draw/win/dib_section.h"
#include "win/controls/control.h"
#include "win/handles.h"

namespace vemora::skin {

// Fonts by face, height and style, made once and kept for the control's life.
class FontCache {
  public:
    HFONT Get(const SkinFont& font);  // the face in the skin's ANSI code page

  private:
    std::map<std::tuple<std::string, int, bool, bool, bool, bool>, win::UniqueFont> fonts_;
};

// A skin colour (0x00BBGGRR, as read) as a COLORREF.
inline COLORREF ColorOf(SkinColor c) {
    return static_cast<COLORREF>(c) & 0xFFFFFF;
}

class TspSkinControl : public win::Control, public SkinChangeClient, public AccessibleSource {
  public:
    const TspSkinData* SkinData() const override { return skin_.SkinData; }
    void SetSkinData(const TspSkinData* data);
    const std::string& SkinDataName() const { return skin_.SkinDataName; }
    void SetSkinDataName(std::string name) { skin_.SkinDataName = std::move(name); }
    int SkinIndex() const { return skin_.SkinIndex(); }

    // With UseSkinCursor the pointer over the control is the skin's cursor for the record,
    // found in `cursors`, or the arrow when the record names none or none is registered.
    bool UseSkinCursor() const { return useSkinCursor_; }
    void SetUseSkinCursor(bool use);
    void SetSkinCursors(const SkinCursors* cursors);
    // The cursor the control shows; null for the arrow.
    HCURSOR Cursor() const;  // the skin's cursor over this control, or null for the arrow

    bool DrawDefault() const { return skin_.DrawDefault; }
    void SetDrawDefault(bool draw);
    void SetAlphaBlend(bool blend);
    void SetAlphaBlendValue(int value);
    bool UseSkinFont() const { return skin_.UseSkinFont; }
    void SetUseSkinFont(bool use);
    void SetDefaultWidth(int width);
    void SetDefaultHeight(int height);

    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

    void ResetSkinRecord() override {
        skin_.ResetSkinRecord();
        MarkStale();
    }
    void ApplySkinChange() override;

    // The whole control as it paints, into a device context of its size.
    void PaintTo(HDC dc);
    // Forgets the composed picture and asks for a paint: for a change of look made from outside
    // (the owner's record, a property set directly).
    void Recompose();

    int Width() const;
    int Height() const;

    // What a screen reader hears of the control: its role, its caption and its states.
    AccessibleInfo Describe() override;
    // The control's hint, read as its description, and as its name when it has no caption
    // (a glyph button).
    std::string Hint;

  protected:
    explicit TspSkinControl(std::string skinDataName) : skin_(std::move(skinDataName)) {}

    // Registers the class on first use (no background brush: the control paints every pixel).
    bool CreateSkinned(const wchar_t* className, std::string_view text, DWORD style, DWORD exStyle, int x,
                       int y, int w, int h, HWND parent);

    virtual void PaintSkinImage(DibSection& image);
    virtual void PaintDefaultImage(DibSection& image);
    // The size a request turns into; the base applies the record's rule.
    virtual Size FitBounds(Size current, Size requested);
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    void UpdateSkinRegion();
    // Every change of look goes through here, so it is where a changed state is announced.
    void Repaint();
    virtual AccessibleRole Role() const { return AccessibleRole::kStaticText; }
    // Whether the picture shows the parent's pixels, and so goes stale when the parent's does.
    virtual bool PaintsParentBackground() const { return false; }
    // Unavailable, focused, focusable and invisible from the window; controls add their own.
    virtual AccessibleStates States() const;
    void ResizeTo(Size size);

    LRESULT SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) override;

    // The font of the built-in look (and of the skinned one without UseSkinFont).
    HFONT DefaultHFont() { return fonts_.Get(skin_.DefaultFont); }
    HFONT TextFont(const SkinFont& recordFont) {
        return fonts_.Get(skin_.UseSkinFont ? recordFont : skin_.DefaultFont);
    }
    bool MouseInside() const { return tracking_; }

    TspSkinCustomControlModel skin_;
    bool alphaBlend_ = false;
    int alphaBlendValue_ = 200;

  private:
    void Paint(HDC target);
    void Compose(int w, int h);
    void MarkStale();
    void TrackMouse(LPARAM lp);

    FontCache fonts_;
    // The picture as last composed: a paint with nothing changed is one blit of it.
    DibSection composed_;
    bool composedStale_ = true;
    HFONT parentFont_ = nullptr;
    bool tracking_ = false;
    bool hasRegion_ = false;
    bool useSkinCursor_ = false;
    const SkinCursors* cursors_ = nullptr;  // not owned
    std::optional<std::uint32_t> announcedStates_;
};

// Text on a device context: measured and drawn on one line in the current font.
Size MeasureText(HDC dc, const std::string& text);
void DrawTextLine(HDC dc, const std::string& text, const Rect& r, COLORREF color, UINT format);

}  // namespace vemora::skin
