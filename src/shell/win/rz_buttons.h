// The picker's buttons: flat tool buttons that draw an image of the form's image list beside
// their caption, and OK/Cancel push buttons that take the dialog's face colour, hot tracking
// and glyphs. Both stay real buttons: clicks, keys and BM_CLICK work as on any button.
#pragma once

#include <windows.h>

#include "shell/picker_look.h"
#include "win/controls/basic_controls.h"

namespace vemora::shell {

std::uint32_t SystemColor(int index);

// Tracks the pointer so the button can be drawn hot.
class HoverButton : public vemora::win::Button {
  public:
    bool Hot() const { return hot_; }

  protected:
    LRESULT SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    bool hot_ = false;
};

class TRzToolButton : public HoverButton {
  public:
    bool Create(HWND parent, int x, int y, int w, int h, std::string_view caption);
    void SetImages(HIMAGELIST images, int imageIndex, int disabledIndex);
    void SetImageIndex(int index);
    int ImageIndex() const { return imageIndex_; }
    int DisabledIndex() const { return disabledIndex_; }
    void SetFlat(bool flat);
    bool Flat() const { return flat_; }
    void SetLook(const ToolButtonLook& look);
    const ToolButtonLook& Look() const { return look_; }

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

  private:
    HIMAGELIST images_ = nullptr;  // the form's; not ours
    int imageIndex_ = -1, disabledIndex_ = -1;
    bool flat_ = true;
    ToolButtonLook look_;
};

class TRzBitBtn : public HoverButton {
  public:
    bool Create(HWND parent, int x, int y, int w, int h, std::string_view caption, bool isDefault);
    // Draws the button itself once the look asks for more than the system's button.
    void SetLook(const PushButtonLook& look);
    const PushButtonLook& Look() const { return look_; }
    void SetGlyphBitmap(vemora::win::UniqueImageList glyph);
    bool HasGlyph() const { return static_cast<bool>(glyph_); }
    bool OwnerDrawn() const;

    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

  private:
    PushButtonLook look_;
    vemora::win::UniqueImageList glyph_;
    bool isDefault_ = false;
};

// The four 16 x 16 images of the tool buttons: new folder, new folder disabled, delete,
// delete disabled.
vemora::win::UniqueImageList MakeFolderButtonImages();
// The stock OK and Cancel glyphs: the program's "RZCOMMON_OK" / "RZCOMMON_CANCEL" bitmaps
// when it carries them, otherwise drawn here.
vemora::win::UniqueImageList LoadButtonGlyph(bool ok);

}  // namespace vemora::shell
