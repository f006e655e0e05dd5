// The pixels of a menu window: the window picture or the built-in frame, each visible item
// from the menu item object or in the built-in look, and the scroll markers.
#include <algorithm>

#include "skin/draw/copy_rect.h"
#include "skin/draw/effects.h"
#include "skin/draw/marks.h"
#include "skin/draw/nine_area.h"
#include "skin/draw/win/dib_section.h"
#include "skin/draw/win/gdi_draw.h"
#include "skin/menus/win/popup_window.h"
#include "win/text.h"

namespace vemora::skin {
namespace {

constexpr COLORREF kBuiltInHotFrame = 0x800000;  // navy
constexpr COLORREF kBuiltInHotFill = 0xD2BDB6;
// Width of the left strip in the built-in item look; the caption starts this far into the item.
constexpr int kBuiltInGlyphColumn = 19;
constexpr int kBuiltInWindowGlyphColumn = 22;  // no image list

PixelColor SysPixel(int index) {
    return PixelFromColorRef(GetSysColor(index));
}

// Clips to the image, so a rectangle that lies partly or wholly outside it is drawn only where the
// two overlap; an empty or inverted rectangle draws nothing.
void FillRectPixels(Image24& image, const Rect& r, PixelColor color) {
    for (int y = std::max(r.top, 0); y < std::min(r.bottom, image.Height()); ++y)
        for (int x = std::max(r.left, 0); x < std::min(r.right, image.Width()); ++x)
            image.SetPixel(x, y, color);
}

// Four one-pixel fills along the inside edges of r, so the border covers r's outermost pixels and
// nothing outside it.
void FrameRectPixels(Image24& image, const Rect& r, PixelColor color) {
    FillRectPixels(image, {r.left, r.top, r.right, r.top + 1}, color);
    FillRectPixels(image, {r.left, r.bottom - 1, r.right, r.bottom}, color);
    FillRectPixels(image, {r.left, r.top, r.left + 1, r.bottom}, color);
    FillRectPixels(image, {r.right - 1, r.top, r.right, r.bottom}, color);
}

// The frame's own items carry the glyph of their command.
bool DrawFrameGlyph(Image24& image, const std::string& name, int x, int y, PixelColor color) {
    // Matches on the item's Name; any other name returns false, which lets the caller fall back to
    // the check mark.
    if (name == "DSF_CLOSE" || name == "TRAY_DSF_CLOSE")
        DrawCloseGlyph(image, x, y, color);
    else if (name == "DSF_MINITEM")
        DrawMinimizeGlyph(image, x, y, color);
    else if (name == "DSF_MAXITEM")
        DrawMaximizeGlyph(image, x, y, color);
    else if (name == "DSF_RESTORE" || name == "TRAY_DSF_RESTORE")
        DrawRestoreGlyph(image, x, y, color);
    else if (name == "DSF_ROLLUP")
        DrawTriangleUpGlyph(image, x, y, color);
    else if (name == "DSF_MINTOTRAY")
        DrawTrayGlyph(image, x, y, color);
    else
        return false;
    return true;
}

void DrawGlyph(Image24& image, const TMenuItem& item, int x, int middle, PixelColor color, int checkX) {
    // A frame glyph replaces the check mark entirely, and an unchecked item with no frame glyph
    // draws nothing.
    if (DrawFrameGlyph(image, item.Name, x, middle - 4, color) || !item.Checked) return;
    if (item.RadioItem)
        FillShape(image, RadioDotShape(checkX, middle - 3), color);
    else
        DrawCheckMark(image, checkX, middle - 4, color);
}

void DrawSubmenuArrow(Image24& image, int x, int y, PixelColor color) {
    // Four vertical lines, column x+i running from y+i to y+7-i, shrink toward the right into a
    // right-pointing triangle whose tip is at x+3, rows y+3 to y+4.
    for (int i = 0; i < 4; ++i) FillShape(image, LineShape({x + i, y + i}, {x + i, y + 7 - i}), color);
}

// What GDI draws after the pixels: the texts of one item.
struct ItemText {
    std::string caption;
    std::string shortcut;
    Rect captionRect;  // left edge and vertical extent
    // The right edge the shortcut is right-aligned against; the shortcut reuses the caption rect's
    // left and vertical extent.
    int shortcutRight = 0;
    COLORREF color = 0;
};

// Tiles the skin picture's strip horizontally to the item's width, keeping the left and right
// offsets unstretched; a divider uses its own rect and offsets. During a morph, the active strip
// is blended over the normal strip by the item's morph factor.
ItemText SkinnedItem(Image24& image, const PopupLevel& level, const TspSkinMenuItem& entry) {
    const TspDataSkinMenuItem& o = *level.skin.item;
    const Image24& picture = level.skinData->ActivePictures[size_t(o.ActivePictureIndex)];
    const Rect& r = entry.rect;
    const int width = RectWidth(r);
    const bool divider = entry.item->IsLine();
    const bool active = entry.hot || entry.open;
    const auto itemStrip = [&](const Rect& area) {
        return TileStripH(o.ItemLeftOffset, o.ItemRightOffset, picture, area, width);
    };
    const MenuItemLook look = MenuItemLookOf(o.Morphing, active, entry.morph);
    // The active rect is the base only for the kActive look; a morphing item starts from the
    // normal strip and has the active one blended onto it below.
    Image24 strip = divider
                        ? TileStripH(o.DividerLeftOffset, o.DividerRightOffset, picture, o.DividerRect, width)
                        : itemStrip(look == MenuItemLook::kActive ? o.ActiveSkinRect : o.SkinRect);
    if (!divider && look == MenuItemLook::kMorph) {
        ApplyMorph(strip, itemStrip(o.ActiveSkinRect), o.MorphKind, entry.morph.Factor());
    }
    CopyRect(image, r, strip, {0, 0, strip.Width(), strip.Height()});
    if (divider) return {};
    // TextRect is moved into the item and made wider by as much as the item is wider than
    // SkinRect. For example, a 100-wide SkinRect with TextRect.right 90 in a 160-wide item gives a
    // right edge of r.left+150.
    const Rect t{r.left + o.TextRect.left, r.top + o.TextRect.top,
                 r.left + o.TextRect.right + width - RectWidth(o.SkinRect), r.top + o.TextRect.bottom};
    // An item that is hot or has its submenu open takes the active color even when disabled.
    const SkinColor color = active                ? o.ActiveFontColor
                            : entry.item->Enabled ? o.FontColor
                                                  : o.UnEnabledFontColor;
    const PixelColor pixel = PixelFromColorRef(uint32_t(color));
    const int middle = (t.top + t.bottom) / 2;
    DrawGlyph(image, *entry.item, t.left + 2, middle, pixel, t.left + 2);
    // The arrow sits 7 pixels in from the text's right edge, vertically centred from middle-4.
    if (entry.HasChildren()) DrawSubmenuArrow(image, t.right - 7, middle - 4, pixel);
    // The caption starts after the level's glyph column, and the shortcut ends 16 pixels before
    // the text's right edge, which leaves room for the arrow.
    return {entry.item->Caption,
            entry.item->ShortCutText,
            {t.left + level.glyphWidth, t.top, t.right, t.bottom},
            t.right - 16,
            COLORREF(color)};
}

ItemText BuiltInItem(Image24& image, const TspSkinMenuItem& entry) {
    const Rect& r = entry.rect;
    const bool divider = entry.item->IsLine();
    const int g = kBuiltInGlyphColumn;
    // A divider never gets the hot fill, even while hot.
    if ((entry.hot || entry.open) && !divider) {
        FillRectPixels(image, r, PixelFromColorRef(kBuiltInHotFill));
        FrameRectPixels(image, r, PixelFromColorRef(kBuiltInHotFrame));
    } else {
        FillRectPixels(image, {r.left, r.top, r.left + g, r.bottom}, SysPixel(COLOR_BTNFACE));
        FillRectPixels(image, {r.left + g, r.top, r.right, r.bottom}, SysPixel(COLOR_WINDOW));
    }
    if (divider) {
        const int y = r.top + RectHeight(r) / 2;
        FillRectPixels(image, {r.left + g, y, r.right, y + 1}, SysPixel(COLOR_BTNSHADOW));
        return {};
    }
    const Rect inner{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    // A hot item keeps the normal text color even when disabled.
    const COLORREF color =
        entry.item->Enabled || entry.hot ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_BTNSHADOW);
    const int middle = (inner.top + inner.bottom) / 2;
    // The check mark and radio dot sit one pixel to the right of where a frame glyph would go.
    DrawGlyph(image, *entry.item, inner.left + 2, middle, PixelFromColorRef(color), inner.left + 3);
    if (entry.HasChildren()) DrawSubmenuArrow(image, inner.right - 7, middle - 4, PixelFromColorRef(color));
    return {entry.item->Caption,
            entry.item->ShortCutText,
            {inner.left + g, inner.top, inner.right, inner.bottom},
            inner.right - 19,
            color};
}

// Stretches the skin's window picture through its nine areas to the window size, passing the
// scroll mode along. Without a window skin it draws the built-in look: a window-colored fill, a
// button-face glyph column, a shadow frame, and an inner window-colored frame.
void WindowImage(Image24& image, const PopupLevel& level) {
    const int w = level.size.width;
    const int h = level.size.height;
    if (const TspDataSkinPopupWindow* window = level.skin.window) {
        const Image24& picture = level.skinData->ActivePictures[size_t(window->WindowPictureIndex)];
        const Image24 composed = BuildStretchNineAreaImage(
            PopupSourcePoints(level.skin), level.size.points, picture,
            {0, 0, picture.Width(), picture.Height()}, w, h, level.ScrollMode(),
            {window->LeftStretch, window->TopStretch, window->RightStretch, window->BottomStretch});
        CopyRect(image, {0, 0, w, h}, composed, {0, 0, w, h});
        return;
    }
    FillRectPixels(image, {0, 0, w, h}, SysPixel(COLOR_WINDOW));
    FillRectPixels(image, {0, 0, kBuiltInWindowGlyphColumn, h}, SysPixel(COLOR_BTNFACE));
    FrameRectPixels(image, {0, 0, w, h}, SysPixel(COLOR_BTNSHADOW));
    FrameRectPixels(image, {1, 1, w - 1, h - 1}, SysPixel(COLOR_WINDOW));
}

void ScrollMarkers(Image24& image, const PopupLevel& level) {
    PixelColor normal = SysPixel(COLOR_BTNSHADOW);
    PixelColor active = SysPixel(COLOR_BTNTEXT);
    if (const TspDataSkinPopupWindow* window = level.skin.window) {
        normal = PixelFromColorRef(uint32_t(window->ScrollMarkerColor));
        active = PixelFromColorRef(uint32_t(window->ScrollMarkerActiveColor));
    }
    // The highlighted arrow follows scrollCode: 1 lights the top band and 2 lights the bottom one.
    DrawArrowMark(image, level.TopBand(), level.scrollCode == 1 ? active : normal, int(ArrowDirection::kUp));
    DrawArrowMark(image, level.BottomBand(), level.scrollCode == 2 ? active : normal,
                  int(ArrowDirection::kDown));
}

void DrawItemText(HDC dc, const ItemText& text) {
    SetTextColor(dc, text.color);
    std::wstring caption = win::Widen(text.caption);
    RECT r{text.captionRect.left, text.captionRect.top, text.captionRect.right, text.captionRect.bottom};
    // DrawTextW treats & in the caption as an accelerator prefix, while the shortcut below uses
    // DT_NOPREFIX so its text appears literally.
    DrawTextW(dc, caption.c_str(), int(caption.size()), &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (text.shortcut.empty()) return;
    std::wstring shortcut = win::Widen(text.shortcut);
    // The shortcut shares the caption's left edge and vertical extent, and only its right edge
    // changes.
    r.right = text.shortcutRight;
    DrawTextW(dc, shortcut.c_str(), int(shortcut.size()), &r,
              DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
}

}  // namespace

// Renders the whole window into an off-screen DIB section of the window's size and copies it to dc
// in one blit; a zero-sized window leaves the section empty and paints nothing.
void PaintPopupLevel(HDC dc, const PopupLevel& level, MenuFonts& fonts) {
    DibSection dib(level.size.width, level.size.height);
    if (dib.IsEmpty()) return;
    Image24 image = dib.View();
    WindowImage(image, level);
    std::vector<ItemText> texts;
    for (const TspSkinMenuItem& entry : level.items) {
        // Skips hidden items and items scrolled out of view, whose rect is empty.
        if (!entry.visible || IsEmptyRect(entry.rect)) continue;
        texts.push_back(level.skin.item ? SkinnedItem(image, level, entry) : BuiltInItem(image, entry));
    }
    // The markers are drawn after the items so they lie over any item beneath the top or bottom
    // band.
    if (level.ScrollMode()) ScrollMarkers(image, level);

    // Text goes on top of the finished pixels, through GDI on the same section.
    HDC memory = dib.Dc();
    const HGDIOBJ oldFont = SelectObject(memory, fonts.Get(level.font));
    SetBkMode(memory, TRANSPARENT);
    for (const ItemText& text : texts) {
        // Dividers return an empty ItemText, so this skips them.
        if (!text.caption.empty()) DrawItemText(memory, text);
    }
    // Restores the previous font before the section is copied out.
    SelectObject(memory, oldFont);
    dib.Draw(dc, 0, 0);
}

}  // namespace vemora::skin
