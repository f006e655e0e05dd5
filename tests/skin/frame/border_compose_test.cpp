// The composed border, byte for byte against the frame picture.
#include <gtest/gtest.h>

#include "frame_fixture.h"

namespace vemora::skin::testing {
namespace {

// Returns the colour at (x, y) of any Image24, so the comparisons below read the same for strips
// and pictures.
PixelColor Px(const Image24& image, int x, int y) {
    return image.GetPixel(x, y);
}

// Each test compares the strips that ComposeFrame returns with the skin's frame picture, pixel by
// pixel.
class Compose : public FrameFixture {
  protected:
    // The strips without the objects drawn on them: the frame picture's own pixels.
    BorderStrips Strips(int width, int height) {
        // Objects must be hidden after Build, because Build makes a new form whose objects start
        // out as the skin gives them.
        Build(width, height);
        for (auto& object : form->Objects()) object->Visible = false;
        return form->ComposeFrame();
    }
};

TEST_F(Compose, AtThePicturesOwnSizeTheBorderIsThePicture) {
    // A minWidth of 0 replaces the fixture's default of 592, which is above the 378-pixel picture
    // width.
    Build(kPictureWidth, kPictureHeight, 100, 100, 0);
    for (auto& object : form->Objects()) object->Visible = false;
    const BorderStrips s = form->ComposeFrame();
    const Image24& picture = VemoraSkin().Picture;
    // Strip sizes: top 27 rows, bottom 7 rows (picture rows 162 to 168, since 169 - 7 = 162), left
    // and right 8 columns each (the right one from picture x 370, since 378 - 8 = 370).
    ASSERT_EQ(s.top.Width(), kPictureWidth);
    ASSERT_EQ(s.top.Height(), 27);
    ASSERT_EQ(s.bottom.Height(), 7);
    ASSERT_EQ(s.left.Width(), 8);
    ASSERT_EQ(s.right.Width(), 8);
    // Each picture pixel is looked up in the strip that owns it. The top and bottom strips take
    // the corners, so the side strips only cover rows 27 to 161. The interior, x 8 to 369 by y 27
    // to 161, belongs to no strip and is skipped.
    for (int y = 0; y < kPictureHeight; ++y) {
        for (int x = 0; x < kPictureWidth; ++x) {
            PixelColor got;
            if (y < 27) {
                got = Px(s.top, x, y);
            } else if (y >= 162) {
                got = Px(s.bottom, x, y - 162);
            } else if (x < 8) {
                got = Px(s.left, x, y - 27);
            } else if (x >= 370) {
                got = Px(s.right, x - 370, y - 27);
            } else {
                continue;
            }
            ASSERT_EQ(got, Px(picture, x, y)) << x << "," << y;
        }
    }
}

TEST_F(Compose, WiderTheBottomRunIsTiledAndTheTopRunStretched) {
    // 400 pixels wider than the picture, so the window is 778 wide.
    const int n = 400;
    const BorderStrips s = Strips(kPictureWidth + n, 444);
    const Image24& picture = VemoraSkin().Picture;
    // Bottom: run LB.x = 10 ... RB.x = 367 of the picture repeated from the strip's x = 0, the
    // corners drawn over it at their places.
    const int run = 367 - 10;
    for (int y = 0; y < 7; ++y) {
        for (int x = 10; x < 367 + n; ++x) {
            ASSERT_EQ(Px(s.bottom, x, y), Px(picture, 10 + x % run, 162 + y)) << x << "," << y;
        }
        // The left corner, x 0 to 9, is copied unchanged.
        for (int x = 0; x < 10; ++x) ASSERT_EQ(Px(s.bottom, x, y), Px(picture, x, 162 + y));
        // The right corner, strip x 767 to 777, shows picture x 367 to 377, shifted by n.
        for (int x = 367 + n; x < kPictureWidth + n; ++x)
            ASSERT_EQ(Px(s.bottom, x, y), Px(picture, x - n, 162 + y));
    }
    // Top: run LT.x = 10 ... RT.x = 365 scaled to 10 ... 365 + n, nearest pixel under each centre.
    const int sn = 365 - 10, dn = 365 + n - 10;
    for (int y = 0; y < 27; ++y) {
        for (int x = 10; x < 365 + n; ++x) {
            const int i = x - 10;
            // Each destination pixel takes the source pixel under its centre: floor((2i + 1) * sn
            // / (2 * dn)), computed in 64 bits. For example, i = 0 gives 355 / 1510 = 0, which is
            // picture x 10. i = 754 gives 1509 * 355 / 1510 = 354, which is picture x 364, the
            // last column before 365.
            const int source = 10 + int((2LL * i + 1) * sn / (2LL * dn));
            ASSERT_EQ(Px(s.top, x, y), Px(picture, source, y)) << x << "," << y;
        }
        // Strip x 765 to 777 shows the unstretched picture x 365 to 377.
        for (int x = 365 + n; x < kPictureWidth + n; ++x) ASSERT_EQ(Px(s.top, x, y), Px(picture, x - n, y));
    }
}

TEST_F(Compose, TheInactiveWindowUsesTheInactivePicture) {
    // The flag is set before Strips rebuilds the form, so the frame is composed for an inactive
    // window.
    platform.active = false;
    const BorderStrips s = Strips(kPictureWidth + 100, 300);
    const Image24& inactive = VemoraSkin().InactivePicture;
    // If the two pictures were equal, the next check would pass with either one.
    ASSERT_FALSE(VemoraSkin().Picture == inactive);
    // Only the top-left corner's 10 columns on row 5 are compared.
    for (int x = 0; x < 10; ++x) EXPECT_EQ(Px(s.top, x, 5), Px(inactive, x, 5));
}

TEST_F(Compose, TheButtonsAreDrawnOnTheTopStrip) {
    // Uses SetUp's 601 × 444 frame, with its objects still visible.
    const BorderStrips s = form->ComposeFrame();
    const Rect& close = Object("closebutton").ObjectRect;
    const Rect& look = Object("closebutton").SkinRect;
    // The buttons are drawn from the first active picture, at their SkinRect, because nothing is
    // hovered or pressed.
    const Image24& buttons = VemoraSkin().ActivePictures[0];
    for (int y = close.top; y < close.bottom; ++y) {
        for (int x = close.left; x < close.right; ++x) {
            // A window point (x, y) inside the button maps to the same offset from SkinRect's
            // top-left in the buttons' picture.
            ASSERT_EQ(Px(s.top, x, y), Px(buttons, look.left + x - close.left, look.top + y - close.top));
        }
    }
}

}  // namespace
}  // namespace vemora::skin::testing
