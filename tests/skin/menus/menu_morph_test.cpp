// The cross-fade of menu items: the picture an item shows, and the engine's morph timer on a
// fake clock with a skin whose menu item object morphs.
#include "skin/menus/menu_morph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_menu_platform.h"
#include "skin/menus/skin_menu.h"

namespace vemora::skin {
namespace {

using testing::FakeMenuPlatform;

// For a morphing item the picture depends only on how far its morph has run, whatever its active
// state: no ticks gives the normal picture, a partial run gives kMorph, and five ticks reach
// kActive even for an inactive item. Without morphing, the active flag alone picks between kNormal
// and kActive, and any ticks are ignored.
TEST(MenuItemLook, AMorphingItemFollowsItsFactorAndOthersTheirState) {
    const struct {
        bool morphing;
        bool active;
        // Each Tick(true) on a fresh morph moves its factor 0.2 toward active, so five ticks reach
        // 1; the engine test below shows the same steps.
        int ticksTowardActive;  // from the normal picture
        MenuItemLook look;
    } cases[] = {
        {false, false, 3, MenuItemLook::kNormal}, {false, true, 0, MenuItemLook::kActive},
        {true, true, 0, MenuItemLook::kNormal},  // just entered: the fade has not begun
        {true, true, 2, MenuItemLook::kMorph},    {true, false, 3, MenuItemLook::kMorph},
        {true, true, 5, MenuItemLook::kActive},   {true, false, 5, MenuItemLook::kActive},
        {true, false, 0, MenuItemLook::kNormal},
    };
    for (const auto& c : cases) {
        // A fresh morph for each case keeps one case's ticks from carrying into the next.
        TspMorph morph;
        for (int i = 0; i < c.ticksTowardActive; ++i) morph.Tick(true);
        EXPECT_EQ(MenuItemLookOf(c.morphing, c.active, morph), c.look)
            << c.morphing << " " << c.active << " " << c.ticksTowardActive;
    }
}

// A skin with only a menu item object: 20 × 20 items, normal above active, then a divider.
class MenuMorphEngine : public ::testing::Test {
  protected:
    // Builds a skin whose one picture is 20 wide and 43 high, which is just enough for the normal
    // rect (rows 0–20), the active rect (20–40) and the divider (40–43). The morphing key is
    // written as "1" or "0", so the same skin serves both engine modes.
    void Load(bool morphing) {
        SkinContainer c;
        c.version = 3;
        c.picture = Image24(4, 3);
        c.activePictures.emplace_back(20, 43);
        c.description = std::string("[PICTURES]\r\nactivepicturescount=1\r\n0=menu.bmp\r\n") +
                        "[SKINOBJECTS]\r\ncount=1\r\n0=menuitem:menuitem\r\n"
                        "[menuitem]\r\nactivepictureindex=0\r\nskinrect=0,0,20,20\r\n"
                        "activeskinrect=0,20,20,40\r\ndividerrect=0,40,20,43\r\ntextrect=2,0,18,20\r\n"
                        "morphing=" +
                        (morphing ? "1" : "0") + "\r\n";
        skin.LoadFromContainer(std::move(c));
        ASSERT_FALSE(skin.Empty());
    }
    // Pops the three captions A, B and C up as a single window. The window's Morphing() must
    // mirror the skin flag before any test relies on the timer.
    void Open(bool morphing = true) {
        Load(morphing);
        for (const char* caption : {"A", "B", "C"}) root.Add(caption);
        menu.PopupMenuAt(nullptr, &skin, false, root, {100, 100, 100, 100}, 0);
        ASSERT_EQ(menu.WindowCount(), 1);
        ASSERT_EQ(menu.Window(0).Morphing(), morphing);
    }
    // Reads the factors in item order of window 0, so index 0 is item A.
    std::vector<double> Factors() const {
        std::vector<double> factors;
        for (const TspSkinMenuItem& item : menu.Window(0).items) factors.push_back(item.morph.Factor());
        return factors;
    }
    // The morph timer is keyed per window, so window 0's id tells whether its fade is still
    // scheduled on the fake platform.
    bool MorphRunning() const { return platform.timers.count(TspSkinMenu::MorphTimerOf(0)) > 0; }

    TspSkinData skin;
    FakeMenuPlatform platform;
    // Declared after platform, so platform is constructed first, because members are built in
    // declaration order.
    TspSkinMenu menu{platform};
    TMenuItem root;
};

// On opening, A is the active item, so only A fades. Each 20 ms advance is one tick: 20 ms gives
// 0.2, 60 ms more gives three ticks and 0.8, and a further 20 ms gives 1.
TEST_F(MenuMorphEngine, TheFirstItemFadesInOverFiveTicksThenTheTimerStops) {
    Open();
    EXPECT_EQ(Factors(), (std::vector<double>{0, 0, 0}));
    EXPECT_TRUE(MorphRunning());
    platform.Advance(20, menu);
    EXPECT_EQ(Factors(), (std::vector<double>{0.2, 0, 0}));
    platform.Advance(60, menu);
    // The double comparison allows for the rounding that repeated steps of 0.2 leave behind.
    EXPECT_DOUBLE_EQ(Factors()[0], 0.8);
    platform.Advance(20, menu);
    EXPECT_EQ(Factors(), (std::vector<double>{1, 0, 0}));
    // The timer is removed on the tick after every factor has settled, not on the tick that
    // settles the last one.
    platform.Advance(20, menu);  // the tick that finds nothing to do
    EXPECT_FALSE(MorphRunning());
}

// After 200 ms A is fully in. Two ticks after moving down, A has fallen 1 → 0.6 and B has risen 0
// → 0.4. One tick after moving back up, A is at 0.8 and B at 0.2, each continuing from its current
// value rather than restarting.
TEST_F(MenuMorphEngine, MovingOnFadesOneItemOutWhileTheNextFadesIn) {
    Open();
    platform.Advance(200, menu);
    menu.KeyDown(kMenuKeyDown);
    EXPECT_TRUE(MorphRunning());
    platform.Advance(40, menu);
    EXPECT_DOUBLE_EQ(Factors()[0], 0.6);
    EXPECT_DOUBLE_EQ(Factors()[1], 0.4);
    // Back before the fade ends: each turns round where it stands.
    menu.KeyDown(kMenuKeyUp);
    platform.Advance(20, menu);
    EXPECT_DOUBLE_EQ(Factors()[0], 0.8);
    EXPECT_DOUBLE_EQ(Factors()[1], 0.2);
    platform.Advance(200, menu);
    EXPECT_EQ(Factors(), (std::vector<double>{1, 0, 0}));
    EXPECT_FALSE(MorphRunning());
}

// Closing window 0 must drop its timer. The later Advance checks that a stray tick against the
// closed window is harmless.
TEST_F(MenuMorphEngine, ClosingTheWindowStopsItsFade) {
    Open();
    menu.CloseFrom(0);
    EXPECT_FALSE(MorphRunning());
    platform.Advance(100, menu);  // a late tick finds no window
}

// With morphing off, moving down starts no timer and no factor changes, even for the newly active
// item, because its look comes from its state alone.
TEST_F(MenuMorphEngine, WithoutMorphingItemsChangeAtOnceAndNoTimerRuns) {
    Open(false);
    menu.KeyDown(kMenuKeyDown);
    EXPECT_TRUE(platform.timers.empty());
    EXPECT_EQ(Factors(), (std::vector<double>{0, 0, 0}));
}

}  // namespace
}  // namespace vemora::skin
