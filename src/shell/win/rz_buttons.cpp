/*
 * Paints the owner-drawn tool buttons and push buttons with GDI, and builds their 16 x 16 image
 * lists. HoverButton keeps a hot flag up to date from mouse messages. The OnDrawItem methods read
 * that flag together with the item state to fill the background, draw the edge or selection,
 * centre the image and caption, and add the focus rectangle. TRzBitBtn stays a system push button
 * until its look asks for custom drawing. When a glyph resource is missing, the glyph is drawn in
 * code onto the mask colour.
 */
#include "shell/win/rz_buttons.h"

#include <commctrl.h>

#include <string>

#include "win/gdi.h"
#include "win/text.h"

namespace vemora::shell {
namespace {

// Pixels of this colour become transparent when a picture is added to an image list.
constexpr COLORREF kMaskColor = RGB(255, 0, 255);

void FillSolid(HDC dc, const RECT& r, COLORREF color) {
    const COLORREF old = SetBkColor(dc, color);
    // An opaque text call with no text fills the rectangle with the background colour. The old
    // background colour is put back afterwards.
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    SetBkColor(dc, old);
}

void FrameSolid(HDC dc, RECT r, COLORREF color, int width) {
    // Draws width one-pixel rings, moving inward by one pixel for each ring.
    for (int i = 0; i < width; ++i) {
        FillSolid(dc, {r.left, r.top, r.right, r.top + 1}, color);
        FillSolid(dc, {r.left, r.bottom - 1, r.right, r.bottom}, color);
        FillSolid(dc, {r.left, r.top, r.left + 1, r.bottom}, color);
        FillSolid(dc, {r.right - 1, r.top, r.right, r.bottom}, color);
        InflateRect(&r, -1, -1);
    }
}

COLORREF Mix(COLORREF a, COLORREF b, int at, int of) {
    const auto part = [&](int shift) {
        const int x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        // Linear blend of each channel from a (at 0) to b (at of). For example, x = 0, y = 255, at
        // = 1, of = 2 gives 127. An of of 0 is treated as 1.
        return (x + (y - x) * at / (of > 0 ? of : 1)) & 0xFF;
    };
    return RGB(part(0), part(8), part(16));
}

void FillVerticalGradient(HDC dc, const RECT& r, COLORREF top, COLORREF bottom) {
    const int h = r.bottom - r.top;
    // Using h - 1 as the divisor makes the last row exactly the bottom colour. A one-pixel-high
    // rectangle gives a divisor of 0, which Mix guards.
    for (int y = 0; y < h; ++y)
        FillSolid(dc, {r.left, r.top + y, r.right, r.top + y + 1}, Mix(top, bottom, y, h - 1));
}

std::wstring TextOf(HWND hwnd) {
    // One extra character for the terminator. The string is then cut to the count actually copied.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The caption in the button's font; grey and embossed when disabled.
void DrawCaption(HDC dc, HWND hwnd, RECT r, bool enabled, UINT format) {
    const std::wstring text = TextOf(hwnd);
    const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    SetBkMode(dc, TRANSPARENT);
    if (!enabled) {
        // When disabled, a highlight copy is drawn one pixel down and to the right first, and the
        // grey text goes on top to give the embossed look.
        OffsetRect(&r, 1, 1);
        SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
        DrawTextW(dc, text.c_str(), -1, &r, format);
        OffsetRect(&r, -1, -1);
    }
    SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextW(dc, text.c_str(), -1, &r, format);
    SelectObject(dc, oldFont);
}

int CaptionWidth(HDC dc, HWND hwnd) {
    const std::wstring text = TextOf(hwnd);
    const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT only measures the text. From a zero rectangle, right ends up as the text's
    // width.
    DrawTextW(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(dc, oldFont);
    return r.right;
}

void SetOwnerDraw(HWND hwnd, bool ownerDraw, bool isDefault) {
    // Only the button-type bits are replaced; the other style bits are kept. The button is
    // invalidated so it repaints in the new mode.
    LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_STYLE) & ~static_cast<LONG_PTR>(BS_TYPEMASK);
    style |= ownerDraw ? BS_OWNERDRAW : isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    SetWindowLongPtrW(hwnd, GWL_STYLE, style);
    InvalidateRect(hwnd, nullptr, TRUE);
}

// One 16 x 16 picture drawn with GDI onto the mask colour.
template <typename Paint>
void AddImage(HIMAGELIST list, Paint paint) {
    vemora::win::UniqueBitmap bitmap;
    {
        const vemora::win::ClientDc screen;
        const vemora::win::UniqueMemoryDc dc = vemora::win::CreateMemoryDc(screen.get());
        bitmap.reset(CreateCompatibleBitmap(screen.get(), 16, 16));
        const vemora::win::ScopedSelect select(dc.get(), bitmap.get());
        // The mask colour is filled first, so any pixel the painter leaves untouched stays
        // transparent.
        FillSolid(dc.get(), {0, 0, 16, 16}, kMaskColor);
        paint(dc.get());
    }
    ImageList_AddMasked(list, bitmap.get(), kMaskColor);
}

void Folder(HDC dc, bool enabled) {
    const COLORREF body = enabled ? RGB(240, 200, 80) : RGB(192, 192, 192);
    const COLORREF edge = enabled ? RGB(150, 110, 20) : RGB(128, 128, 128);
    // The tab and the body outline are drawn in the edge colour, and the inner fill leaves a
    // one-pixel border.
    FillSolid(dc, {1, 4, 7, 6}, edge);
    FillSolid(dc, {1, 5, 14, 14}, edge);
    FillSolid(dc, {2, 6, 13, 13}, body);
    // The spark of something new at the top right.
    const COLORREF spark = enabled ? RGB(255, 255, 255) : RGB(224, 224, 224);
    const COLORREF rim = enabled ? RGB(220, 120, 0) : RGB(128, 128, 128);
    // Two overlapping rim rectangles and a small cross of spark colour make the mark at the top
    // right.
    FillSolid(dc, {11, 0, 14, 5}, rim);
    FillSolid(dc, {10, 1, 15, 4}, rim);
    FillSolid(dc, {12, 1, 13, 4}, spark);
    FillSolid(dc, {11, 2, 14, 3}, spark);
}

void Cross(HDC dc, bool enabled) {
    const COLORREF color = enabled ? RGB(200, 30, 30) : RGB(160, 160, 160);
    // Rows 2 to 13 each get two 2 x 1 blocks, one on each diagonal.
    for (int i = 2; i < 14; ++i) {
        FillSolid(dc, {i, i, i + 2, i + 1}, color);
        FillSolid(dc, {14 - i, i, 16 - i, i + 1}, color);
    }
}

void Check(HDC dc) {
    const COLORREF color = RGB(0, 128, 0);
    // The short stroke steps down and to the right over 4 rows, and the long stroke steps up and
    // to the right over 8.
    for (int i = 0; i < 4; ++i) FillSolid(dc, {2 + i, 8 + i, 4 + i, 10 + i}, color);
    for (int i = 0; i < 8; ++i) FillSolid(dc, {6 + i, 10 - i, 8 + i, 12 - i}, color);
}

}  // namespace

std::uint32_t SystemColor(int index) {
    // Matches the colour-lookup signature that the look types resolve colours through.
    return GetSysColor(index);
}

LRESULT HoverButton::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_MOUSEMOVE:
            // Leave tracking is asked for once each time the pointer enters, and is needed for
            // WM_MOUSELEAVE to arrive.
            if (!hot_) {
                hot_ = true;
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd(), 0};
                TrackMouseEvent(&track);
                InvalidateRect(hwnd(), nullptr, FALSE);
            }
            break;
        case WM_MOUSELEAVE:
            hot_ = false;
            InvalidateRect(hwnd(), nullptr, FALSE);
            break;
        case WM_ENABLE:
            // A button that is being disabled stops showing as hot.
            if (!wp) hot_ = false;
            break;
    }
    return Button::SubclassMessage(msg, wp, lp);
}

bool TRzToolButton::Create(HWND parent, int x, int y, int w, int h, std::string_view caption) {
    if (!Button::Create(parent, x, y, w, h, caption)) return false;
    // Tool buttons are always owner-drawn.
    SetOwnerDraw(hwnd(), true, false);
    return true;
}

void TRzToolButton::SetImages(HIMAGELIST images, int imageIndex, int disabledIndex) {
    images_ = images;
    imageIndex_ = imageIndex;
    disabledIndex_ = disabledIndex;
    if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

void TRzToolButton::SetImageIndex(int index) {
    // Only the image index changes; the image list and the disabled index are kept.
    SetImages(images_, index, disabledIndex_);
}

void TRzToolButton::SetFlat(bool flat) {
    flat_ = flat;
    if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

void TRzToolButton::SetLook(const ToolButtonLook& look) {
    look_ = look;
    if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

bool TRzToolButton::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool enabled = !(item.itemState & ODS_DISABLED), pressed = item.itemState & ODS_SELECTED;
    const ToolButtonFace face =
        ToolButtonFaceFor(flat_, enabled, Hot(), pressed, imageIndex_, disabledIndex_);
    const SelectionColors colors = ToolButtonSelection(look_, &SystemColor);
    // The button face is filled first, so neither the gradient nor the edge depends on what was
    // drawn before.
    FillSolid(dc, r, GetSysColor(COLOR_BTNFACE));
    if (face.selectionFill && colors.fill) {
        // A pressed button draws the gradient upside down.
        FillVerticalGradient(dc, r, pressed ? colors.stop : colors.start,
                             pressed ? colors.start : colors.stop);
        FrameSolid(dc, r, colors.frame, 1);
    } else if (face.edge != ButtonEdge::kNone) {
        // Flat buttons get a single thin border, and others get the full two-line edge.
        const UINT edge = face.edge == ButtonEdge::kSunken ? (flat_ ? BDR_SUNKENOUTER : EDGE_SUNKEN)
                                                           : (flat_ ? BDR_RAISEDINNER : EDGE_RAISED);
        DrawEdge(dc, &r, edge, BF_RECT);
    }
    // The content of a sunken button moves one pixel down and to the right.
    const int shift = face.edge == ButtonEdge::kSunken ? 1 : 0;
    RECT content = r;
    InflateRect(&content, -4, -2);
    OffsetRect(&content, shift, shift);
    const int textWidth = CaptionWidth(dc, hwnd());
    // The image takes 16 pixels plus a 4-pixel gap, and only when the face names an image and a
    // list is set.
    const int imageWidth = face.image >= 0 && images_ ? 16 + 4 : 0;
    // Centres the image and caption as one block. For example, content 92 wide with a 20-pixel
    // image and 40 of text starts 16 in. A block too wide for the content starts at the left edge.
    int x = content.left + (content.right - content.left - imageWidth - textWidth) / 2;
    if (x < content.left) x = content.left;
    if (imageWidth) {
        ImageList_Draw(images_, face.image, dc, x, content.top + (content.bottom - content.top - 16) / 2,
                       ILD_TRANSPARENT);
        x += imageWidth;
    }
    DrawCaption(dc, hwnd(), {x, content.top, content.right, content.bottom}, enabled,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = item.rcItem;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(dc, &focus);
    }
    return true;
}

bool TRzBitBtn::Create(HWND parent, int x, int y, int w, int h, std::string_view caption, bool isDefault) {
    // Stored before creation so that SetLook can later keep the default style.
    isDefault_ = isDefault;
    if (!Button::Create(parent, x, y, w, h, caption)) return false;
    // Starts as the system's own push button. SetLook switches it to owner-drawn only when the
    // look asks for it.
    SetOwnerDraw(hwnd(), false, isDefault_);
    return true;
}

bool TRzBitBtn::OwnerDrawn() const {
    return (GetWindowLongPtrW(hwnd(), GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW;
}

void TRzBitBtn::SetLook(const PushButtonLook& look) {
    look_ = look;
    // The system's own button keeps the system's look (and its theme) while nothing asks
    // for more.
    const bool custom = look_.hotTrack || look_.glyphs || !(look_.color == TRzColor::System(kColorBtnFace));
    if (hwnd()) SetOwnerDraw(hwnd(), custom, isDefault_);
}

void TRzBitBtn::SetGlyphBitmap(vemora::win::UniqueImageList glyph) {
    glyph_ = std::move(glyph);
    if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

bool TRzBitBtn::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool enabled = !(item.itemState & ODS_DISABLED), pressed = item.itemState & ODS_SELECTED;
    const bool focused = item.itemState & ODS_FOCUS;
    FillSolid(dc, r, look_.color.Resolve(&SystemColor));
    // A default or focused button gets a one-pixel frame, and everything after it is drawn one
    // pixel further in.
    if (isDefault_ || focused) {
        FrameSolid(dc, r, GetSysColor(COLOR_WINDOWFRAME), 1);
        InflateRect(&r, -1, -1);
    }
    if (pressed) {
        FrameSolid(dc, r, GetSysColor(COLOR_BTNSHADOW), 1);
    } else {
        DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
    }
    // The hot frame is two pixels wide, drawn two pixels in from the edge, and only on an enabled
    // button.
    if (look_.hotTrack && Hot() && enabled) {
        RECT hot = r;
        InflateRect(&hot, -2, -2);
        FrameSolid(dc, hot,
                   HotTrackFrameColor(look_.hotTrackColor.Resolve(&SystemColor), look_.hotTrackColorType), 2);
    }
    RECT content = r;
    InflateRect(&content, -4, -2);
    if (pressed) OffsetRect(&content, 1, 1);
    const int textWidth = CaptionWidth(dc, hwnd());
    const bool glyph = look_.glyphs && glyph_;
    const int glyphWidth = glyph ? 16 + 4 : 0;
    int x = content.left + (content.right - content.left - glyphWidth - textWidth) / 2;
    if (x < content.left) x = content.left;
    if (glyph) {
        // Image 0 is drawn at 16 x 16. When disabled, it is drawn blended to half strength.
        ImageList_DrawEx(glyph_.get(), 0, dc, x, content.top + (content.bottom - content.top - 16) / 2, 16,
                         16, CLR_NONE, CLR_NONE, enabled ? ILD_TRANSPARENT : ILD_TRANSPARENT | ILD_BLEND50);
        x += glyphWidth;
    }
    DrawCaption(dc, hwnd(), {x, content.top, content.right, content.bottom}, enabled,
                DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    if (focused && !(item.itemState & ODS_NOFOCUSRECT)) {
        RECT focus = r;
        InflateRect(&focus, -3, -3);
        // A one-pixel line in the highlight colour under the focus rectangle marks focus as well.
        FrameSolid(dc, {focus.left, focus.bottom - 1, focus.right, focus.bottom},
                   look_.highlightColor.Resolve(&SystemColor), 1);
        DrawFocusRect(dc, &focus);
    }
    return true;
}

vemora::win::UniqueImageList MakeFolderButtonImages() {
    // Images are added in this order: folder, disabled folder, cross, disabled cross. Callers pick
    // them by these indices.
    vemora::win::UniqueImageList list(ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 4, 0));
    if (!list) return list;
    AddImage(list.get(), [](HDC dc) { Folder(dc, true); });
    AddImage(list.get(), [](HDC dc) { Folder(dc, false); });
    AddImage(list.get(), [](HDC dc) { Cross(dc, true); });
    AddImage(list.get(), [](HDC dc) { Cross(dc, false); });
    return list;
}

vemora::win::UniqueImageList LoadButtonGlyph(bool ok) {
    vemora::win::UniqueImageList list(ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 0));
    if (!list) return list;
    const wchar_t* name = ok ? L"RZCOMMON_OK" : L"RZCOMMON_CANCEL";
    // LoadImage finds no such resource in a program without it.
    if (const vemora::win::UniqueBitmap bitmap(static_cast<HBITMAP>(
            LoadImageW(GetModuleHandleW(nullptr), name, IMAGE_BITMAP, 16, 16, LR_CREATEDIBSECTION)));
        bitmap) {
        // The bottom-left pixel is the transparent colour, as stock glyphs have it.
        COLORREF transparent = 0;
        {
            const vemora::win::UniqueMemoryDc dc = vemora::win::CreateMemoryDc();
            const vemora::win::ScopedSelect select(dc.get(), bitmap.get());
            // Reads row 15, which is the bottom row of a 16-high bitmap.
            transparent = GetPixel(dc.get(), 0, 15);
        }
        ImageList_AddMasked(list.get(), bitmap.get(), transparent);
        return list;
    }
    // When the resource is missing, a check or a cross is drawn in code instead.
    if (ok) {
        AddImage(list.get(), [](HDC dc) { Check(dc); });
    } else {
        AddImage(list.get(), [](HDC dc) { Cross(dc, true); });
    }
    return list;
}

}  // namespace vemora::shell
