// The skinned page control's geometry apart from Windows: the tab row's height, each tab's
// picture, the frame around the pages, the page background tile, the display rectangle the
// pages get inside the frame, and when the tabs need scroll arrows.
#pragma once

#include <vector>

#include "skin/controls/custom_control.h"
#include "skin/data/skin_controls.h"
#include "skin/draw/geometry.h"
#include "skin/draw/image.h"

namespace vemora::skin {

enum class TabPosition { tpTop, tpBottom, tpLeft, tpRight };

// The tab row's height: TabHeight when > 0, else the record's tab height, else the default.
int TabItemHeight(const TspDataSkinTabControl* record, int tabHeight, int defaultItemHeight);

// The record's tab rectangle for a state, with its fallbacks.
Rect TabSourceRect(const TspDataSkinTabControl& record, bool mouseOver, bool selected, bool focused);
SkinColor TabFontColor(const TspDataSkinTabControl& record, bool mouseOver, bool selected, bool focused);

// A tab `width` wide: fixed ends of the record's offsets, the middle tiled; stretched to
// tabHeight when that is > 0.
Image24 BuildTabImage(const TspDataSkinTabControl& record, const Image24& picture, const Rect& source,
                      int width, int tabHeight);

// The frame around the pages drawn into `frame` of the target (the inside is left alone), and
// the tab band beside it tiled with the record's band picture.
void DrawPageFrame(Image24& target, const Rect& frame, const TspDataSkinTabControl& record,
                   const Image24& picture);
void DrawTabBand(Image24& target, const Rect& frame, TabPosition position,
                 const TspDataSkinTabControl& record, const Image24& picture);

// The frame rectangle around a page display rectangle.
Rect PageFrameRect(const Rect& display, const TspDataSkinTabControl& record);

// The part of the picture a page tiles over its background (the frame's inside).
Rect PageTileRect(const TspDataSkinTabControl& record);

// The display rectangle after the platform's own answer `adjusted`, for a client of size cw × ch.
Rect AdjustDisplayRect(const Rect& adjusted, int cw, int ch, TabPosition position,
                       const TspDataSkinTabControl* record);

// The platform's tab rectangle moved flush onto the frame: 2 pixels toward the side the tabs
// are on, and 2 pixels left for a single row across the top or bottom (button-style tabs are
// left alone by the caller).
Rect AdjustTabRect(const Rect& tab, TabPosition position, bool singleLine);

bool IsVerticalTab(TabPosition position);

// A tab is built as a horizontal face — as long as the tab and as thick as the row — whose
// bottom edge meets the frame; then it is turned for its side: flipped top to bottom for the
// bottom (before its caption is drawn), a quarter turn counter-clockwise for the left (the
// caption reads upward), clockwise for the right.
Size TabFaceSize(TabPosition position, const Rect& tab);
Image24 FlipTabFace(const Image24& face);
Image24 TurnTabFace(const Image24& face, TabPosition position);  // the quarter turns; else a copy
// Where the caption goes on the face: the part the tab's own rectangle covers. A face built
// taller than the row reaches past it into the frame.
Rect TabCaptionRectOnFace(TabPosition position, Size face, int rowThickness);
// Where the turned face is drawn: its frame-side edge on the tab's frame-side edge, so a
// taller selected tab overlaps the frame on every side.
Point TabFaceOrigin(TabPosition position, const Rect& tab, Size turned);

// How many visible tabs lie beyond the right limit or at or left of 0; 0 means no arrows.
int TabsOutOfView(const std::vector<Rect>& tabs, int controlWidth, int upDownWidth);

}  // namespace vemora::skin
