// The wheel over the picker's tree: lines or pages by the user's setting, partial notches kept.
#include <gtest/gtest.h>

#include "shell/wheel_scroll.h"

namespace vemora::shell {
namespace {

// One notch is 120 units, and its sign gives the direction, with up positive. Lines are notches
// times the setting, so -120 with 3 gives -3. kWheelPageScroll, or a setting of at least the
// visible line count, turns each notch into a page; a visible count of 0 keeps lines. What is less
// than a notch stays in delta, so 180 gives one page and leaves 60.
TEST(WheelScrollTest, NotchesBecomeLinesOrPages) {
    const struct {
        const char* name;
        int delta;
        unsigned setting;
        int visible;
        int lines, pages, left;
    } cases[] = {
        {"one notch down, 3 lines", -120, 3, 20, -3, 0, 0},
        {"two notches up", 240, 3, 20, 6, 0, 0},
        {"a screen per notch", -120, kWheelPageScroll, 20, 0, -1, 0},
        {"a screen per notch, up twice", 240, kWheelPageScroll, 20, 0, 2, 0},
        {"more lines than the view shows", -120, 25, 20, 0, -1, 0},
        {"as many lines as the view shows", 120, 20, 20, 0, 1, 0},
        {"a view too small to count", -120, 3, 0, -3, 0, 0},
        {"half a notch waits", -60, 3, 20, 0, 0, -60},
        {"a notch and a half", 180, kWheelPageScroll, 20, 0, 1, 60},
        {"scrolling switched off", -360, 0, 20, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copied because TakeWheelScroll takes delta by reference and leaves the unused part in
        // it.
        int delta = c.delta;
        const WheelScroll s = TakeWheelScroll(delta, c.setting, c.visible);
        EXPECT_EQ(s.lines, c.lines);
        EXPECT_EQ(s.pages, c.pages);
        EXPECT_EQ(delta, c.left);
    }
}

}  // namespace
}  // namespace vemora::shell
