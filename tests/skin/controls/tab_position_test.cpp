// The page control with its tabs on each side: the pages' display rectangle, the tab
// rectangles moved onto the frame, and each tab's face turned so its frame edge meets the frame.
#include <gtest/gtest.h>

#include "skin/controls/page_geometry.h"
#include "vemora_skin_fixture.h"

namespace vemora::skin {
namespace {

const TspDataSkinTabControl& TabRecord() {
    const TspSkinData& skin = test::VemoraSkin();
    return dynamic_cast<const TspDataSkinTabControl&>(*skin.SkinControls[skin.IndexOfControl("tab")]);
}

TEST(TabPositions, ThePagesSitInsideTheFrameWhereverTheTabsAre) {
    // The platform's own answers for a 569 × 122 control with an 18-pixel row on each side.
    const struct {
        TabPosition position;
        Rect platform;
        Rect skinned, builtIn;
    } cases[] = {
        {TabPosition::tpTop, {4, 24, 565, 118}, {2, 20, 567, 120}, {1, 19, 568, 121}},
        {TabPosition::tpBottom, {4, 4, 565, 98}, {2, 2, 567, 100}, {1, 1, 568, 101}},
        {TabPosition::tpLeft, {24, 4, 565, 118}, {22, 2, 567, 120}, {21, -1, 568, 121}},
        {TabPosition::tpRight, {4, 4, 545, 118}, {2, 2, 547, 120}, {1, -1, 548, 121}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.position));
        const Rect display = AdjustDisplayRect(c.platform, 569, 122, c.position, &TabRecord());
        EXPECT_EQ(display, c.skinned);
        EXPECT_EQ(AdjustDisplayRect(c.platform, 569, 122, c.position, nullptr), c.builtIn);
        // The frame hugs the pages by the record's 2-pixel insets on every side.
        const Rect frame = PageFrameRect(display, TabRecord());
        EXPECT_EQ(frame, (Rect{display.left - 2, display.top - 2, display.right + 2, display.bottom + 2}));
    }
}

TEST(TabPositions, TabsMoveTwoPixelsOntoTheFrame) {
    const Rect tab{10, 20, 69, 38};
    const struct {
        TabPosition position;
        bool singleLine;
        Rect moved;
    } cases[] = {
        {TabPosition::tpTop, true, {8, 18, 67, 36}},    {TabPosition::tpTop, false, {10, 18, 69, 36}},
        {TabPosition::tpBottom, true, {8, 22, 67, 40}}, {TabPosition::tpBottom, false, {10, 22, 69, 40}},
        {TabPosition::tpLeft, false, {8, 20, 67, 38}},  {TabPosition::tpRight, false, {12, 20, 71, 38}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AdjustTabRect(tab, c.position, c.singleLine), c.moved) << int(c.position);
}

TEST(TabPositions, AFaceIsBuiltLyingDownAndATallerOneReachesIntoTheFrame) {
    // A tab 59 long on an 18-pixel row; the selected face is 19 thick.
    const struct {
        TabPosition position;
        Rect tab;
        Size turned;
        Point origin;
        Rect caption;  // on the 59 × 19 face
    } cases[] = {
        {TabPosition::tpTop, {10, 0, 69, 18}, {59, 19}, {10, 0}, {0, 0, 59, 18}},
        {TabPosition::tpBottom, {10, 100, 69, 118}, {59, 19}, {10, 99}, {0, 1, 59, 19}},
        {TabPosition::tpLeft, {0, 10, 18, 69}, {19, 59}, {0, 10}, {0, 0, 59, 18}},
        {TabPosition::tpRight, {200, 10, 218, 69}, {19, 59}, {199, 10}, {0, 0, 59, 18}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.position));
        EXPECT_EQ(TabFaceSize(c.position, c.tab), (Size{59, 18}));
        EXPECT_EQ(TabCaptionRectOnFace(c.position, {59, 19}, 18), c.caption);
        const Image24 turned = TurnTabFace(Image24(59, 19), c.position);
        EXPECT_EQ((Size{turned.Width(), turned.Height()}), c.turned);
        EXPECT_EQ(TabFaceOrigin(c.position, c.tab, c.turned), c.origin);
    }
}

TEST(TabPositions, TheFacesFrameEdgeEndsUpFacingTheFrame) {
    // A 3 × 2 face: its bottom row (10, 11, 12) is the edge that meets the frame, read from
    // the tab's start.
    Image24 face(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) face.SetPixel(x, y, PixelColor(10 * y + x));
    const auto edge = [](const Image24& img, TabPosition position) {
        std::vector<PixelColor> pixels;
        for (int i = 0; i < 3; ++i) {
            switch (position) {
                case TabPosition::tpTop:  // the bottom row, left to right
                    pixels.push_back(img.GetPixel(i, img.Height() - 1));
                    break;
                case TabPosition::tpBottom:  // the top row, left to right
                    pixels.push_back(img.GetPixel(i, 0));
                    break;
                case TabPosition::tpLeft:  // the right column, bottom to top: captions read upward
                    pixels.push_back(img.GetPixel(img.Width() - 1, img.Height() - 1 - i));
                    break;
                case TabPosition::tpRight:  // the left column, top to bottom
                    pixels.push_back(img.GetPixel(0, i));
                    break;
            }
        }
        return pixels;
    };
    const std::vector<PixelColor> frameEdge{10, 11, 12};
    EXPECT_EQ(edge(TurnTabFace(face, TabPosition::tpTop), TabPosition::tpTop), frameEdge);
    EXPECT_EQ(edge(FlipTabFace(face), TabPosition::tpBottom), frameEdge);
    EXPECT_EQ(edge(TurnTabFace(face, TabPosition::tpLeft), TabPosition::tpLeft), frameEdge);
    EXPECT_EQ(edge(TurnTabFace(face, TabPosition::tpRight), TabPosition::tpRight), frameEdge);
}

}  // namespace
}  // namespace vemora::skin
