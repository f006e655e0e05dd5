/*
 * Checks hint window geometry. HintSize fits a text block into the skin's [HINTWINDOW] picture and
 * grows it, with its client area and corner points, when the text is larger. PlaceHint moves a
 * proposed position back inside the given work area. HintTextOrigin centres the text block in the
 * client area. The skin section is parsed from the INI file whose path the build defines.
 */
#include "skin/hints/hint_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "skin/data/skin_ini.h"

namespace vemora::skin {
namespace {

// This program's [HINTWINDOW], with the 40 × 20 picture the build draws.
TspDataSkinHintWindow VemoraHintWindow() {
    std::ifstream file(VEMORA_SKIN_INI, std::ios::binary);
    // The whole file is read into a string, parsed once, and the hint section is loaded from it.
    const SkinIni ini(std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    TspDataSkinHintWindow hint;
    hint.LoadFromIni(ini);
    return hint;
}

TEST(HintLayout, TheSkinsHintIsAtLeastItsPictureAndGrowsAroundTheText) {
    const TspDataSkinHintWindow skin = VemoraHintWindow();
    // A 2-pixel margin on the 40 × 20 picture leaves a 36 × 16 client area.
    ASSERT_EQ(skin.ClientRect, (Rect{2, 2, 38, 18}));
    ASSERT_TRUE(skin.LeftStretch && skin.TopStretch && skin.RightStretch && skin.BottomStretch);
    ASSERT_GE(skin.MaskPictureIndex, 0);
    const struct {
        const char* text;
        int tw, th;
        int width, height;
    } cases[] = {
        {"short", 10, 8, 40, 20},
        {"exactly the client area", 36, 16, 40, 20},
        {"one line", 120, 14, 124, 20},
        {"three lines", 120, 42, 124, 46},
    };
    for (const auto& c : cases) {
        // The hint is at least the picture's size, or the text plus the 4-pixel margin. For
        // example, width 120 gives 124, and height 42 gives 46, while height 14 stays 20.
        const HintGeometry g = HintSize(c.tw, c.th, &skin, 40, 20);
        EXPECT_EQ(g.width, c.width) << c.text;
        EXPECT_EQ(g.height, c.height) << c.text;
        // Growth over the picture. The client rectangle and the right and bottom corner points
        // move by it, while rt keeps y 3 and lb keeps x 3.
        const int dw = c.width - 40, dh = c.height - 20;
        EXPECT_EQ(g.target.client, (Rect{2, 2, 38 + dw, 18 + dh})) << c.text;
        EXPECT_EQ(g.target.rb, (Point{37 + dw, 17 + dh})) << c.text;
        EXPECT_EQ(g.target.rt, (Point{37 + dw, 3})) << c.text;
        EXPECT_EQ(g.target.lb, (Point{3, 17 + dh})) << c.text;
        // The source rectangle in the picture never moves.
        EXPECT_EQ(g.source.client, skin.ClientRect) << c.text;
    }
}

TEST(HintLayout, WithoutAPictureTheTextGetsATwoPixelMargin) {
    const TspDataSkinHintWindow skin = VemoraHintWindow();
    // Both no skin and a skin with a 0 × 0 picture give the text plus 2 pixels on each side: 54 ×
    // 32.
    for (const TspDataSkinHintWindow* s : {static_cast<const TspDataSkinHintWindow*>(nullptr), &skin}) {
        const HintGeometry g = HintSize(50, 28, s, 0, 0);
        EXPECT_EQ(g.width, 54);
        EXPECT_EQ(g.height, 32);
        EXPECT_EQ(g.target.client, (Rect{2, 2, 52, 30}));
    }
}

TEST(HintLayout, PlacementStaysOnTheScreen) {
    const struct {
        const char* name;
        Point proposed;
        Point placed;
    } cases[] = {
        {"room everywhere", {100, 100}, {100, 100}},
        {"just fits", {900, 700}, {900, 700}},
        {"right edge: left of the cursor by width + 2", {950, 100}, {950 - 126, 100}},
        {"bottom edge: above by height + 2", {100, 750}, {100, 750 - 22}},
        {"the corner", {1000, 760}, {1000 - 126, 760 - 22}},
    };
    // The hint is 124 × 20. "Just fits" ends exactly at 1024 and 720. Past the right edge (950 +
    // 124 > 1024), it moves to 950 - 126. Past the bottom (770 > 768), it moves to 750 - 22.
    for (const auto& c : cases)
        EXPECT_EQ(PlaceHint(c.proposed, 124, 20, {0, 0, 1024, 768}), c.placed) << c.name;
}

// The work area of the monitor under the pointer, wherever it lies beside the primary one
// (1920 × 1080 with a 40-pixel taskbar): a hint flips only at that monitor's own edges.
TEST(HintLayout, PlacementOnAMonitorBesideThePrimary) {
    // The work areas lie at negative or offset coordinates, so each flip is measured against the
    // area's own edges. For example, 3076 + 124 = 3200 fits the right monitor exactly.
    const Rect left{-1280, 0, 0, 984}, right{1920, 0, 3200, 1024}, above{0, -1080, 1920, -40};
    const struct {
        const char* name;
        Rect area;
        Point proposed;
        Point placed;
    } cases[] = {
        {"left monitor, room", left, {-1000, 500}, {-1000, 500}},
        {"left monitor, its right edge", left, {-50, 500}, {-50 - 126, 500}},
        {"left monitor, above its taskbar", left, {-1000, 970}, {-1000, 970 - 22}},
        {"right monitor, room", right, {2500, 500}, {2500, 500}},
        {"right monitor, just fits", right, {3076, 1004}, {3076, 1004}},
        {"right monitor, its right edge", right, {3100, 500}, {3100 - 126, 500}},
        {"right monitor, its bottom", right, {2500, 1010}, {2500, 1010 - 22}},
        {"above, room", above, {900, -600}, {900, -600}},
        {"above, its bottom edge", above, {900, -50}, {900, -50 - 22}},
        {"above, the corner", above, {1900, -45}, {1900 - 126, -45 - 22}},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceHint(c.proposed, 124, 20, c.area), c.placed) << c.name;
}

TEST(HintLayout, TheTextBlockIsCentredInTheClientArea) {
    // Leftover space is halved, rounding halves up. In the second case, (36 - 11 + 1) / 2 = 13 and
    // (16 - 9 + 1) / 2 = 4, giving (15, 6) after the offset of 2.
    EXPECT_EQ(HintTextOrigin({2, 2, 126, 18}, 120, 14), (Point{4, 3}));
    EXPECT_EQ(HintTextOrigin({2, 2, 38, 18}, 11, 9), (Point{15, 6}));
}

}  // namespace
}  // namespace vemora::skin
