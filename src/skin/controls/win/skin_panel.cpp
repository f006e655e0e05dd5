/*
 * Paints panels, labels, status panels and status bars into a DIB, either from the control's skin
 * record or in a built-in look drawn with system colours. The panel sends caption clicks to its
 * TspSkinPanelState, which handles checking and rolling up and calls back through the PanelHost
 * methods here to read heights, resize, hide or enable children and repaint. Before reading
 * geometry, most paths call LoadSkinRecord and, when skinned, FitSkinSize to the current size. The
 * label can size itself to its caption. The status bar creates one status panel as its child and
 * moves it to the bar's client rectangle.
 */
#include "skin/controls/win/skin_panel.h"

#include <windowsx.h>

#include <algorithm>

#include "skin/draw/copy_rect.h"
#include "skin/draw/glyph_frame.h"
#include "skin/draw/marks.h"
#include "win/window.h"

namespace vemora::skin {
namespace {

// Draws a one-pixel outline on the image edges; bvNone draws nothing. Raised puts highlight on top
// and left, lowered puts it on bottom and right, and every other style uses shadow on all four
// edges.
void DrawBorder(HDC dc, int w, int h, TspSkinBorderStyle style) {
    if (style == TspSkinBorderStyle::bvNone) return;
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF topLeft = shadow, bottomRight = shadow;
    if (style == TspSkinBorderStyle::bvRaised) topLeft = light;
    if (style == TspSkinBorderStyle::bvLowered) bottomRight = light;
    win::UniqueBrush a(CreateSolidBrush(topLeft)), b(CreateSolidBrush(bottomRight));
    // Half-open rectangles: for w=10, h=5 the bottom edge is {0,4,10,5}, the single row 4.
    const RECT top{0, 0, w, 1}, left{0, 0, 1, h}, bottom{0, h - 1, w, h}, right{w - 1, 0, w, h};
    FillRect(dc, &top, a.get());
    FillRect(dc, &left, a.get());
    // Bottom and right are filled after top and left, so the top-right and bottom-left corner
    // pixels end up in the bottom-right colour.
    FillRect(dc, &bottom, b.get());
    FillRect(dc, &right, b.get());
}

// A one-pixel frame just inside r: one colour on the top and left edges, another on the
// bottom and right ones.
void FrameEdges(HDC dc, const Rect& r, COLORREF topLeft, COLORREF bottomRight) {
    win::UniqueBrush a(CreateSolidBrush(topLeft)), b(CreateSolidBrush(bottomRight));
    const RECT top{r.left, r.top, r.right, r.top + 1}, left{r.left, r.top, r.left + 1, r.bottom};
    const RECT bottom{r.left, r.bottom - 1, r.right, r.bottom}, right{r.right - 1, r.top, r.right, r.bottom};
    FillRect(dc, &top, a.get());
    FillRect(dc, &left, a.get());
    FillRect(dc, &bottom, b.get());
    FillRect(dc, &right, b.get());
}

// Shrinks r by d on every side, e.g. {0,0,100,22} inset 1 gives {1,1,99,21}; nothing stops a small
// rectangle from turning inside out.
Rect Inset(const Rect& r, int d) {
    return {r.left + d, r.top + d, r.right - d, r.bottom - d};
}

}  // namespace

// The state object's callbacks forward to the public OnChecked and OnChangeRollUpState members,
// which are tested when fired and so may be left empty.
TspSkinPanel::TspSkinPanel(std::string skinDataName) : TspSkinControl(std::move(skinDataName)) {
    state_.OnChecked = [this] {
        if (OnChecked) OnChecked();
    };
    state_.OnChangeRollUpState = [this] {
        if (OnChangeRollUpState) OnChangeRollUpState();
    };
}

// Clipping keeps the panel's painting off its children and siblings, and WS_EX_CONTROLPARENT lets
// dialog keyboard navigation enter the children.
bool TspSkinPanel::Create(HWND parent, int x, int y, int w, int h, std::string_view caption) {
    return CreateSkinned(L"TspSkinPanel", caption, WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, x,
                         y, w, h, parent);
}

// The caption band changes where children go, so a relayout follows the repaint.
void TspSkinPanel::SetCaptionMode(bool on) {
    captionMode_ = on;
    Repaint();
    AlignChildren();
}

// The record is loaded first so Skinned() reflects the current skin; a visible relayout is needed
// only when the built-in caption is showing.
void TspSkinPanel::SetDefaultCaptionHeight(int height) {
    defaultCaptionHeight_ = height;
    skin_.LoadSkinRecord();
    if (!skin_.Skinned() && captionMode_) {
        Repaint();
        AlignChildren();
    }
}

void TspSkinPanel::SetDefaultAlignment(TextAlignment alignment) {
    defaultAlignment_ = alignment;
    Repaint();
}

void TspSkinPanel::SetGlyph(Image24 strip, int numGlyphs) {
    glyph_ = std::move(strip);
    // Only one or two frames are supported: 0 becomes 1 and 5 becomes 2.
    numGlyphs_ = std::clamp(numGlyphs, 1, 2);
    Repaint();
}

void TspSkinPanel::SetSpacing(int spacing) {
    spacing_ = spacing;
    Repaint();
}

// Does nothing before the window exists. A RealHeight other than -1 means the panel is rolled up,
// so the state recomputes for the new record; otherwise the children are realigned.
void TspSkinPanel::ApplySkinChange() {
    TspSkinControl::ApplySkinChange();
    if (!hwnd()) return;
    if (state_.RealHeight() != -1) {
        state_.SkinChanged();  // the band of the new record
    } else {
        AlignChildren();
    }
}

// PanelHost callback giving the rolled-up height for a given full height; the skin is then
// refitted to the window's current size.
int TspSkinPanel::RolledUpHeight(int fullHeight) {
    skin_.LoadSkinRecord();
    const int height = PanelRolledUpHeight(skin_, {Width(), fullHeight}, defaultCaptionHeight_);
    if (skin_.Skinned()) skin_.FitSkinSize(Width(), Height());
    return height;
}

// Lists direct children in Z order and keeps those with the WS_VISIBLE style bit, whatever the
// panel's own visibility. Each HWND is passed as an opaque Child.
std::vector<PanelHost::Child> TspSkinPanel::VisibleChildren() {
    std::vector<Child> children;
    for (HWND child = GetWindow(hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) children.push_back(reinterpret_cast<Child>(child));
    }
    return children;
}

void TspSkinPanel::SetChildVisible(Child child, bool visible) {
    const HWND window = reinterpret_cast<HWND>(child);
    // A child destroyed since it was listed is skipped; SW_SHOWNA shows it without activating it.
    if (IsWindow(window)) ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
}

// Every direct child is affected, hidden ones included.
void TspSkinPanel::EnableChildren(bool enabled) {
    for (HWND child = GetWindow(hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        EnableWindow(child, enabled);
    }
}

PanelCaptionSwitches TspSkinPanel::Switches() const {
    // Positional: checked mode, checked, roll-up mode, roll-up state.
    return {state_.CheckedMode(), state_.Checked(), state_.RollUpMode(), state_.RollUpState()};
}

Rect TspSkinPanel::SkinCaptionRect() {
    const auto* record = skin_.RecordAs<TspDataSkinPanelControl>();
    // An empty rectangle when the record is not a panel record, which makes PaintSkinImage skip
    // the caption.
    return record ? PanelSkinCaptionRect(skin_, record->CaptionRect) : Rect{};
}

Rect TspSkinPanel::ClientRectForChildren() {
    // Loading and fitting come first so PanelClientRect reads geometry for the current skin and
    // size.
    skin_.LoadSkinRecord();
    if (skin_.Skinned()) skin_.FitSkinSize(Width(), Height());
    const auto* record = skin_.RecordAs<TspDataSkinPanelControl>();
    // The background flag is set only for an in-range picture index, the same test PaintSkinImage
    // uses to tile a background.
    const bool background = record && record->BGPictureIndex >= 0 &&
                            record->BGPictureIndex < int(skin_.SkinData->ActivePictures.size());
    return PanelClientRect(skin_, {Width(), Height()}, BorderStyle, captionMode_, defaultCaptionHeight_,
                           background);
}

int TspSkinPanel::CaptionBlockWidth(int textWidth) const {
    const std::optional<Rect> frame = GlyphFrameRect(glyph_, numGlyphs_, 1);
    // Text width plus the glyph frame and spacing when a frame exists: text 50, frame 16 wide,
    // spacing 2 gives 68.
    return textWidth + (frame ? RectWidth(*frame) + spacing_ : 0);
}

void TspSkinPanel::DrawCaptionBlock(DibSection& image, const Rect& r, int x, int textWidth, COLORREF color) {
    HDC dc = image.Dc();
    const std::string text = Text();
    const std::optional<Rect> frame = GlyphFrameRect(glyph_, numGlyphs_, 1);
    // The glyph sits at x and the text starts after it; without a glyph the text starts at x.
    const int textX = frame ? x + RectWidth(*frame) + spacing_ : x;
    if (!text.empty()) {
        const Size size = MeasureText(dc, text);
        // Vertical centring: r.top 0, height 22, text height 13 gives y = 11 - 6 = 5.
        const int y = r.top + RectHeight(r) / 2 - size.height / 2;
        // The clip to r is set inside a saved DC state and restored, so later drawing on the same
        // DC is unclipped; DT_NOCLIP leaves clipping to that region.
        const int saved = SaveDC(dc);
        IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
        DrawTextLine(dc, text, {textX, y, textX + textWidth, y + size.height}, color, DT_LEFT | DT_NOCLIP);
        RestoreDC(dc, saved);
    }
    if (frame) {
        // Pending GDI output must reach the DIB bits before they are written directly through the
        // view.
        GdiFlush();
        Image24 view = image.View();
        // The second (disabled) frame is used only when the control is disabled and the strip has
        // two frames.
        const int frameNumber = !Enabled() && numGlyphs_ == 2 ? 2 : 1;
        DrawGlyphFrame(view, x, r.top + RectHeight(r) / 2 - RectHeight(*frame) / 2, glyph_, numGlyphs_,
                       frameNumber);
    }
}

void TspSkinPanel::DrawSkinnedCaption(DibSection& image, const TspDataSkinPanelControl& record,
                                      const Rect& r) {
    // The check image depends on the current state, and its size feeds the layout.
    const Rect& checkSource = state_.Checked() ? record.CheckImageRect : record.UnCheckImageRect;
    const PanelCaptionLayout layout =
        LayoutSkinnedPanelCaption(r, Switches(), {RectWidth(checkSource), RectHeight(checkSource)});
    GdiFlush();
    Image24 view = image.View();
    if (state_.CheckedMode() && !IsEmptyRect(checkSource)) {
        // The mark is copied out of the skin picture into its own image so it can be drawn as a
        // one-frame glyph.
        Image24 mark(RectWidth(checkSource), RectHeight(checkSource));
        CopyRect(mark, {0, 0, mark.Width(), mark.Height()}, skin_.Picture(), checkSource);
        DrawGlyphFrame(view, layout.check.left, layout.check.top, mark, 1, 1);  // bottom-left colour is clear
    }
    if (state_.RollUpMode()) {
        DrawArrowMark(view, layout.arrow, PixelFromColorRef(record.FontColor), layout.arrowDirection);
    }
    HDC dc = image.Dc();
    // The record's font is selected before measuring so the width matches what DrawCaptionBlock
    // draws.
    SelectObject(dc, TextFont(record.Font));
    const std::string text = Text();
    const int textWidth = text.empty() ? 0 : MeasureText(dc, text).width;
    // The whole block, glyph included, is aligned within the text area by the record's alignment.
    const int x = AlignTextIn(layout.text, {CaptionBlockWidth(textWidth), 0}, record.Alignment).x;
    DrawCaptionBlock(image, layout.text, x, textWidth, ColorOf(record.FontColor));
}

// The first matching case wins. A valid background picture tiles the whole image and ends there,
// with no caption. A borderless panel with stretch kind 1 and no caption tiles the client part of
// the skin. Otherwise the framed skin image is copied and the caption drawn.
void TspSkinPanel::PaintSkinImage(DibSection& image) {
    const auto* record = skin_.RecordAs<TspDataSkinPanelControl>();
    Image24 view = image.View();
    const Rect whole{0, 0, image.Width(), image.Height()};
    if (record && record->BGPictureIndex >= 0 &&
        record->BGPictureIndex < int(skin_.SkinData->ActivePictures.size())) {
        const Image24& tile = skin_.SkinData->ActivePictures[record->BGPictureIndex];
        TileRect(view, whole, tile, {0, 0, tile.Width(), tile.Height()});
        return;
    }
    if (BorderStyle == TspSkinBorderStyle::bvNone && skin_.StretchKind() == 1 && !captionMode_) {
        const Rect& s = skin_.Geometry().skinRect;
        const Rect& cl = skin_.Geometry().client;
        // The client rectangle is relative to the skin rectangle: skinRect.left 10 and client.left
        // 3 give source left 13.
        TileRect(view, whole, skin_.Picture(),
                 {s.left + cl.left, s.top + cl.top, s.left + cl.right, s.top + cl.bottom});
        return;
    }
    const Image24 picture = skin_.BuildSkinImage(skin_.Geometry().skinRect);
    CopyRect(view, {0, 0, picture.Width(), picture.Height()}, picture,
             {0, 0, picture.Width(), picture.Height()});
    const Rect caption = SkinCaptionRect();
    // The caption is drawn only with a record, non-empty text and a non-empty caption rectangle.
    if (record && !Text().empty() && !IsEmptyRect(caption)) DrawSkinnedCaption(image, *record, caption);
}

// Frames the caption band twice, outer edge first. With a border it is lowered outside and raised
// inside. Without one it is a shadow outline with a highlight and face inner edge.
void TspSkinPanel::DrawDefaultCaption(DibSection& image) {
    HDC dc = image.Dc();
    const int w = image.Width();
    const Rect band = DefaultCaptionBand(w, defaultCaptionHeight_, BorderStyle);
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), light = GetSysColor(COLOR_BTNHIGHLIGHT);
    if (BorderStyle != TspSkinBorderStyle::bvNone) {
        FrameEdges(dc, band, shadow, light);            // lowered
        FrameEdges(dc, Inset(band, 1), light, shadow);  // then raised
    } else {
        FrameEdges(dc, band, shadow, shadow);
        FrameEdges(dc, Inset(band, 1), light, GetSysColor(COLOR_BTNFACE));
    }
    const PanelCaptionLayout layout = LayoutDefaultPanelCaption(band, Switches());
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    // The check box is a shadow square, with the mark drawn 3 right and 2 down inside it only when
    // checked.
    if (state_.CheckedMode()) {
        const RECT square{layout.check.left, layout.check.top, layout.check.right, layout.check.bottom};
        win::UniqueBrush frame(CreateSolidBrush(shadow));
        FrameRect(dc, &square, frame.get());
        if (state_.Checked()) {
            GdiFlush();
            Image24 view = image.View();
            DrawCheckMark(view, layout.check.left + 3, layout.check.top + 2, PixelFromColorRef(text));
        }
    }
    if (state_.RollUpMode()) {
        GdiFlush();
        Image24 view = image.View();
        DrawArrowMark(view, layout.arrow, PixelFromColorRef(text), layout.arrowDirection);
    }
    SelectObject(dc, DefaultHFont());
    const std::string caption = Text();
    const int textWidth = caption.empty() ? 0 : MeasureText(dc, caption).width;
    const int x = DefaultPanelCaptionX(layout.text, CaptionBlockWidth(textWidth), defaultAlignment_);
    DrawCaptionBlock(image, layout.text, x, textWidth, text);
}

void TspSkinPanel::PaintDefaultImage(DibSection& image) {
    // Background, then border, then caption, so each layer paints over the one before.
    TspSkinControl::PaintDefaultImage(image);
    DrawBorder(image.Dc(), image.Width(), image.Height(), BorderStyle);
    if (captionMode_) DrawDefaultCaption(image);
}

LRESULT TspSkinPanel::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    // Reflected messages are answered here and never reach the base class.
    if (win::ReflectToControl(msg, wp, lp, result)) return result;
    switch (msg) {
        case WM_SIZE: {
            // The base class handles the resize first, so the new size is in place before children
            // are aligned.
            const LRESULT r = TspSkinControl::SubclassMessage(msg, wp, lp);
            if (state_.RealHeight() == -1) AlignChildren();  // a rolled-up panel keeps its children's places
            return r;
        }
        case WM_LBUTTONUP: {
            // Clicks count only in caption mode with a check or roll-up switch; the message still
            // goes on to the base class.
            if ((state_.RollUpMode() || state_.CheckedMode()) && captionMode_) {
                // Loaded and fitted before the hit rectangle is computed, so it matches the
                // current skin and size.
                skin_.LoadSkinRecord();
                if (skin_.Skinned()) skin_.FitSkinSize(Width(), Height());
                const auto* record = skin_.RecordAs<TspDataSkinPanelControl>();
                const Rect hit = PanelCaptionHitRect(skin_, record ? record->CaptionRect : Rect{}, Width(),
                                                     defaultCaptionHeight_);
                const RECT r{hit.left, hit.top, hit.right, hit.bottom};
                // Client coordinates read as signed values, as the GET_X/Y_LPARAM macros give.
                const POINT pt{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
                if (PtInRect(&r, pt)) state_.CaptionClick();
            }
            break;
        }
        default:
            break;
    }
    return TspSkinControl::SubclassMessage(msg, wp, lp);
}

bool TspSkinLabel::Create(HWND parent, int x, int y, int w, int h, std::string_view caption) {
    return CreateSkinned(L"TspSkinLabel", caption, 0, 0, x, y, w, h, parent);
}

// Zero for empty text or before the window exists; otherwise measured in a temporary memory DC
// with the record's font, or the default font without a record.
int TspSkinLabel::TextWidth() {
    const std::string text = Text();
    if (text.empty() || !hwnd()) return 0;
    skin_.LoadSkinRecord();
    const auto* record = skin_.RecordAs<TspDataSkinLabelControl>();
    const UniqueDc dc = win::CreateMemoryDc();
    SelectObject(dc.get(), record ? TextFont(record->Font) : DefaultHFont());
    return MeasureText(dc.get(), text).width;
}

Size TspSkinLabel::FitBounds(Size, Size requested) {
    skin_.LoadSkinRecord();
    // A skinned label whose skin does not stretch (kind 0) loses auto-size, and the flag stays off
    // afterwards.
    if (skin_.Skinned() && skin_.StretchKind() == 0) autoSize_ = false;
    const bool grow = autoSize_;
    Size size = FitLabelSize(skin_, requested, UseSkinSize, grow, grow ? TextWidth() : 0);
    // Unskinned, the width only grows, by a positive excess.
    if (!skin_.Skinned() && grow) {
        const int excess = CaptionWidthExcess(skin_, size.width, TextWidth());
        if (excess > 0) size.width += excess;
    }
    return size;
}

void TspSkinLabel::AdjustWidth() {
    if (!hwnd()) return;
    skin_.LoadSkinRecord();
    if (skin_.Skinned()) skin_.FitSkinSize(Width(), Height());
    // The excess may be negative: width 80 with excess -10 resizes to 70.
    const int excess = CaptionWidthExcess(skin_, Width(), TextWidth());
    if (excess != 0) {
        // Shrinking too: the label takes exactly its caption's width.
        const bool autoSize = autoSize_;
        // Auto-size is off only while ResizeTo runs and is then restored.
        autoSize_ = false;
        ResizeTo({Width() + excess, Height()});
        autoSize_ = autoSize;
    }
}

void TspSkinLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    // Turning auto-size on fits the width at once; turning it off leaves the current width.
    if (autoSize) AdjustWidth();
}

void TspSkinLabel::DrawCaption(DibSection& image, const Rect& r) {
    const auto* record = skin_.RecordAs<TspDataSkinLabelControl>();
    HDC dc = image.Dc();
    // A record's font colour replaces this enabled or grey system colour.
    COLORREF color = Enabled() ? GetSysColor(COLOR_BTNTEXT) : GetSysColor(COLOR_GRAYTEXT);
    if (record) {
        SelectObject(dc, TextFont(record->Font));
        color = ColorOf(record->FontColor);
    } else {
        SelectObject(dc, DefaultHFont());
    }
    const std::string text = Text();
    // The font is selected even when there is no text to draw.
    if (text.empty()) return;
    const Size size = MeasureText(dc, text);
    const Point at = AlignTextIn(r, size, Alignment);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, r.left, r.top, r.right, r.bottom);
    DrawTextLine(dc, text, {at.x, at.y, at.x + size.width, at.y + size.height}, color, DT_LEFT | DT_NOCLIP);
    RestoreDC(dc, saved);
}

void TspSkinLabel::PaintSkinImage(DibSection& image) {
    Image24 view = image.View();
    // With UseSkinSize or stretch kind 1 the whole skin image is drawn. Otherwise the middle
    // between lt.x and the right corner is tiled horizontally to the image width.
    if (UseSkinSize || skin_.StretchKind() == 1) {
        const Image24 picture = skin_.BuildSkinImage(skin_.Geometry().skinRect);
        CopyRect(view, {0, 0, picture.Width(), picture.Height()}, picture,
                 {0, 0, picture.Width(), picture.Height()});
        DrawCaption(image, skin_.Fitted().target.client);
        return;
    }
    const CustomSkinGeometry& g = skin_.Geometry();
    const Image24 strip =
        TileStripH(g.lt.x, g.SkinWidth() - g.rt.x, skin_.Picture(), g.skinRect, image.Width());
    CopyRect(view, {0, 0, image.Width(), image.Height()}, strip, {0, 0, strip.Width(), strip.Height()});
    Rect text = skin_.Fitted().target.client;
    // The text area grows by the height difference: skin height 20 and image height 30 move its
    // bottom down by 10.
    text.bottom += image.Height() - g.SkinHeight();
    DrawCaption(image, text);
}

void TspSkinLabel::PaintDefaultImage(DibSection& image) {
    TspSkinControl::PaintDefaultImage(image);
    DrawBorder(image.Dc(), image.Width(), image.Height(), BorderStyle);
    DrawCaption(image, {2, 2, image.Width() - 2, image.Height() - 2});
}

LRESULT TspSkinLabel::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_SETTEXT) {
        // The base class stores the text first, so AdjustWidth measures the new caption.
        const LRESULT result = TspSkinControl::SubclassMessage(msg, wp, lp);
        if (autoSize_) AdjustWidth();
        return result;
    }
    if (msg == WM_NCHITTEST) return HTTRANSPARENT;  // a label takes no clicks from the controls under it
    return TspSkinControl::SubclassMessage(msg, wp, lp);
}

void TspSkinStatusPanel::PaintSkinImage(DibSection& image) {
    // Unlike the label, the full skin image is used whatever the stretch kind.
    Image24 view = image.View();
    const Image24 picture = skin_.BuildSkinImage(skin_.Geometry().skinRect);
    CopyRect(view, {0, 0, picture.Width(), picture.Height()}, picture,
             {0, 0, picture.Width(), picture.Height()});
    DrawCaption(image, skin_.Fitted().target.client);
}

void TspSkinStatusPanel::PaintDefaultImage(DibSection& image) {
    TspSkinControl::PaintDefaultImage(image);
    DrawBorder(image.Dc(), image.Width(), image.Height(), BorderStyle);
    // A 3-pixel margin inside the border, where the label uses 2.
    DrawCaption(image, {3, 3, image.Width() - 3, image.Height() - 3});
}

bool TspSkinStatusBar::Create(HWND parent) {
    RECT client{};
    GetClientRect(parent, &client);
    constexpr int kDefaultHeight = 21;
    skin_.DefaultHeight = kDefaultHeight;
    // The bar spans the parent's client width at its bottom, 21 pixels high; DefaultHeight is set
    // before the window exists.
    if (!TspSkinPanel::Create(parent, 0, client.bottom - kDefaultHeight, client.right, kDefaultHeight)) {
        return false;
    }
    // On failure here the bar's own window stays created.
    if (!panel_.Create(hwnd(), 0, 0, client.right, kDefaultHeight, "")) return false;
    // The status panel is borderless; the bar draws its own border, if any.
    panel_.BorderStyle = TspSkinBorderStyle::bvNone;
    AlignChildren();
    return true;
}

AccessibleInfo TspSkinStatusBar::Describe() {
    AccessibleInfo info = TspSkinPanel::Describe();
    // Uses the panel's text only when the base class gives no name.
    if (info.name.empty()) info.name = AccessibleName(PanelText());
    return info;
}

void TspSkinStatusBar::SetSkinData(const TspSkinData* data) {
    // The panel gets the skin before the bar, and both have it before the realignment.
    panel_.SetSkinData(data);
    TspSkinPanel::SetSkinData(data);
    AlignChildren();
}

void TspSkinStatusBar::AlignChildren() {
    // Calls that come before the panel's window exists, such as from sizing during the bar's
    // creation, do nothing.
    if (!panel_.hwnd()) return;
    const Rect r = ClientRectForChildren();
    MoveWindow(panel_.hwnd(), r.left, r.top, RectWidth(r), RectHeight(r), TRUE);
}

}  // namespace vemora::skin
