// The skin's drawing on real GDI: DIB sections, regions, marks, glyph frames and the screen
// routines.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "skin/draw/glyph_frame.h"
#include "skin/draw/marks.h"
#include "skin/draw/mask_region.h"
#include "skin/draw/nine_area.h"
#include "skin/draw/win/dib_section.h"
#include "skin/draw/win/gdi_draw.h"
#include "skin/draw/win/regions.h"
#include "skin/draw/win/screen.h"
#include "win/gdi.h"

namespace vemora::skin {
namespace {

// An image whose every pixel differs, 37 wide so that rows carry padding.
Image24 Pattern(int w, int h) {
    // Each channel comes from its own formula: x*7 low, y*11 middle, x^y high; e.g. at (1, 2) they
    // are 7, 22 and 3.
    Image24 image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x)
            image.SetPixel(x, y, PixelColor(x * 7) | PixelColor(y * 11) << 8 | PixelColor(x ^ y) << 16);
    }
    return image;
}

TEST(SkinDibSection, AComposedImageComesBackThroughGdiUnchanged) {
    const Image24 picture = Pattern(12, 10);
    // The 12 × 10 picture has 3-pixel borders, stretched to 37 × 23 with the borders kept; 37
    // gives rows that need padding.
    const NineAreaPoints source{{3, 3}, {9, 3}, {3, 7}, {9, 7}, {3, 3, 9, 7}};
    const NineAreaPoints target{{3, 3}, {34, 3}, {3, 20}, {34, 20}, {3, 3, 34, 20}};
    const Image24 composed = BuildNineAreaImage(source, target, picture, {0, 0, 12, 10}, 37, 23, true);

    // Into a section with SetDIBitsToDevice, over to another with BitBlt, out to a
    // device-dependent bitmap with SetDIBits and back with GetDIBits.
    DibSection first(37, 23), second(37, 23);
    ASSERT_FALSE(first.IsEmpty());
    // View reads the section's bits back as an Image24, so each pass is compared pixel for pixel.
    DrawImage(first.Dc(), composed, 0, 0);
    EXPECT_EQ(first.View(), composed);
    first.Draw(second.Dc(), 0, 0);
    win::UniqueBitmap device = second.ToCompatibleBitmap(win::ClientDc().get());
    ASSERT_TRUE(device);
    const DibSection back = DibSection::FromBitmap(device.get());
    EXPECT_EQ(back.View(), composed);
    EXPECT_EQ(DibSection::FromImage(composed).View(), composed);
    // A zero width gives an empty section.
    EXPECT_TRUE(DibSection(0, 5).IsEmpty());

    // An effect image from the bitmap, inverted and drawn back.
    TspEffectBmp effect = EffectBmpFromBitmap(device.get());
    effect.Invert();
    DibSection drawn(37, 23);
    DrawEffectBmp(drawn.Dc(), effect, 0, 0);
    Image24 inverted = composed;
    Invert(inverted);
    EXPECT_EQ(drawn.View(), inverted);
}

// Rows that all differ and touch every edge, so GDI keeps one rectangle per run.
const char* const kMask[] = {"####..", ".#####", "##.###", "..###."};

Image24 MaskImage() {
    Image24 mask(6, 4);
    for (int y = 0; y < 4; ++y) {
        // '#' is black and '.' is white.
        for (int x = 0; x < 6; ++x) mask.SetPixel(x, y, kMask[y][x] == '#' ? 0x000000 : 0xFFFFFF);
    }
    return mask;
}

std::vector<uint8_t> RegionData(HRGN region) {
    // The first call, given size 0, returns the bytes needed; the second fills them.
    std::vector<uint8_t> data(GetRegionData(region, 0, nullptr));
    GetRegionData(region, DWORD(data.size()), reinterpret_cast<RGNDATA*>(data.data()));
    return data;
}

TEST(SkinRegions, TheRegionOfAMaskHasItsRectangles) {
    const auto rects = MaskToRegionRects(MaskImage(), 0, 0);
    ASSERT_TRUE(rects);
    std::vector<uint8_t> expected = RegionDataBytes(*rects);
    UniqueRegion region = gdi::RegionFromMask(MaskImage());
    ASSERT_TRUE(region);
    std::vector<uint8_t> got = RegionData(region.get());
    ASSERT_EQ(got.size(), expected.size());
    // Bytes 12 to 15 of RGNDATAHEADER hold nRgnSize, after dwSize, iType and nCount.
    std::memset(got.data() + 12, 0, 4);  // GDI fills in the size of the rectangle block
    EXPECT_EQ(got, expected);
    // An empty image yields no region.
    EXPECT_FALSE(gdi::RegionFromMask(Image24()));
}

TEST(SkinRegions, AOneBitMaskGivesTheRegionOfItsTrueColourEquivalent) {
    // Monochrome rows are word-aligned; a set bit is white.
    std::vector<uint8_t> bits(2 * 4, 0);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 6; ++x) {
            // Bit 0x80 >> x is pixel x; a '.' is white, so its bit is set.
            if (kMask[y][x] == '.') bits[size_t(2 * y)] |= uint8_t(0x80 >> x);
        }
    }
    win::UniqueBitmap mono(CreateBitmap(6, 4, 1, 1, bits.data()));
    ASSERT_TRUE(mono);
    UniqueRegion fromBitmap = gdi::RegionFromMask(mono.get());
    UniqueRegion fromImage = gdi::RegionFromMask(MaskImage());
    ASSERT_TRUE(fromBitmap && fromImage);
    // EqualRgn compares covered areas, so the two regions may differ in their rectangle lists.
    EXPECT_TRUE(EqualRgn(fromBitmap.get(), fromImage.get()));
}

TEST(SkinRegions, AFrameRegionUnitesTheInnerRectangleWithTheStrips) {
    Image24 mask(5, 5);
    mask.Fill(0);
    // White pixels lie outside the region.
    mask.SetPixel(0, 0, 0xFFFFFF);  // rounded top corners
    mask.SetPixel(4, 0, 0xFFFFFF);
    const NineAreaPoints source{{1, 1}, {4, 1}, {1, 4}, {4, 4}, {1, 1, 4, 4}};
    NineAreaPoints target{{1, 1}, {7, 1}, {1, 6}, {7, 6}, {1, 1, 7, 6}};
    // The 8 × 7 region keeps rows 1 to 6 whole and only columns 1 to 6 of row 0, where the corners
    // were white.
    UniqueRegion region = gdi::RegionFromFrameMask(source, target, mask, 8, 7);
    ASSERT_TRUE(region);
    UniqueRegion expected(CreateRectRgn(0, 1, 8, 7));
    UniqueRegion top(CreateRectRgn(1, 0, 7, 1));
    CombineRgn(expected.get(), expected.get(), top.get(), RGN_OR);
    EXPECT_TRUE(EqualRgn(region.get(), expected.get()));

    // A right-top point at x 0, left of the left-top point at x 1, makes RegionFromFrameMask give
    // no region.
    target.rt = {0, 1};
    EXPECT_FALSE(gdi::RegionFromFrameMask(source, target, mask, 8, 7));
}

// The marks on a device context set exactly the pixels the portable shapes name.
TEST(SkinGdiDraw, MarksAndGlyphFramesMatchTheirPortableDrawing) {
    const COLORREF ink = RGB(0x20, 0x40, 0x60);
    DibSection section(20, 16);
    Image24 expected(20, 16);
    // Each shape is drawn twice, by GDI into the section and by the portable code into the image,
    // and the two must match pixel for pixel.
    FillShape(section.Dc(), CheckMarkShape(2, 1), ink);
    DrawCheckMark(expected, 2, 1, PixelFromColorRef(ink));
    FillShape(section.Dc(), CloseGlyphShape(8, 4), ink);
    DrawCloseGlyph(expected, 8, 4, PixelFromColorRef(ink));
    EXPECT_EQ(section.View(), expected);

    // Four frames of 5 × 3; frame 3's bottom-left colour is left out.
    Image24 strip = Pattern(20, 3);
    strip.SetPixel(11, 0, strip.GetPixel(10, 2));
    DibSection canvas(9, 6);
    Image24 portable(9, 6);
    DrawGlyphFrame(canvas.Dc(), 2, 1, strip, 4, 3);
    DrawGlyphFrame(portable, 2, 1, strip, 4, 3);
    EXPECT_EQ(canvas.View(), portable);
}

TEST(SkinGdiDraw, EllipsizedTextFitsItsWidthInTheFont) {
    DibSection section(4, 4);
    // Keeps the section's previous font so it can be selected back at the end.
    HGDIOBJ font = SelectObject(section.Dc(), GetStockObject(DEFAULT_GUI_FONT));
    auto width = [&](const std::string& text) {
        SIZE size{};
        GetTextExtentPoint32A(section.Dc(), text.c_str(), int(text.size()), &size);
        return int(size.cx);
    };
    std::string text = "Watching C:\\Users\\Public\\Documents for changes";
    // The ellipsis counts towards the 100-pixel width.
    EllipsizeText(section.Dc(), text, 100);
    EXPECT_EQ(text.substr(text.size() - 3), "...");
    EXPECT_LE(width(text), 100);
    std::string narrow = "Watching";
    // Even at a width of 1 the result is "...", wider than the limit.
    EllipsizeText(section.Dc(), narrow, 1);
    EXPECT_EQ(narrow, "...");
    SelectObject(section.Dc(), font);
}

TEST(SkinScreen, DesktopAndMonitorAreasLieOnTheScreen) {
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    for (bool workArea : {false, true}) {
        // Checked for both the whole desktop and the work area.
        const Rect desktop = GetDesktopArea(workArea);
        EXPECT_FALSE(IsEmptyRect(desktop)) << workArea;
        EXPECT_TRUE(desktop.left >= 0 && desktop.top >= 0 && desktop.right <= w && desktop.bottom <= h)
            << workArea;
        const Rect monitor = GetMonitorArea(GetDesktopWindow(), workArea);
        EXPECT_FALSE(IsEmptyRect(monitor)) << workArea;
        // With one monitor, the monitor's area and the desktop's agree.
        if (GetSystemMetrics(SM_CMONITORS) == 1) {
            EXPECT_EQ(monitor, desktop) << workArea;
        }
    }
    EXPECT_EQ(GetDesktopArea(false), (Rect{0, 0, w, h}));
}

TEST(SkinScreen, VersionTestsReadMajorAndMinorFromTheLowBytes) {
    struct Case {
        DWORD version;
        bool xp, family;
    };
    // The low byte holds the major version and the next the minor, so 0x0A280105 reads as 5.1.
    const Case cases[] = {
        {0x0A280105, true, true},   // 5.1, build in the high word
        {0x00000005, false, true},  // 5.0
        {0x00000205, false, true},  // 5.2
        {0x00000006, false, false}, {0x00000106, false, false}, {0x00000104, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsWindowsXPVersion(c.version), c.xp) << std::hex << c.version;
        EXPECT_EQ(IsWindows2000FamilyVersion(c.version), c.family) << std::hex << c.version;
    }
}

TEST(SkinScreen, WindowAlphaSetsTheLayeredAttribute) {
    // WS_EX_LAYERED is needed before GetLayeredWindowAttributes can report the alpha.
    HWND window = CreateWindowExW(WS_EX_LAYERED | WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 40, 30,
                                  nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(window);
    // 300 is out of byte range and is clamped to 255.
    EXPECT_TRUE(SetWindowAlpha(window, 300));  // clamped
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 255);
    EXPECT_TRUE(flags & LWA_ALPHA);
    EXPECT_TRUE(SetWindowAlpha(window, 128));
    GetLayeredWindowAttributes(window, nullptr, &alpha, &flags);
    EXPECT_EQ(alpha, 128);
    DestroyWindow(window);
}

TEST(SkinScreen, CopyScreenAreaFillsTheBitmap) {
    DibSection shot(16, 8);
    Image24 before = shot.View();
    before.Fill(0x123456);
    // Copies the screen from its origin into the section, whose pixel (3, 2) is then compared with
    // GetPixel on win::ClientDc().
    CopyScreenArea(0, 0, shot);
    Image24 screenPixels = shot.View();
    const COLORREF corner = GetPixel(win::ClientDc().get(), 3, 2);
    EXPECT_EQ(screenPixels.GetPixel(3, 2), PixelFromColorRef(corner));
}

}  // namespace
}  // namespace vemora::skin
