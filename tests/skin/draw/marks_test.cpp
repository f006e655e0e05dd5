/*
 * Tests the small drawing primitives by painting on a canvas of '.' pixels and comparing the
 * result, as a letter grid, with an expected pattern in which kInk pixels read as '#'. It covers
 * arrow marks in four directions, check, radio and caption-button glyphs (including clipping at
 * the canvas edge), one frame drawn from a strip of glyph frames with its bottom-left colour made
 * transparent, and shortening text with "..." under a supplied width measure.
 */
#include "skin/draw/marks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "draw_test_support.h"
#include "skin/draw/ellipsize.h"
#include "skin/draw/glyph_frame.h"

namespace vemora::skin {
namespace {

using test::Letters;
using test::Picture;
using Grid = std::vector<std::string>;

// Any colour unlike the canvas letters, so drawn pixels read back as '#'.
constexpr PixelColor kInk = 0x102030;

// Builds h rows of w '.' pixels, lets the case draw on them, then reads the image back with kInk
// mapped to '#'.
Grid Drawn(int w, int h, const std::function<void(Image24&)>& draw) {
    Image24 image = Picture(Grid(size_t(h), std::string(size_t(w), '.')));
    draw(image);
    return Letters(image, kInk);
}

// Direction 1 gives a triangle pointing left, 2 right, 3 up and 4 down, each centred in the 9 × 9
// rectangle. Direction 5 draws nothing.
TEST(SkinMarks, ArrowsPointTheirWayFromTheCentreOfTheRectangle) {
    struct Case {
        int direction;
        Grid expected;
    };
    const Case cases[] = {
        {1,
         {".........", ".....#...", "....##...", "...###...", "..####...", "...###...", "....##...",
          ".....#...", "........."}},
        {2,
         {".........", "...#.....", "...##....", "...###...", "...####..", "...###...", "...##....",
          "...#.....", "........."}},
        {3,
         {".........", ".........", "....#....", "...###...", "..#####..", ".#######.", ".........",
          ".........", "........."}},
        {4,
         {".........", ".........", ".........", ".#######.", "..#####..", "...###...", "....#....",
          ".........", "........."}},
        {5, Grid(9, ".........")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Drawn(9, 9,
                        [&](Image24& image) {
                            DrawArrowMark(image, {0, 0, 9, 9}, kInk, c.direction);
                        }),
                  c.expected)
            << c.direction;
    }
}

TEST(SkinMarks, MarksAndCaptionGlyphsAgainstTheirPixels) {
    struct Case {
        const char* name;
        std::function<void(Image24&)> draw;
        Grid expected;
    };
    const Case cases[] = {
        {"check mark",
         [](Image24& i) { DrawCheckMark(i, 0, 0, kInk); },
         {"........", "......#.", ".....##.", "#...###.", "##.###..", "#####...", ".###....", "..#.....",
          "........"}},
        {"radio dot",
         [](Image24& i) { DrawRadioDot(i, 1, 1, kInk); },
         {"........", ".######.", ".######.", ".######.", ".######.", ".######.", ".######.", "........"}},
        {"close",
         [](Image24& i) { DrawCloseGlyph(i, 0, 0, kInk); },
         {"...........", ".##.....##.", "..##...##..", "...##.##...", "....###....", "....###....",
          "...##.##...", "..##...##..", ".##.....##.", "..........."}},
        {"restore",
         [](Image24& i) { DrawRestoreGlyph(i, 0, 0, kInk); },
         {"..########.", "..########.", "..#......#.", "..#......#.", "#######..#.", "##########.",
          "#.....#....", "#.....#....", "#.....#....", "#######...."}},
        {"maximize",
         [](Image24& i) { DrawMaximizeGlyph(i, 0, 0, kInk); },
         {"###########", "###########", "#.........#", "#.........#", "#.........#", "#.........#",
          "#.........#", "#.........#", "#.........#", "###########"}},
        {"roll-up, down",  // the first line has no length: the end pixel is left out
         [](Image24& i) { DrawTriangleDownGlyph(i, 0, 0, kInk); },
         {"...........", "...........", ".########..", "..######...", "...####....", "....##.....",
          "...........", "...........", "...........", "..........."}},
        {"system menu and minimize",
         [](Image24& i) {
             // Both glyphs are drawn at the same origin, so the expected grid is the union of the
             // two.
             DrawSysMenuGlyph(i, 0, 0, kInk);
             DrawMinimizeGlyph(i, 0, 0, kInk);
         },
         {"...........", "...........", "...........", ".########..", ".#......#..", ".########..",
          "...........", "...........", ".########..", ".########.."}},
        {"clipped at the canvas edge",
         [](Image24& i) { DrawCloseGlyph(i, -4, -4, kInk); },
         {"###....", "###....", "#.##...", "...##..", "....##.", ".......", ".......", "......."}},
    };
    for (const Case& c : cases) {
        // Each case's canvas takes its size from its expected grid.
        const int w = int(c.expected[0].size()), h = int(c.expected.size());
        EXPECT_EQ(Drawn(w, h, c.draw), c.expected) << c.name;
    }
}

// The strip is 40 columns wide, and frames are counted from 1, so with four frames, frame 2 spans
// columns 10 to 19. At x = 1 its 'z' pixels are skipped and the canvas dots show through.
TEST(SkinGlyphFrame, DrawsOneFrameWithItsBottomLeftColourTransparent) {
    // Four frames of 10 columns; frame 2's bottom-left pixel is 'z'.
    const Image24 strip =
        Picture({"aaaaaaaaaabcdezghijkllllllllllmmmmmmmmmm", "aaaaaaaaaazbzbzbzbzbllllllllllmmmmmmmmmm"});
    EXPECT_EQ(GlyphFrameRect(strip, 4, 2), (Rect{10, 0, 20, 2}));
    Image24 canvas = Picture({"............", "............"});
    DrawGlyphFrame(canvas, 1, 0, strip, 4, 2);
    EXPECT_EQ(Letters(canvas), (Grid{".bcde.ghijk.", "..b.b.b.b.b."}));

    // Frame 0, frame 5 of four, a count of 0, and 41 frames in 40 columns each leave the canvas
    // unchanged.
    for (auto [count, frame] : {std::pair{4, 0}, {4, 5}, {0, 1}, {41, 1}}) {
        Image24 untouched = Picture({"............", "............"});
        DrawGlyphFrame(untouched, 0, 0, strip, count, frame);
        EXPECT_EQ(Letters(untouched), (Grid{"............", "............"})) << count << " " << frame;
    }
    Image24 clipped = Picture({"...", "..."});
    // At x = −8, only frame columns 8 and 9 ("jk") land on the canvas, and at y = 1 only the
    // frame's top row fits.
    DrawGlyphFrame(clipped, -8, 1, strip, 4, 2);
    EXPECT_EQ(Letters(clipped), (Grid{"...", "jk."}));
    // An empty strip must draw nothing and not fail.
    DrawGlyphFrame(clipped, 0, 0, Image24(), 1, 1);
    // A canvas of rows without columns: nothing to draw, no row pointer to step along.
    Image24 noColumns(0, 3);
    DrawGlyphFrame(noColumns, 2, 0, strip, 4, 2);
    EXPECT_EQ(noColumns.Height(), 3);
}

// "Hello" fits in exactly 25. At 24, "Hel..." (15 + 6 = 21) fits where "Hell..." (26) does not.
// "..." is kept even when it is wider than the limit. Four 12-wide characters at a limit of 40
// keep two (24 + 6 = 30), because three would need 42.
TEST(SkinEllipsize, KeepsTheLongestPrefixThatFitsWithDots) {
    // ASCII letters 5 pixels, '.' 2, any other character 12.
    const TextMeasure measure = [](std::string_view text) {
        int width = 0;
        for (unsigned char c : text) {
            // UTF-8 continuation bytes add nothing, so each character is measured once.
            if ((c & 0xC0) == 0x80) continue;
            width += c == '.' ? 2 : c < 0x80 ? 5 : 12;
        }
        return width;
    };
    struct Case {
        std::string text;
        int max;
        std::string expected;
    };
    const Case cases[] = {
        {"Hello", 25, "Hello"}, {"Hello", 24, "Hel..."},
        {"Hello", 11, "H..."},  {"Hello", 5, "..."},          // narrower than "..."
        {"", -1, "..."},        {"监视目录", 40, "监视..."},  // shortened by whole characters
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // Shortens the string in place.
        EllipsizeText(text, c.max, measure);
        EXPECT_EQ(text, c.expected) << c.text << " " << c.max;
    }
}

}  // namespace
}  // namespace vemora::skin
