// The caption buttons: hover, press and release, their looks, fades, and the built-in frame.
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "skin/draw/copy_rect.h"

namespace vemora::skin::testing {
namespace {

// Drives the frame through the same calls that mouse messages and timer ticks make, and reads back
// how the buttons draw.
class Buttons : public FrameFixture {
  protected:
    // The mouse moves to a window point: the 50 ms tick notices it.
    void MoveTo(Point p) { form->OnMouseTimer(Screen(p)); }
    // Lets every fade run to its end.
    void SettleFades() {
        // At most 20 ticks, stopping as soon as the frame turns the fade timer off. A full fade
        // takes five steps plus one idle tick.
        for (int tick = 0; platform.morphTimer && tick < 20; ++tick) form->OnMorphTimer();
    }
    void Press(Point p) {
        // The hit test comes first, as it does for a real press. The non-client press is then
        // reported as landing on an object.
        form->FrameHitTest(Screen(p));
        form->OnNcButtonDown(kLeftButton, Screen(p), kHtObject);
    }
    // After a press the window holds the capture, so the release arrives as a client message.
    void Release() { form->OnButtonUp(kLeftButton); }

    // The object as it draws itself on the window with the update flag.
    Image24 Look(const std::string& name) {
        // The canvas origin is the object's top-left, so the object's window coordinates land at
        // (0, 0) of an image exactly its size.
        TspActiveSkinObject& object = Object(name);
        Image24 image(RectWidth(object.ObjectRect), RectHeight(object.ObjectRect));
        ObjectCanvas canvas{image, {object.ObjectRect.left, object.ObjectRect.top}};
        form->DrawObject(object, canvas);
        return image;
    }
    // A rectangle of the buttons' picture at the object's size.
    Image24 Picture(const std::string& name, const Rect& from) {
        const Rect& r = Object(name).ObjectRect;
        Image24 image(RectWidth(r), RectHeight(r));
        // The whole image is filled from the rectangle `from` of the buttons' picture. Look(name)
        // must equal this for the look being checked.
        CopyRect(image, {0, 0, image.Width(), image.Height()}, VemoraSkin().ActivePictures[0], from);
        return image;
    }
};

TEST_F(Buttons, PressAndReleaseOverTheCloseButtonClosesTheHost) {
    const Point close = Centre("closebutton");
    MoveTo(close);
    Press(close);
    // The press takes the mouse capture, and the release gives it back.
    EXPECT_TRUE(platform.captured);
    EXPECT_TRUE(Button("closebutton").Down());
    Release();
    EXPECT_FALSE(platform.captured);
    EXPECT_FALSE(Button("closebutton").Down());
    EXPECT_EQ(platform.closed, 1);
}

TEST_F(Buttons, PressMoveOffAndReleaseDoesNothing) {
    const Point close = Centre("closebutton");
    MoveTo(close);
    Press(close);
    // The caption point (100, 10), off every button, while the button is still held.
    MoveTo({100, 10});
    Release();
    EXPECT_EQ(platform.closed, 0);
    EXPECT_FALSE(Button("closebutton").Down());
    EXPECT_FALSE(Object("closebutton").Active);
    SettleFades();
    // Once its fade ends, the un-hovered button draws its plain SkinRect look.
    EXPECT_TRUE(Look("closebutton") == Picture("closebutton", Object("closebutton").SkinRect));
}

// The system-menu button opens its menu below itself and stays down while the menu is open;
// with an empty menu it is an ordinary button.
TEST_F(Buttons, TheSystemMenuButtonStaysDownWhileItsMenuIsOpen) {
    const struct {
        bool hasItems;
        bool downAfterRelease;
    } kCases[] = {{true, true}, {false, false}};
    // Default border icons include the system menu. The skin is set again so the objects are
    // rebuilt with that button enabled.
    form->SetBorderIcons(TspBorderIcons{});  // with the system-menu button
    form->SetSkinData(&VemoraSkin());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.hasItems);
        platform.systemMenuHasItems = c.hasItems;
        platform.systemMenuAnchors.clear();
        const Rect r = Object("sysmenubutton").ObjectRect;
        MoveTo(Centre("sysmenubutton"));
        Press(Centre("sysmenubutton"));
        ASSERT_EQ(platform.systemMenuAnchors.size(), 1u);
        // The menu is anchored on the button's own rectangle in screen coordinates.
        EXPECT_EQ(platform.systemMenuAnchors[0],
                  (Rect{platform.bounds.left + r.left, platform.bounds.top + r.top,
                        platform.bounds.left + r.right, platform.bounds.top + r.bottom}));
        Release();
        // With items, the button stays down after the release. With an empty menu, the release
        // lifts it like any other button.
        EXPECT_EQ(Button("sysmenubutton").Down(), c.downAfterRelease);
        // Ending menu mode lifts the button in both cases, so the next case starts from it up.
        form->ReleaseMenuButton();  // menu mode ends
        EXPECT_FALSE(Button("sysmenubutton").Down());
    }
}

// Object hints follow the pointer from button to button and go when it leaves them; they need
// both the frame's switch and a hint component, and Vemora's frame has neither switch on.
TEST_F(Buttons, ObjectHintsShowOverButtonsAndHideWhenThePointerLeaves) {
    using Hints = std::vector<std::string>;
    // Expected hint calls for each combination. The first row's strings are the program's own
    // default hints, and the second row's come from the skin.
    const struct {
        bool showObjectHint, skinHint, useDefault;
        Hints expected;
    } kCases[] = {
        {true, true, true, {"show 关闭", "hide", "show 最大化", "hide"}},
        {true, true, false, {"show Close", "hide", "show Maximize", "hide"}},  // the skin's own
        {false, true, true, {}},
        {true, false, true, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.showObjectHint << c.skinHint << c.useDefault);
        form->ShowObjectHint = c.showObjectHint;
        form->UseDefaultObjectHint = c.useDefault;
        platform.skinHint = c.skinHint;
        // Setting the skin again rebuilds the objects, so each case starts with no hover and no
        // hint.
        form->SetSkinData(&VemoraSkin());
        platform.hints.clear();
        MoveTo(Centre("closebutton"));
        MoveTo(Centre("closebutton"));  // resting shows it once
        MoveTo(Centre("maximizebutton"));
        // (100, 200) lies below the caption, in the client area.
        MoveTo({100, 200});  // into the client area
        EXPECT_EQ(platform.hints, c.expected);
    }
}

// A showing hint goes whenever the frame forgets the button under the pointer, not only when
// the pointer moves off it.
TEST_F(Buttons, AShowingHintGoesWhenTheFrameForgetsItsButton) {
    using Forget = void (*)(TspDynamicSkinForm&);
    // Each case is one event that should clear the frame's hover object, and with it any hint
    // shown.
    const struct {
        const char* name;
        Forget forget;
    } kCases[] = {
        {"activation", [](TspDynamicSkinForm& f) { f.OnActivate(); }},
        {"a skin change", [](TspDynamicSkinForm& f) { f.SkinChanging(&VemoraSkin()); }},
        {"new border icons", [](TspDynamicSkinForm& f) { f.SetBorderIcons(TspBorderIcons{}); }},
        {"entering a move",
         [](TspDynamicSkinForm& f) { f.OnEnterSizeMove(true); }},  // last: the move goes on
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        form->ShowObjectHint = true;
        platform.skinHint = true;
        // Rebuilding and clearing per case means each event is seen on a fresh hover with only its
        // own "hide".
        form->SetSkinData(&VemoraSkin());
        platform.hints.clear();
        MoveTo(Centre("closebutton"));
        ASSERT_EQ(platform.hints, std::vector<std::string>{"show 关闭"});
        platform.hints.clear();
        c.forget(*form);
        EXPECT_EQ(platform.hints, std::vector<std::string>{"hide"});
    }
}

// The hover tick runs only while it has something to follow: the pointer over the frame, or
// a button lit or held. An idle window with the pointer elsewhere polls nothing.
TEST_F(Buttons, TheHoverTickStopsOnceThePointerIsOffTheFrameWithNothingLitOrHeld) {
    // (-40, -40) lies outside the window on both axes, and (300, 250) is in the client area.
    const Point outside{-40, -40};
    const Point client{300, 250};
    const struct {
        const char* name;
        bool pressFirst;
        Point to;
        bool running;
    } kCases[] = {
        {"over a caption button", false, Centre("closebutton"), true},
        {"over the caption", false, {100, 10}, true},
        {"into the client area", false, client, false},
        {"out of the window", false, outside, false},
        {"out of the window with a button held", true, outside, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        form->SetSkinData(&VemoraSkin());
        MoveTo(Centre("closebutton"));
        if (c.pressFirst) Press(Centre("closebutton"));
        // The timer is forced on so the move itself shows whether it switches the timer off.
        platform.mouseTimer = true;
        MoveTo(c.to);
        EXPECT_EQ(platform.mouseTimer, c.running);
        // Releasing keeps the held button from carrying into the next case.
        if (c.pressFirst) Release();
    }
    // Checking that the caption point is not on an object ensures the restart below comes from the
    // minimize button.
    ASSERT_EQ(form->FrameHitTest(Screen({100, 10})), kHtCaption) << "the caption point is not on an object";
    platform.mouseTimer = false;
    form->FrameHitTest(Screen(Centre("minimizebutton")));
    EXPECT_TRUE(platform.mouseTimer) << "an object under the pointer starts it again";
}

// Hiding the window ends every hover, fade and hint and stops both timers.
TEST_F(Buttons, HidingTheWindowStopsItsTimersAndForgetsTheHover) {
    // Hints are switched on so the hide request on OnHide can be seen.
    form->ShowObjectHint = true;
    platform.skinHint = true;
    form->SetSkinData(&VemoraSkin());
    MoveTo(Centre("closebutton"));
    MoveTo(Centre("maximizebutton"));  // the close button fades out
    ASSERT_TRUE(platform.morphTimer);
    platform.mouseTimer = true;
    platform.hints.clear();
    form->OnHide();
    // After OnHide, both timers are off, the hint is hidden, and each button has lost MouseIn and
    // its fade factor.
    EXPECT_FALSE(platform.mouseTimer);
    EXPECT_FALSE(platform.morphTimer);
    EXPECT_EQ(platform.hints, std::vector<std::string>{"hide"});
    for (const char* name : {"closebutton", "maximizebutton"}) {
        EXPECT_FALSE(Object(name).MouseIn) << name;
        EXPECT_EQ(Object(name).MorphFactor, 0) << name;
    }
}

// A bare form with an empty TspSkinData. Without resource strings, each command gets the program's
// own hint, and cmDefault gets an empty one.
TEST(DefaultObjectHints, FromTheSkinsStringsElseTheProgramsOwn) {
    FakePlatform platform;
    TspDynamicSkinForm form(platform);
    TspSkinData skin;
    form.SetSkinData(&skin);
    const struct {
        SkinCommand command;
        std::string own, fromStrings;
    } kCases[] = {
        {SkinCommand::cmClose, "关闭", "Close"},
        {SkinCommand::cmMaximize, "最大化", "最大化"},  // its string is empty
        {SkinCommand::cmMinimize, "最小化", "Minimize"},
        {SkinCommand::cmSysMenu, "系统菜单", "System menu"},
        {SkinCommand::cmRollUp, "卷起", "Roll Up"},
        {SkinCommand::cmMinimizeToTray, "最小化到系统托盘区", "Minimize to Tray"},
        {SkinCommand::cmDefault, "", ""},
    };
    for (const auto& c : kCases) EXPECT_EQ(form.DefaultObjectHint(c.command), c.own) << c.own;
    TspResourceStrData strings;
    // Entries are "KEY=value". rfind with position 0 tests for the prefix. Clearing the maximize
    // value shows that an empty skin string falls back to the program's own hint.
    for (std::string& entry : strings.ResStrings) {
        if (entry.rfind("MAXBUTTON_HINT=", 0) == 0) entry = "MAXBUTTON_HINT=";
    }
    skin.SetResourceStrData(&strings);
    for (const auto& c : kCases) EXPECT_EQ(form.DefaultObjectHint(c.command), c.fromStrings) << c.own;
}

TEST_F(Buttons, AHeldButtonKeepsTheOthersFromLightingUp) {
    // Maximize is held while the pointer moves over minimize.
    MoveTo(Centre("maximizebutton"));
    Press(Centre("maximizebutton"));
    MoveTo(Centre("minimizebutton"));
    EXPECT_FALSE(Object("minimizebutton").Active);
    // No object is hovered while another is held.
    EXPECT_EQ(form->HoverObject(), -1);
    Release();
    // The release lands away from the held button, so maximize does not act and the frame stays
    // normal.
    EXPECT_EQ(form->FrameState(), kFrameNormal);
}

TEST_F(Buttons, MaximizeButtonTogglesAndShowsItsRestoreLooksWhileMaximized) {
    const Rect before = platform.bounds;
    const auto& maximize = dynamic_cast<const TspDataSkinStdButton&>(
        *VemoraSkin().SkinObjects[VemoraSkin().IndexOfObject("maximizebutton")]);
    MoveTo(Centre("maximizebutton"));
    Press(Centre("maximizebutton"));
    Release();
    ASSERT_EQ(form->FrameState(), kFrameMaximized);
    EXPECT_EQ(platform.bounds, platform.workArea_);
    // The fake platform only stores new bounds, so the test reports the new size to the form
    // itself.
    form->OnSize(RectWidth(platform.bounds), RectHeight(platform.bounds));
    // Moving to the caption takes the hover off, so after the fades the button shows its resting
    // look.
    MoveTo({100, 10});
    SettleFades();
    // While the window is maximized, each state uses the Restore variant of its rectangle.
    EXPECT_TRUE(Look("maximizebutton") == Picture("maximizebutton", maximize.RestoreRect));
    MoveTo(Centre("maximizebutton"));
    SettleFades();
    EXPECT_TRUE(Look("maximizebutton") == Picture("maximizebutton", maximize.RestoreActiveRect));
    Press(Centre("maximizebutton"));
    EXPECT_TRUE(Look("maximizebutton") == Picture("maximizebutton", maximize.RestoreDownRect));
    Release();
    EXPECT_EQ(form->FrameState(), kFrameNormal);
    EXPECT_EQ(platform.bounds, before);
    form->OnSize(RectWidth(platform.bounds), RectHeight(platform.bounds));
    MoveTo({100, 10});
    SettleFades();
    EXPECT_TRUE(Look("maximizebutton") == Picture("maximizebutton", maximize.SkinRect));
}

TEST_F(Buttons, AnInactiveWindowShowsInactiveLooksAndNoHover) {
    platform.active = false;
    // OnActivate lets the form pick up the inactive flag just set.
    form->OnActivate();
    for (const char* name : {"closebutton", "minimizebutton", "maximizebutton"}) {
        MoveTo(Centre(name));
        EXPECT_FALSE(Object(name).Active) << name;
        // Hovering an inactive window lights nothing, and each button keeps its InActiveSkinRect
        // look.
        EXPECT_TRUE(Look(name) == Picture(name, Object(name).InActiveSkinRect)) << name;
    }
    EXPECT_EQ(form->HoverObject(), -1);
}

TEST_F(Buttons, MinimizeOfTheMainFormMinimizesTheApplication) {
    platform.mainForm = true;
    MoveTo(Centre("minimizebutton"));
    Press(Centre("minimizebutton"));
    Release();
    EXPECT_EQ(platform.applicationMinimized, 1);
}

TEST_F(Buttons, WithAlwaysMinimizeToTrayTheMinimizeButtonGoesToTheTrayWhenThereIsOne) {
    // The tray is used only when AlwaysMinimizeToTray is set and a tray handler exists. Every
    // other case does a plain application minimize.
    const struct {
        bool always, tray;
        int toTray, minimized;
    } kCases[] = {{true, true, 1, 0}, {true, false, 0, 1}, {false, true, 0, 1}};
    platform.mainForm = true;
    for (const auto& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.always << c.tray);
        int toTray = 0;
        platform.applicationMinimized = 0;
        form->AlwaysMinimizeToTray = c.always;
        // The handler is reset each case, so a case without a tray does not keep the previous
        // case's lambda.
        form->MinimizeToTrayHandler = nullptr;
        if (c.tray) form->MinimizeToTrayHandler = [&] { ++toTray; };
        MoveTo(Centre("minimizebutton"));
        Press(Centre("minimizebutton"));
        Release();
        EXPECT_EQ(toTray, c.toTray);
        EXPECT_EQ(platform.applicationMinimized, c.minimized);
    }
}

TEST_F(Buttons, AFadeTakesFiveStepsAndReversesFromWhereItIs) {
    TspActiveSkinObject& close = Object("closebutton");
    // The close button fades, so the hover drives MorphFactor through timer ticks.
    ASSERT_TRUE(close.Morphing);
    MoveTo(Centre("closebutton"));
    EXPECT_TRUE(platform.morphTimer);
    std::vector<double> factors;
    while (platform.morphTimer && factors.size() < 10) {
        form->OnMorphTimer();
        factors.push_back(close.MorphFactor);
    }
    // Five steps, then a tick that finds nothing to do and stops the timer.
    EXPECT_EQ(factors, (std::vector<double>{0.2, 0.4, 0.6, 0.8, 1, 1}));

    MoveTo({100, 10});
    // The timer is forced on so the two ticks below step the fade down even if the move left the
    // timer off.
    platform.morphTimer = true;
    for (int i = 0; i < 2; ++i) form->OnMorphTimer();
    // Two steps down from 1: 0.8, then 0.6.
    EXPECT_DOUBLE_EQ(close.MorphFactor, 0.6);
    MoveTo(Centre("closebutton"));  // back in halfway: up again from 0.6
    factors.clear();
    while (platform.morphTimer && factors.size() < 10) {
        form->OnMorphTimer();
        factors.push_back(close.MorphFactor);
    }
    // From 0.6 the fade needs only two steps up, then the idle tick that stops the timer.
    EXPECT_EQ(factors, (std::vector<double>{0.8, 1, 1}));
}

TEST_F(Buttons, DisabledButtonsAreNeitherHitNorPlaced) {
    // The system menu is not among the border icons: its button has its own picture, so it
    // disappears instead of staying as a dead part of the frame.
    const TspActiveSkinObject& menu = Object("sysmenubutton");
    EXPECT_FALSE(menu.Enabled);
    EXPECT_FALSE(menu.Visible);
    // One pixel inside the hidden button's rectangle.
    MoveTo({menu.ObjectRect.left + 1, menu.ObjectRect.top + 1});
    EXPECT_NE(form->HoverObject(), 2);
}

TEST_F(FrameFixture, CaptionTextIsShortenedInItsRectangle) {
    auto& caption = dynamic_cast<TspSkinCaptionObject&>(Object("caption"));
    EXPECT_EQ(caption.Text, "Vemora V2.8");
    // Every character measures 7 pixels, so widths are easy to compute by hand.
    const TextMeasure sevenEach = [](std::string_view text) { return 7 * static_cast<int>(text.size()); };
    const auto placed = PlaceCaptionText(caption, caption.Text, sevenEach, 16);
    ASSERT_TRUE(placed);
    // Left-aligned in textrect (4,1,363,18) of the object at (6,4), its right edge moved with the width.
    EXPECT_EQ(placed->at, (Point{6 + 4, 4 + 1 + 17 / 2 - 8}));
    // 277 + 223 = 500 for the default 601-pixel window.
    EXPECT_EQ(placed->textRect.right, 277 + dx());
    const auto longOne = PlaceCaptionText(caption, std::string(200, 'x'), sevenEach, 16);
    ASSERT_TRUE(longOne);
    // Room for the text is 267 + 223 = 490 pixels, which holds 70 characters. 67 x's plus "..."
    // fill exactly those 70.
    EXPECT_EQ(longOne->text, std::string((267 + dx()) / 7 - 3, 'x') + "...");
    // An empty caption places nothing.
    EXPECT_FALSE(PlaceCaptionText(caption, "", sevenEach, 16));
}

// With no skin, the form lays out its own frame. The first object is the close button, and the
// minimum track height is the caption height (19, or 15 for a tool window) plus 6.
TEST(BuiltInFrame, LayoutOfTheCaptionAndButtons) {
    const struct {
        bool toolWindow, showIcon;
        Rect close, caption;
    } cases[] = {
        {false, false, {581, 4, 598, 21}, {20, 3, 530, 19}},
        {true, false, {585, 4, 598, 17}, {16, 3, 546, 15}},
        {false, true, {581, 4, 598, 21}, {19, 3, 530, 19}},
    };
    for (const auto& c : cases) {
        FakePlatform platform;
        platform.toolWindow = c.toolWindow;
        TspDynamicSkinForm form(platform);
        form.SetShowIcon(c.showIcon);
        form.SetBorderIcons({});
        const Rect caption = form.BuiltInLayout();
        EXPECT_EQ(form.Objects()[0]->ObjectRect, c.close) << c.toolWindow << c.showIcon;
        EXPECT_EQ(caption, c.caption) << c.toolWindow << c.showIcon;
        EXPECT_EQ(form.MinTrackHeight(), (c.toolWindow ? 15 : 19) + 6);
    }
}

// The tray button calls the form's handler first and then the OnMinimizeToTray event. Without a
// handler neither runs, and there is no plain minimize either.
TEST(BuiltInFrame, TheTrayButtonMinimizesToTheFormsTrayWhenTheFormGaveOne) {
    for (const bool withTray : {true, false}) {
        FakePlatform platform;
        TspDynamicSkinForm form(platform);
        TspBorderIcons icons;
        icons.biMinimizeToTray = true;
        form.SetBorderIcons(icons);
        std::vector<std::string> calls;
        if (withTray) form.MinimizeToTrayHandler = [&] { calls.push_back("tray"); };
        form.OnMinimizeToTray = [&] { calls.push_back("event"); };
        form.BuiltInLayout();
        const TspActiveSkinObject* tray = nullptr;
        for (const auto& object : form.Objects()) {
            const auto* button = dynamic_cast<const TspSkinStdButtonObject*>(object.get());
            if (button && button->Command == SkinCommand::cmMinimizeToTray) tray = button;
        }
        ASSERT_TRUE(tray && tray->Visible);
        const Rect& r = tray->ObjectRect;
        const Point at{platform.bounds.left + (r.left + r.right) / 2,
                       platform.bounds.top + (r.top + r.bottom) / 2};
        // Hover, hit test, press and release at the button's screen centre, in the order the frame
        // gets them.
        form.OnMouseTimer(at);
        form.FrameHitTest(at);
        form.OnNcButtonDown(kLeftButton, at, kHtObject);
        form.OnButtonUp(kLeftButton);
        EXPECT_EQ(calls, withTray ? (std::vector<std::string>{"tray", "event"}) : std::vector<std::string>{})
            << withTray;
        EXPECT_EQ(platform.applicationMinimized, 0) << "not a plain minimize";
    }
}

TEST(BuiltInFrame, ALongCaptionIsShortenedAndCentred) {
    const TextMeasure sevenEach = [](std::string_view text) { return 7 * static_cast<int>(text.size()); };
    const Rect area{20, 3, 530, 19};
    const auto shortOne = PlaceBuiltInCaptionText(area, 19, "Vemora", sevenEach, 13);
    ASSERT_TRUE(shortOne);
    // Free width is 510 + 3 = 513. "Vemora" is 42 pixels plus a margin of 5, so c = 17 + 256 - 23
    // = 250 and the text rectangle runs from 250 to 297.
    const int free = 510 + 3, c = 17 + free / 2 - (42 + 5) / 2;
    EXPECT_EQ(shortOne->textRect, (Rect{c, 0, c + 47, 19}));
    // The text starts 3 pixels into its rectangle. Vertically, half the 19-pixel area less half
    // the 13-pixel text gives 9 - 6 = 3.
    EXPECT_EQ(shortOne->at, (Point{c + 3, 9 - 6}));
    const auto longOne = PlaceBuiltInCaptionText(area, 19, std::string(100, 'x'), sevenEach, 13);
    ASSERT_TRUE(longOne);
    // 513 / 7 = 73 characters fit, so 70 x's plus "..." are kept.
    EXPECT_EQ(longOne->text, std::string(free / 7 - 3, 'x') + "...");
    const int w = 7 * static_cast<int>(longOne->text.size());
    // w = 511, so the left edge is 17 + 256 - 258 = 15.
    EXPECT_EQ(longOne->textRect.left, 17 + free / 2 - (w + 5) / 2);
}

}  // namespace
}  // namespace vemora::skin::testing
