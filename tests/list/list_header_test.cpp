/*
 * Checks the header-item geometry of the list: the content rectangle inside an item, the box and
 * triangle of the sort arrow, and where LayOutHeaderItem puts text, arrow and image in each
 * display mode. Rectangles read as left, top, right, bottom. Each layout case is traced from one
 * 100-wide item and a 30-wide text, so every expected coordinate follows from the inset and the
 * box sizes shown in the first test.
 */
#include "list/list_header.h"

#include <gtest/gtest.h>

namespace vemora::list {
namespace {

using Mode = HeaderSortDisplayMode;
using Triangle = std::array<ListPoint, 3>;

// The content is the item inset by 6 on each side and 2 at top and bottom (100..200 becomes
// 106..194). The arrow box starts at the content's left edge, 12 wide and 11 high (106..118,
// 5..16).
TEST(HeaderGeometry, ContentRectAndArrowBox) {
    const ListRect item{100, 0, 200, 24};
    EXPECT_EQ(HeaderContentRect(item), (ListRect{106, 2, 194, 22}));
    EXPECT_EQ(ArrowBox(HeaderContentRect(item)), (ListRect{106, 5, 118, 16}));
}

TEST(HeaderGeometry, TrianglePointsUpAscendingAndDownDescending) {
    // Ascending puts the 15-wide base at the bottom (y 15) and the apex at the top (y 8), centred
    // at x 113. Descending swaps the two rows.
    const ListRect box{106, 5, 118, 16};  // 11 high: a triangle 8 high and 15 wide
    EXPECT_EQ(SortTriangle(box, SortDirection::kAscending, 100),
              (Triangle{{{106, 15}, {120, 15}, {113, 8}}}));
    EXPECT_EQ(SortTriangle(box, SortDirection::kDescending, 100),
              (Triangle{{{106, 8}, {120, 8}, {113, 15}}}));
    // Only a column wider than twice the box shows one.
    EXPECT_FALSE(SortTriangle(box, SortDirection::kAscending, 24));
    // The last argument is the column width: the box is 12 wide, so 24 gives no triangle and 25
    // does.
    EXPECT_TRUE(SortTriangle(box, SortDirection::kAscending, 25));
}

// Text 30 wide. Left align moves the text start past the box plus a 5 gap (106+12+5 = 123). Right
// align puts the box at 194-5-12 = 177 and ends the text at 172. Right of text puts the arrow at
// 106+30+5 = 141. Centred trims 17 from both sides of the text. A column that is not sorted keeps
// the whole content and gets no arrow.
TEST(HeaderGeometry, LayoutPerDisplayMode) {
    const ListRect item{100, 0, 200, 24};  // content {106, 2, 194, 22}
    const Triangle atLeft{{{106, 15}, {120, 15}, {113, 8}}};
    const Triangle atRight{{{177, 15}, {191, 15}, {184, 8}}};  // box {177, 5, 189, 16}
    const struct {
        const char* what;
        Mode mode;
        ColumnAlignment alignment;
        bool sortColumn;
        ListRect text;
        std::optional<Triangle> arrow;
    } kCases[] = {
        {"none", Mode::hsdmNone, ColumnAlignment::kLeft, true, {106, 2, 194, 22}, {}},
        {"left align", Mode::hsdmLeftAlign, ColumnAlignment::kLeft, true, {123, 2, 194, 22}, atLeft},
        {"left align, other column",
         Mode::hsdmLeftAlign,
         ColumnAlignment::kLeft,
         false,
         {106, 2, 194, 22},
         {}},
        {"right of a left-aligned text (30 wide)",
         Mode::hsdmRightOfText,
         ColumnAlignment::kLeft,
         true,
         {106, 2, 194, 22},
         Triangle{{{141, 15}, {155, 15}, {148, 8}}}},
        {"right of text, right-aligned",
         Mode::hsdmRightOfText,
         ColumnAlignment::kRight,
         true,
         {106, 2, 172, 22},
         atRight},
        {"right of text, centred",
         Mode::hsdmRightOfText,
         ColumnAlignment::kCenter,
         true,
         {123, 2, 177, 22},
         atRight},
        {"right of text, other column",
         Mode::hsdmRightOfText,
         ColumnAlignment::kRight,
         false,
         {106, 2, 194, 22},
         {}},
        {"right align", Mode::hsdmRightAlign, ColumnAlignment::kLeft, true, {106, 2, 172, 22}, atRight},
        {"right align, other column",
         Mode::hsdmRightAlign,
         ColumnAlignment::kLeft,
         false,
         {106, 2, 194, 22},
         {}},
    };
    for (const auto& c : kCases) {
        HeaderItemInput in;
        in.item = item;
        in.mode = c.mode;
        in.alignment = c.alignment;
        in.sortColumn = c.sortColumn;
        in.textWidth = 30;
        const HeaderItemLayout layout = LayOutHeaderItem(in);
        EXPECT_EQ(layout.text, c.text) << c.what;
        EXPECT_EQ(layout.arrow, c.arrow) << c.what;
        // No case sets an image, so none is ever placed.
        EXPECT_FALSE(layout.image) << c.what;
    }
}

TEST(HeaderGeometry, NarrowColumnsAndImages) {
    HeaderItemInput in;
    in.sortColumn = true;
    for (const Mode mode : {Mode::hsdmLeftAlign, Mode::hsdmRightOfText, Mode::hsdmRightAlign}) {
        in.mode = mode;
        // An 18-wide column is too narrow for the arrow in every mode, while a 40-wide one has
        // room.
        in.item = {0, 0, 18, 24};  // the event list's image column
        EXPECT_FALSE(LayOutHeaderItem(in).arrow) << static_cast<int>(mode);
        in.item = {0, 0, 40, 24};
        EXPECT_TRUE(LayOutHeaderItem(in).arrow) << static_cast<int>(mode);
    }

    // The image sits where the text would start; the text moves past it, the arrow past both.
    in.mode = Mode::hsdmRightOfText;
    in.item = {100, 0, 200, 24};
    in.imageWidth = 16;
    in.textWidth = 30;
    const HeaderItemLayout layout = LayOutHeaderItem(in);
    EXPECT_EQ(layout.image, (ListPoint{106, 2}));
    EXPECT_EQ(layout.text.left, 126);
    ASSERT_TRUE(layout.arrow);
    // Image at the content's top-left corner (106, 2). Text starts at 106+16+4 = 126, and the
    // arrow 5 past the text's end: 126+30+5 = 161.
    EXPECT_EQ((*layout.arrow)[0].x, 106 + 16 + 4 + 30 + 5);
}

}  // namespace
}  // namespace vemora::list
