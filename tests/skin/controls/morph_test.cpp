// The cross-fade between a control's normal and active pictures: its steps, that it rests on
// exactly 0 and 1, and how the button and the non-flat check box drive it.
#include <gmock/gmock.h>

#include <vector>

#include "skin/controls/button_logic.h"
#include "skin/controls/check_logic.h"
#include "skin/draw/morph.h"

namespace vemora::skin {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Matcher;

// Ticks until the morph asks for its timer to stop; the factor after every tick.
std::vector<double> RunMorph(TspMorph& morph, bool hot) {
    // At most 20 ticks are run. The factor after the tick that returns false is kept too, so a run
    // ends with its end value twice: once on arriving and once on the tick that stops.
    std::vector<double> factors;
    for (int i = 0; i < 20; ++i) {
        const bool more = morph.Tick(hot);
        factors.push_back(morph.Factor());
        if (!more) break;
    }
    return factors;
}

// Snap puts the factor at one end at once. Each tick moves it 0.2 toward the end that hot selects,
// and the tick after reaching that end asks to stop.
TEST(Morph, StepsByAFifthAndRestsExactlyOnItsEnds) {
    const struct {
        bool startActive;
        bool hot;
        std::vector<double> factors;
    } cases[] = {
        {false, true, {0.2, 0.4, 0.6, 0.8, 1.0, 1.0}},
        {true, false, {0.8, 0.6, 0.4, 0.2, 0.0, 0.0}},
        {true, true, {1.0}},  // already there: the first tick stops the timer
        {false, false, {0.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startActive << c.hot);
        TspMorph morph;
        morph.Snap(c.startActive);
        const std::vector<double> factors = RunMorph(morph, c.hot);
        ASSERT_EQ(factors.size(), c.factors.size());
        for (size_t i = 0; i < factors.size(); ++i) EXPECT_NEAR(factors[i], c.factors[i], 1e-12) << i;
        // The ends are exact: a factor a hair above 0 would still show a blend.
        EXPECT_EQ(factors.back(), c.hot ? 1.0 : 0.0);
        EXPECT_FALSE(morph.InBetween());
    }
}

TEST(Morph, TurningBackMidwayRetracesItsSteps) {
    TspMorph morph;
    morph.Tick(true);
    morph.Tick(true);
    morph.Tick(true);
    EXPECT_THAT(RunMorph(morph, false),
                ElementsAre(DoubleNear(0.4, 1e-12), DoubleNear(0.2, 1e-12), 0.0, 0.0));
}

// A ButtonHost that records only whether the morph timer runs; the repeat timer, repaint and modal
// result calls do nothing.
class MorphHost : public ButtonHost {
  public:
    void StartRepeatTimer(int) override {}
    void StopRepeatTimer() override {}
    void StartMorphTimer() override { running = true; }
    void StopMorphTimer() override { running = false; }
    void Repaint() override {}
    void SetModalResult(int) override {}
    bool running = false;
};

TEST(Morph, AButtonFadesBackToExactlyItsNormalPicture) {
    MorphHost host;
    TspSkinButtonState button(host);
    button.SkinChanged(true);
    button.MouseEnter();
    while (host.running) button.MorphTick();
    ASSERT_EQ(button.MorphFactor(), 1.0);
    button.MouseLeave();
    ASSERT_TRUE(host.running);
    std::vector<double> factors;
    std::vector<ButtonPicture> pictures;
    while (host.running && factors.size() < 20) {
        button.MorphTick();
        factors.push_back(button.MorphFactor());
        // Look reports kMorph while the factor blends and kNormal once it is back at 0.
        pictures.push_back(button.Look(true).picture);
    }
    EXPECT_THAT(factors, ElementsAre(DoubleNear(0.8, 1e-12), DoubleNear(0.6, 1e-12), DoubleNear(0.4, 1e-12),
                                     DoubleNear(0.2, 1e-12), 0.0, 0.0));
    EXPECT_THAT(pictures, ElementsAre(ButtonPicture::kMorph, ButtonPicture::kMorph, ButtonPicture::kMorph,
                                      ButtonPicture::kMorph, ButtonPicture::kNormal, ButtonPicture::kNormal));
}

// A non-flat check box whose record morphs, with its timer and repaints counted.
class CheckMorphTest : public testing::Test {
  protected:
    void SetUp() override {
        // The box's timer and repaint callbacks write into the fixture so tests can watch them.
        box.MorphTimer = [this](bool run) { running = run; };
        box.Repaint = [this] { ++repaints; };
        box.SkinChanged(true);
    }
    void Settle() {
        // Capped at 20 ticks, so a morph that never stops fails the checks instead of hanging.
        for (int i = 0; running && i < 20; ++i) box.MorphTick();
    }
    TspSkinCheckRadioState box;
    bool running = false;
    int repaints = 0;
};

// The rows run in order on one box, so each starts from the previous row's settled state. With the
// focus held, leaving keeps the active picture, and only the blur fades it back to 0.
TEST_F(CheckMorphTest, TheMouseAndTheFocusFadeTheActivePictureInAndOut) {
    const struct {
        const char* event;
        void (*apply)(TspSkinCheckRadioState&);
        double settled;
    } cases[] = {
        {"enter", [](TspSkinCheckRadioState& b) { b.MouseEnter(); }, 1.0},
        {"leave", [](TspSkinCheckRadioState& b) { b.MouseLeave(); }, 0.0},
        {"focus", [](TspSkinCheckRadioState& b) { b.FocusChanged(true); }, 1.0},
        {"enter while focused", [](TspSkinCheckRadioState& b) { b.MouseEnter(); }, 1.0},
        {"leave while focused", [](TspSkinCheckRadioState& b) { b.MouseLeave(); }, 1.0},
        {"blur", [](TspSkinCheckRadioState& b) { b.FocusChanged(false); }, 0.0},
        {"press", [](TspSkinCheckRadioState& b) { b.MouseDown(); }, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        c.apply(box);
        // A row whose target already equals the current factor, such as entering while focused,
        // skips the blend check because nothing is left to fade.
        if (box.MorphFactor() != c.settled) {
            EXPECT_TRUE(running) << "a change of look starts the timer";
            box.MorphTick();
            EXPECT_TRUE(box.Morphing()) << "the first tick shows a blend";
        }
        Settle();
        EXPECT_FALSE(running);
        EXPECT_EQ(box.MorphFactor(), c.settled);
        EXPECT_FALSE(box.Morphing());
    }
}

TEST_F(CheckMorphTest, DisablingOrANewSkinStopsItAtAnEnd) {
    box.MouseEnter();
    box.MorphTick();
    box.MorphTick();
    // Disabling partway through stops the timer, drops the factor to exactly 0 and forgets the
    // mouse.
    box.EnabledChanged(false);
    EXPECT_FALSE(running);
    EXPECT_EQ(box.MorphFactor(), 0.0);
    EXPECT_FALSE(box.MouseIn());

    box.EnabledChanged(true);
    box.MouseEnter();
    box.MorphTick();
    box.SkinChanged(true);  // still under the mouse: the active picture at once
    EXPECT_FALSE(running);
    EXPECT_EQ(box.MorphFactor(), 1.0);
    // A skin without morphing puts the factor at 0 at once.
    box.SkinChanged(false);
    EXPECT_EQ(box.MorphFactor(), 0.0);
}

// Without morphing, each of the three changes repaints once and the timer never starts.
TEST_F(CheckMorphTest, WithoutMorphingAChangeOfLookOnlyRepaints) {
    box.SkinChanged(false);
    const int before = repaints;
    box.MouseEnter();
    box.MouseLeave();
    box.FocusChanged(true);
    EXPECT_FALSE(running);
    EXPECT_EQ(repaints, before + 3);
    EXPECT_FALSE(box.Morphing());
}

}  // namespace
}  // namespace vemora::skin
