/*
 * Free, stateless geometry and drawing helpers for a skinned tab control, all working from the
 * record's SkinRect, ClientRect and corner points. They pick each tab's source rectangle and font
 * colour by state and build tab images at a given width and height. They draw the page frame and
 * the band behind the tabs, adjust the display and tab rectangles, turn tab faces for side
 * positions, and count tabs that fall out of view.
 */
#include "skin/controls/page_geometry.h"

#include "skin/draw/copy_rect.h"
#include "skin/draw/effects.h"
#include "skin/draw/nine_area.h"

namespace vemora::skin {

int TabItemHeight(const TspDataSkinTabControl* record, int tabHeight, int defaultItemHeight) {
    // An explicit tab height wins. Otherwise the record's TabRect height applies, or the default
    // when there is no record.
    if (tabHeight > 0) return tabHeight;
    return record ? RectHeight(record->TabRect) : defaultItemHeight;
}

namespace {
Rect ActiveRect(const TspDataSkinTabControl& r) {
    // An empty active rect falls back to TabRect, and an empty focus rect falls back to the active
    // one. A record with only TabRect therefore draws every state from it.
    return IsEmptyRect(r.ActiveTabRect) ? r.TabRect : r.ActiveTabRect;
}
Rect FocusRect(const TspDataSkinTabControl& r) {
    return IsEmptyRect(r.FocusTabRect) ? ActiveRect(r) : r.FocusTabRect;
}
}  // namespace

Rect TabSourceRect(const TspDataSkinTabControl& r, bool mouseOver, bool selected, bool focused) {
    // Checks run in order: hover on an unselected tab (when the record has a hover rect), then
    // selected and focused, then unselected, then selected. A selected tab never uses the hover
    // picture.
    if (mouseOver && !selected && !IsEmptyRect(r.MouseInTabRect)) return r.MouseInTabRect;
    if (selected && focused) return FocusRect(r);
    if (!selected) return r.TabRect;
    return ActiveRect(r);
}

SkinColor TabFontColor(const TspDataSkinTabControl& r, bool mouseOver, bool selected, bool focused) {
    // Follows the same order but has no empty-rect fallback, so the hover colour applies even when
    // the record has no hover rect.
    if (mouseOver && !selected) return r.MouseInFontColor;
    if (selected && focused) return r.FocusFontColor;
    if (!selected) return r.FontColor;
    return r.ActiveFontColor;
}

Image24 BuildTabImage(const TspDataSkinTabControl& record, const Image24& picture, const Rect& source,
                      int width, int tabHeight) {
    // The strip is tiled across the width, keeping its end offsets. With a tab height it is then
    // stretched by that height times source over TabRect height, so 30 × 24 / 20 gives 36;
    // std::max keeps an empty TabRect from dividing by zero.
    Image24 tab = TileStripH(record.TabLeftOffset, record.TabRightOffset, picture, source, width);
    if (tabHeight <= 0 || tab.IsEmpty()) return tab;
    const int height = tabHeight * RectHeight(source) / std::max(1, RectHeight(record.TabRect));
    Image24 stretched(width, height);
    CopyRect(stretched, {0, 0, width, height}, tab, {0, 0, tab.Width(), tab.Height()});
    return stretched;
}

Rect PageFrameRect(const Rect& d, const TspDataSkinTabControl& r) {
    const int w = RectWidth(r.SkinRect), h = RectHeight(r.SkinRect);
    const Rect& cl = r.ClientRect;
    // Grows the display rect by the record's border thicknesses. For a SkinRect 200 × 150 with
    // ClientRect {4, 20, 196, 146}, that is 4 left, 20 top, 4 right and 4 bottom.
    return {d.left - cl.left, d.top - cl.top, d.right + (w - cl.right), d.bottom + (h - cl.bottom)};
}

void DrawPageFrame(Image24& target, const Rect& f, const TspDataSkinTabControl& r, const Image24& picture) {
    const int w = RectWidth(r.SkinRect), h = RectHeight(r.SkinRect);
    const int sx = r.SkinRect.left, sy = r.SkinRect.top;
    const Rect& cl = r.ClientRect;
    const Point lt = r.LeftTopPoint, rt = r.RightTopPoint, lb = r.LeftBottomPoint, rb = r.RightBottomPoint;
    // dW and dH move the right and bottom corner points. Edge strips are tiled between the corner
    // points, and the four corners are copied at their own size.
    const int dW = RectWidth(f) - w, dH = RectHeight(f) - h;
    const Point nrt{rt.x + dW, rt.y}, nlb{lb.x, lb.y + dH}, nrb{rb.x + dW, rb.y + dH};
    const auto src = [&](int l, int t, int rr, int b) { return Rect{sx + l, sy + t, sx + rr, sy + b}; };
    const auto dst = [&](int l, int t, int rr, int b) {
        return Rect{f.left + l, f.top + t, f.left + rr, f.top + b};
    };
    TileRectH(target, dst(lt.x, 0, nrt.x, cl.top), picture, src(lt.x, 0, rt.x, cl.top));
    TileRectH(target, dst(lb.x, RectHeight(f) - (h - cl.bottom), nrb.x, RectHeight(f)), picture,
              src(lb.x, cl.bottom, rb.x, h));
    TileRectV(target, dst(0, lt.y, cl.left, nlb.y), picture, src(0, lt.y, cl.left, lb.y));
    TileRectV(target, dst(RectWidth(f) - (w - cl.right), rt.y, RectWidth(f), nrb.y), picture,
              src(cl.right, rt.y, w, rb.y));
    CopyRect(target, dst(0, 0, lt.x, lt.y), picture, src(0, 0, lt.x, lt.y));
    CopyRect(target, dst(nrt.x, 0, nrt.x + (w - rt.x), rt.y), picture, src(rt.x, 0, w, rt.y));
    CopyRect(target, dst(0, nlb.y, lb.x, nlb.y + (h - lb.y)), picture, src(0, lb.y, lb.x, h));
    CopyRect(target, dst(nrb.x, nrb.y, nrb.x + (w - rb.x), nrb.y + (h - rb.y)), picture,
             src(rb.x, rb.y, w, h));
}

void DrawTabBand(Image24& target, const Rect& f, TabPosition position, const TspDataSkinTabControl& r,
                 const Image24& picture) {
    // The band is the whole target on the side of the frame facing the tabs. It is drawn only when
    // the record has a tab background rect.
    if (IsEmptyRect(r.TabsBGRect)) return;
    Rect band{0, 0, target.Width(), target.Height()};
    switch (position) {
        case TabPosition::tpTop:
            band.bottom = f.top;
            break;
        case TabPosition::tpBottom:
            band.top = f.bottom;
            break;
        case TabPosition::tpLeft:
            band.right = f.left;
            break;
        case TabPosition::tpRight:
            band.left = f.right;
            break;
    }
    TileRect(target, band, picture, r.TabsBGRect);
}

Rect PageTileRect(const TspDataSkinTabControl& r) {
    const Rect& s = r.SkinRect;
    const Rect& cl = r.ClientRect;
    // The record's client rect, moved into picture coordinates.
    return {s.left + cl.left, s.top + cl.top, s.left + cl.right, s.top + cl.bottom};
}

Rect AdjustDisplayRect(const Rect& adj, int cw, int ch, TabPosition position,
                       const TspDataSkinTabControl* r) {
    Rect d = adj;
    // Without a record fixed offsets apply; with one, the insets come from the border thicknesses
    // a, b, c and e. For tpTop with a 4, b 20, c 4, e 4, cw 300, ch 200 and adj.top 30, the result
    // is {4, 44, 296, 196}.
    if (!r) {
        switch (position) {
            case TabPosition::tpTop:
                return {1, adj.top - 5, cw - 1, ch - 1};
            case TabPosition::tpBottom:
                return {1, 1, cw - 1, adj.bottom + 3};
            case TabPosition::tpLeft:
                return {adj.left - 3, adj.top - 5, cw - 1, ch - 1};
            case TabPosition::tpRight:
                return {adj.left - 3, adj.top - 5, adj.right + 3, ch - 1};
        }
        return d;
    }
    const int a = r->ClientRect.left, b = r->ClientRect.top;
    const int c = RectWidth(r->SkinRect) - r->ClientRect.right;
    const int e = RectHeight(r->SkinRect) - r->ClientRect.bottom;
    switch (position) {
        case TabPosition::tpTop:
            return {a, adj.top + (b - 6), cw - c, ch - e};
        case TabPosition::tpBottom:
            return {a, adj.top + (b - 4), cw - c, adj.bottom + (4 - e)};
        case TabPosition::tpLeft:
            return {adj.left + (a - 4), adj.top + (b - 4), cw - c, ch - e};
        case TabPosition::tpRight:
            return {a, adj.top + (b - 4), adj.right + (4 - c), ch - e};
    }
    return d;
}

Rect AdjustTabRect(const Rect& tab, TabPosition position, bool singleLine) {
    int dx = 0, dy = 0;
    switch (position) {
        case TabPosition::tpTop:
            // Tabs shift 2 pixels outward from the page, and a single-line row on the top or
            // bottom also shifts 2 left.
            dy = -2, dx = singleLine ? -2 : 0;
            break;
        case TabPosition::tpBottom:
            dy = 2, dx = singleLine ? -2 : 0;
            break;
        case TabPosition::tpLeft:
            dx = -2;
            break;
        case TabPosition::tpRight:
            dx = 2;
            break;
    }
    return {tab.left + dx, tab.top + dy, tab.right + dx, tab.bottom + dy};
}

bool IsVerticalTab(TabPosition position) {
    return position == TabPosition::tpLeft || position == TabPosition::tpRight;
}

Size TabFaceSize(TabPosition position, const Rect& tab) {
    // Side tabs have their face built lying flat, with width and height swapped, and are turned
    // afterward.
    if (IsVerticalTab(position)) return {RectHeight(tab), RectWidth(tab)};
    return {RectWidth(tab), RectHeight(tab)};
}

Image24 FlipTabFace(const Image24& face) {
    Image24 flipped(face.Width(), face.Height());
    FlipVertical(face, flipped);
    return flipped;
}

Image24 TurnTabFace(const Image24& face, TabPosition position) {
    // Left-side faces turn left and right-side faces turn right. Horizontal faces are returned
    // unchanged.
    if (!IsVerticalTab(position)) return face;
    Image24 turned(face.Height(), face.Width());
    if (position == TabPosition::tpLeft) {
        RotateLeft(face, turned);
    } else {
        RotateRight(face, turned);
    }
    return turned;
}

Rect TabCaptionRectOnFace(TabPosition position, Size face, int rowThickness) {
    // Only bottom tabs carry their caption band at the face's bottom. Every other position uses
    // the top.
    if (position == TabPosition::tpBottom) return {0, face.height - rowThickness, face.width, face.height};
    return {0, 0, face.width, rowThickness};
}

Point TabFaceOrigin(TabPosition position, const Rect& tab, Size turned) {
    switch (position) {
        case TabPosition::tpBottom:
            // The turned face is aligned to the tab's bottom or right edge for those positions,
            // and to the top-left otherwise.
            return {tab.left, tab.bottom - turned.height};
        case TabPosition::tpRight:
            return {tab.right - turned.width, tab.top};
        default:
            return {tab.left, tab.top};
    }
}

int TabsOutOfView(const std::vector<Rect>& tabs, int controlWidth, int upDownWidth) {
    // The limit is the control width less the up-down width less 3. A tab past it, or ending at or
    // left of 0, counts. For width 300, up-down 40 and tab right edges 100, 200, 260 and 320, the
    // limit is 257 and the count is 2.
    const int limit = controlWidth - upDownWidth - 3;
    int n = 0;
    for (const Rect& tab : tabs) {
        if (tab.right > limit || tab.right <= 0) ++n;
    }
    return n;
}

}  // namespace vemora::skin
