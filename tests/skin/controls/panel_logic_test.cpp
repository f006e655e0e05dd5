// The panel's caption band: where its pieces go, where a click toggles them, and the rules of
// Checked and of rolling up to the band and back.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "caption_panel_skin.h"
#include "skin/controls/panel_logic.h"
#include "skin/draw/marks.h"
#include "vemora_skin_fixture.h"

namespace vemora::skin {
namespace {

// ArrowDirection values as ints, because layout.arrowDirection is an int and the cases use 0 where
// no arrow is laid out.
constexpr int kUp = int(ArrowDirection::kUp), kDown = int(ArrowDirection::kDown);

// Loads the caption skin on the first call only; the Empty check keeps later calls from loading it
// again, so every test shares one instance.
const TspSkinData& CaptionSkin() {
    static TspSkinData skin;
    if (skin.Empty()) skin.LoadFromContainer(fixtures::CaptionPanelSkin());
    return skin;
}

// The 12 × 12 check sits at the band's left, centred in the band's 16 rows (2 + (16 − 12) / 2 =
// 4), and the text starts two pixels after it at 16. The 10-wide arrow ends one pixel inside the
// band's right edge, and the text stops one pixel before it. The arrow points up while the panel
// is unrolled and down once rolledUp is set.
TEST(PanelCaption, TheSkinnedBandMakesRoomForTheCheckAndTheArrow) {
    const Rect band{2, 2, 98, 18};
    const struct {
        PanelCaptionSwitches s;
        Rect text, check, arrow;
        int direction;
    } cases[] = {
        {{}, band, {}, {}, 0},
        {{true, false, false, false}, {16, 2, 98, 18}, {2, 4, 14, 16}, {}, 0},
        {{false, false, true, false}, {2, 2, 86, 18}, {}, {87, 2, 97, 18}, kUp},
        {{true, true, true, true}, {16, 2, 86, 18}, {2, 4, 14, 16}, {87, 2, 97, 18}, kDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s.checkedMode << c.s.rollUpMode << c.s.rolledUp);
        // {12, 12} is the check size that gives the 12-pixel check boxes in the cases.
        const PanelCaptionLayout layout = LayoutSkinnedPanelCaption(band, c.s, {12, 12});
        EXPECT_EQ(layout.text, c.text);
        EXPECT_EQ(layout.check, c.check);
        EXPECT_EQ(layout.arrow, c.arrow);
        EXPECT_EQ(layout.arrowDirection, c.direction);
    }
}

// A framed or raised border moves the band one pixel in on the left, top and right, but its bottom
// stays at the control's height of 22. Here the check is 14 × 14, four pixels in from the left and
// centred in the band's 21 rows (1 + 3 = 4). The text starts at 21 and ends exactly where the
// 10-wide arrow starts.
TEST(PanelCaption, TheBuiltInBandLiesInsideTheBorderAndReservesItsPieces) {
    const struct {
        TspSkinBorderStyle border;
        PanelCaptionSwitches s;
        Rect band, text, check, arrow;
        int direction;
    } cases[] = {
        {TspSkinBorderStyle::bvFrame, {}, {1, 1, 99, 22}, {1, 1, 99, 22}, {}, {}, 0},
        {TspSkinBorderStyle::bvNone, {}, {0, 0, 100, 22}, {0, 0, 100, 22}, {}, {}, 0},
        {TspSkinBorderStyle::bvRaised,
         {true, true, true, false},
         {1, 1, 99, 22},
         {21, 1, 89, 22},
         {5, 4, 19, 18},
         {89, 1, 99, 22},
         kUp},
        {TspSkinBorderStyle::bvNone,
         {false, false, true, true},
         {0, 0, 100, 22},
         {0, 0, 90, 22},
         {},
         {90, 0, 100, 22},
         kDown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.border));
        const Rect band = DefaultCaptionBand(100, 22, c.border);
        EXPECT_EQ(band, c.band);
        const PanelCaptionLayout layout = LayoutDefaultPanelCaption(band, c.s);
        EXPECT_EQ(layout.text, c.text);
        EXPECT_EQ(layout.check, c.check);
        EXPECT_EQ(layout.arrow, c.arrow);
        EXPECT_EQ(layout.arrowDirection, c.direction);
    }
}

// On the 100-wide rectangle, the skinned block's x is 10 on the left, 45 in the centre (10 plus 69
// / 2 rounded up) and 79 on the right (110 − 31). The built-in x is two pixels further right for
// left and centre, and the same on the right.
TEST(PanelCaption, AlignmentPlacesTheCaptionBlock) {
    const Rect r{10, 0, 110, 20};
    const struct {
        TextAlignment alignment;
        int skinned, builtIn;
    } cases[] = {
        {TextAlignment::taLeftJustify, 10, 12},
        {TextAlignment::taCenter, 45, 47},
        {TextAlignment::taRightJustify, 79, 79},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AlignTextIn(r, {31, 0}, c.alignment).x, c.skinned) << int(c.alignment);
        EXPECT_EQ(DefaultPanelCaptionX(r, 31, c.alignment), c.builtIn) << int(c.alignment);
    }
}

TEST(PanelCaption, AClickCountsInTheMappedCaptionOrTheBuiltInBand) {
    TspSkinCustomControlModel model("cappanel");
    model.SkinData = &CaptionSkin();
    model.LoadSkinRecord();
    // Stops the test before RecordAs is dereferenced if no skinned record loaded.
    ASSERT_TRUE(model.Skinned());
    const auto& record = *model.RecordAs<TspDataSkinPanelControl>();
    // Fitting to 100 × 80 before the hit test is what lets the mapped caption rect follow the
    // control's width.
    model.FitSkinSize(100, 80);
    EXPECT_EQ(PanelCaptionHitRect(model, record.CaptionRect, 100, 22), (Rect{2, 2, 98, 18}))
        << "the band stretches with the width";

    TspSkinCustomControlModel plain("nopanel");
    plain.SkinData = &CaptionSkin();
    plain.LoadSkinRecord();
    // Without a skinned record, the click area is the built-in band, one pixel in on three sides
    // and reaching the full height of 30.
    EXPECT_EQ(PanelCaptionHitRect(plain, {}, 100, 30), (Rect{1, 1, 99, 30}));

    TspSkinCustomControlModel vemora("panel");
    vemora.SkinData = &test::VemoraSkin();
    vemora.LoadSkinRecord();
    vemora.FitSkinSize(100, 80);
    const auto& vemoraRecord = *vemora.RecordAs<TspDataSkinPanelControl>();
    EXPECT_TRUE(IsEmptyRect(PanelCaptionHitRect(vemora, vemoraRecord.CaptionRect, 100, 22)))
        << "this program's panel has no caption to click";
}

// A skinned caption panel rolls to 22 whatever its full height. The built-in band gives 22 + 1.
TEST(PanelRollUp, TheRolledHeightIsTheFrameWithoutItsClientPart) {
    const struct {
        const TspSkinData* skin;
        const char* name;
        int fullHeight;
        int rolled;
    } cases[] = {
        {&CaptionSkin(), "cappanel", 80, 22},
        {&CaptionSkin(), "cappanel", 200, 22},
        {&test::VemoraSkin(), "panel", 150, 4},  // 2-pixel edges above and below its client part
        {&CaptionSkin(), "nopanel", 150, 23},    // the built-in band and one pixel
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.fullHeight);
        TspSkinCustomControlModel model(c.name);
        model.SkinData = c.skin;
        model.LoadSkinRecord();
        // 22 is the caption height passed for the built-in band, and {120, fullHeight} is the
        // control's size.
        EXPECT_EQ(PanelRolledUpHeight(model, {120, c.fullHeight}, 22), c.rolled);
    }
}

// A window's side of the panel: a height and children that may be shown, hidden, enabled.
class FakePanel : public PanelHost {
  public:
    // The height is plain state, so tests read what the panel set.
    int PanelHeight() override { return height; }
    void SetPanelHeight(int h) override { height = h; }
    // Ignores its argument and returns the field, so each test chooses the rolled height.
    int RolledUpHeight(int) override { return rolledHeight; }
    // Returns the indices of children that are currently visible, so the panel learns which ones
    // it is hiding.
    std::vector<Child> VisibleChildren() override {
        std::vector<Child> shown;
        for (Child c = 0; c < visible.size(); ++c)
            if (visible[c]) shown.push_back(c);
        return shown;
    }
    void SetChildVisible(Child child, bool v) override { visible[child] = v; }
    void EnableChildren(bool e) override { std::fill(enabled.begin(), enabled.end(), e); }
    void Repaint() override {}

    // 150 acts as the unrolled height and 23 as the built-in rolled height from the roll-up cases.
    int height = 150;
    int rolledHeight = 23;
    std::vector<bool> visible{true, false, true};  // the program hid the second child
    std::vector<bool> enabled{true, true, true};
};

// Each callback reads the panel's state when it fires, so the log shows the value after the
// change.
class PanelStateTest : public testing::Test {
  protected:
    PanelStateTest() {
        panel.OnChecked = [this] { log.push_back(std::string("checked=") + (panel.Checked() ? "1" : "0")); };
        panel.OnChangeRollUpState = [this] {
            log.push_back(std::string("rolled=") + (panel.RollUpState() ? "1" : "0"));
        };
    }
    FakePanel host;
    // Declared after host so that host is built before the panel takes it.
    TspSkinPanelState panel{host};
    std::vector<std::string> log;
};

// Rolling up records the height of 150 and hides only the children that were shown, so unrolling
// must leave child 1 hidden. Repeating the same state adds no log entry.
TEST_F(PanelStateTest, RollingUpHidesTheChildrenAndUnrollingShowsOnlyThose) {
    panel.SetRollUpMode(true);
    panel.SetRollUpState(true);
    EXPECT_EQ(host.height, 23);
    EXPECT_EQ(panel.RealHeight(), 150);
    EXPECT_THAT(host.visible, testing::ElementsAre(false, false, false));
    panel.SetRollUpState(true);  // unchanged: nothing happens
    panel.SetRollUpState(false);
    EXPECT_EQ(host.height, 150);
    // -1 means no real height is held once the panel is unrolled.
    EXPECT_EQ(panel.RealHeight(), -1);
    EXPECT_THAT(host.visible, testing::ElementsAre(true, false, true)) << "the hidden child stays hidden";
    EXPECT_THAT(log, testing::ElementsAre("rolled=1", "rolled=0"));
}

// Outside roll-up mode, neither SetRollUpState nor a caption click changes anything or fires a
// callback.
TEST_F(PanelStateTest, OutsideRollUpModeThePanelNeverRollsUp) {
    panel.SetRollUpState(true);
    panel.CaptionClick();
    EXPECT_FALSE(panel.RollUpState());
    EXPECT_EQ(host.height, 150);
    EXPECT_TRUE(log.empty());
}

// Turning roll-up mode off while rolled restores the height and the children, and fires the rolled
// callback once.
TEST_F(PanelStateTest, LeavingRollUpModeUnrollsThePanel) {
    panel.SetRollUpMode(true);
    panel.CaptionClick();
    ASSERT_EQ(host.height, 23);
    panel.SetRollUpMode(false);
    EXPECT_FALSE(panel.RollUpState());
    EXPECT_EQ(host.height, 150);
    EXPECT_EQ(panel.RealHeight(), -1);
    EXPECT_THAT(host.visible, testing::ElementsAre(true, false, true));
    EXPECT_THAT(log, testing::ElementsAre("rolled=1", "rolled=0"));
}

// While rolled, a skin change applies the new rolled height but keeps the stored height of 150 for
// unrolling. While unrolled, it leaves the height alone.
TEST_F(PanelStateTest, ANewSkinResizesARolledPanelToItsBandAndKeepsTheRealHeight) {
    panel.SetRollUpMode(true);
    panel.SetRollUpState(true);
    host.rolledHeight = 4;
    panel.SkinChanged();
    EXPECT_EQ(host.height, 4);
    EXPECT_EQ(panel.RealHeight(), 150);
    panel.SetRollUpState(false);
    EXPECT_EQ(host.height, 150);

    host.rolledHeight = 30;
    panel.SkinChanged();  // unrolled: the height stays
    EXPECT_EQ(host.height, 150);
}

// The second SetChecked(false) repeats the value and still logs, so the callback fires on every
// call. Children follow Checked only in checked mode and while AutoEnabledControls is true.
TEST_F(PanelStateTest, CheckedFiresAlwaysAndEnablesTheChildrenOnlyInCheckedMode) {
    panel.SetChecked(false);
    EXPECT_THAT(host.enabled, testing::ElementsAre(true, true, true)) << "not in checked mode";
    panel.SetCheckedMode(true);
    panel.SetChecked(false);
    EXPECT_THAT(host.enabled, testing::ElementsAre(false, false, false));
    panel.CaptionClick();
    EXPECT_TRUE(panel.Checked());
    EXPECT_THAT(host.enabled, testing::ElementsAre(true, true, true));
    panel.AutoEnabledControls = false;
    panel.SetChecked(false);
    EXPECT_THAT(host.enabled, testing::ElementsAre(true, true, true));
    EXPECT_THAT(log, testing::ElementsAre("checked=0", "checked=0", "checked=1", "checked=0"));
}

// In both modes a click toggles Checked first, then the roll-up state, as the log order shows.
TEST_F(PanelStateTest, OneClickTogglesBothSwitches) {
    panel.SetCheckedMode(true);
    panel.SetRollUpMode(true);
    panel.CaptionClick();
    EXPECT_TRUE(panel.Checked());
    EXPECT_TRUE(panel.RollUpState());
    EXPECT_THAT(log, testing::ElementsAre("checked=1", "rolled=1"));
}

}  // namespace
}  // namespace vemora::skin
