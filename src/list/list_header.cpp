/*
 * Places a header item's text, image and sort arrow from its rectangle, display mode and
 * alignment. LayOutHeaderItem starts from the content rectangle and places the arrow box by mode,
 * narrowing the text to clear it. It then moves the text past any image and builds the triangle
 * last, which may still come out as none.
 */
#include "list/list_header.h"

#include <algorithm>

namespace vemora::list {

ListRect HeaderContentRect(const ListRect& item) {
    return {item.left + 2 + 4, item.top + 2, item.right - 2 - 4, item.bottom - 2};
}

ListRect ArrowBox(const ListRect& content) {
    // For content from top 2 to bottom 18: s = 9, top = (20 - 9) / 2 - 1 = 4, giving a box 10 wide
    // from 4 to 13.
    const int s = (content.top + content.bottom) / 2 - 1;
    const int top = (content.top + content.bottom - s) / 2 - 1;
    return {content.left, top, content.left + s + 1, top + s};
}

std::optional<std::array<ListPoint, 3>> SortTriangle(const ListRect& box, SortDirection direction,
                                                     int columnWidth) {
    // A column at most twice the box's width gets no arrow.
    if (2 * box.Width() >= columnWidth) return std::nullopt;
    // The triangle is three quarters of the box's height, set on its bottom: a box 9 high gives h
    // = 6, width 11, apex at left + 5.
    const int h = box.Height() * 3 / 4;
    if (h <= 0) return std::nullopt;
    const int top = box.bottom - h;
    const int left = box.left;
    const int right = left + 2 * h - 2;  // width 2h - 1, both ends included
    const int apexX = left + h - 1;
    if (direction == SortDirection::kAscending) {
        // Ascending puts the base on the lowest row and the apex on top; descending mirrors this.
        return std::array<ListPoint, 3>{{{left, top + h - 1}, {right, top + h - 1}, {apexX, top}}};
    }
    return std::array<ListPoint, 3>{{{left, top}, {right, top}, {apexX, top + h - 1}}};
}

namespace {

ListRect MovedRightTo(const ListRect& box, int right) {
    return {right - box.Width(), box.top, right, box.bottom};
}

}  // namespace

HeaderItemLayout LayOutHeaderItem(const HeaderItemInput& in) {
    const ListRect content = HeaderContentRect(in.item);
    const int columnWidth = in.item.Width();
    HeaderItemLayout out;
    out.text = content;
    ListRect box = ArrowBox(content);
    bool showArrow = false;

    switch (in.mode) {
        case HeaderSortDisplayMode::hsdmNone:
            break;
        case HeaderSortDisplayMode::hsdmLeftAlign:
            // The arrow stays at the content's left and is shown only in columns wider than 15;
            // the text then starts 5 after the box.
            if (in.sortColumn && columnWidth > 15) {
                showArrow = true;
                out.text.left = box.right + 5;
            }
            break;
        case HeaderSortDisplayMode::hsdmRightOfText:
            if (!in.sortColumn) break;
            showArrow = true;
            if (in.alignment == ColumnAlignment::kLeft) {
                // The text ends after the image, its 4-pixel gap and the caption width cut to the
                // content width; the box follows 5 beyond.
                const int textEnd = out.text.left + in.imageWidth + (in.imageWidth ? 4 : 0) +
                                    std::min(in.textWidth, std::max(0, content.Width()));
                box = {textEnd + 5, box.top, textEnd + 5 + box.Width(), box.bottom};
            } else {
                box = MovedRightTo(box, content.right - 5);
                if (in.alignment == ColumnAlignment::kRight) {
                    out.text.right = box.left - 5;
                } else {
                    // Centred text loses the same width on both sides, so it stays centred.
                    out.text.left += box.Width() + 5;
                    out.text.right -= box.Width() + 5;
                }
            }
            break;
        case HeaderSortDisplayMode::hsdmRightAlign:
            // The box moves even for an unsorted column, but it is drawn only when showArrow is
            // set.
            box = MovedRightTo(box, content.right - 5);
            if (in.sortColumn) {
                showArrow = true;
                out.text.right = box.left - 5;
            }
            break;
    }
    // The image goes at the text's left after the arrow has moved it, so in left-align mode the
    // image follows the arrow.
    if (in.imageWidth > 0) {
        out.image = ListPoint{out.text.left, content.top};
        out.text.left += in.imageWidth + 4;
    }
    // A wanted arrow may still be none when the column is too narrow.
    if (showArrow) out.arrow = SortTriangle(box, in.direction, columnWidth);
    return out;
}

}  // namespace vemora::list
