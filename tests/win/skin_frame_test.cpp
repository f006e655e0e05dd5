// The main window's skinned frame, on a real window: its style, client area, outline, hit
// test, size limits, the pixels on screen, and the caption buttons driven by messages.
#include <gmock/gmock.h>

#include <functional>

#include "skin/draw/win/regions.h"
#include "skin/frame/frame_geometry.h"
#include "skin/hints/win/skin_hint.h"
#include "support/form_fixture.h"
#include "win/gdi.h"
#include "win/text.h"

namespace vemora::test {
namespace {

using skin::Point;

class SkinFrameTest : public FormFixture {
  protected:
    // Each test needs the form shown and in the foreground first: the active frame picture, the
    // on-screen pixel reads and the hit tests on a real window all depend on it. The extra pump
    // lets the first paint and pending messages finish.
    void SetUp() override {
        FormFixture::SetUp();
        form->Show();
        SetForegroundWindow(form->hwnd());
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == form->hwnd(); }));
        PumpFor(100);
    }

    // The window rectangle in screen coordinates, skinned frame included; every Point in these
    // tests is relative to its top-left corner.
    RECT Bounds() const {
        RECT r{};
        GetWindowRect(form->hwnd(), &r);
        return r;
    }
    // Turns a window-relative point into the screen-coordinate lParam that WM_NCHITTEST and the
    // non-client mouse messages carry. MAKELPARAM keeps x in the low word and y in the high word.
    LPARAM ScreenPoint(Point p) const {
        const RECT b = Bounds();
        return MAKELPARAM(b.left + p.x, b.top + p.y);
    }
    // Sent, not posted, so the value is what the frame's own handler returns for that point at
    // once.
    int HitTest(Point p) const { return int(SendMessageW(form->hwnd(), WM_NCHITTEST, 0, ScreenPoint(p))); }
    // A click as the system delivers it: press on the frame, release to the captured window.
    void Click(Point p) {
        // The hit code goes in as the wParam of the press, as the system would send it, so the
        // frame acts on the area it has just reported.
        const int hit = HitTest(p);
        SendMessageW(form->hwnd(), WM_NCLBUTTONDOWN, hit, ScreenPoint(p));
        // The release arrives as a client message at client position (-1,-1).
        SendMessageW(form->hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(-1, -1));
    }
    // Finds a skin object by IDName among the frame form's objects and returns the centre of its
    // ObjectRect. For example, left 10, right 30, top 4 and bottom 20 give (20,12). An unknown
    // name records a failure and returns a default point, so the test goes on but fails.
    Point Centre(const char* name) const {
        for (const auto& object : form->Frame().Form().Objects()) {
            if (object->IDName == name) {
                const skin::Rect& r = object->ObjectRect;
                return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
            }
        }
        ADD_FAILURE() << "no object " << name;
        return {};
    }
    // Reads the pixel that is actually on screen at a window-relative point, in screen
    // coordinates. Whatever window lies on top there is what gets read.
    COLORREF ScreenPixel(Point p) const {
        const RECT b = Bounds();
        return GetPixel(win::ClientDc().get(), b.left + p.x, b.top + p.y);
    }
    // The skin's PixelColor keeps red in bits 16 to 23 and blue in the low byte, while a COLORREF
    // keeps red in the low byte. The channels are therefore repacked, so 0x112233 becomes
    // RGB(0x11,0x22,0x33).
    static COLORREF PicturePixel(const skin::Image24& picture, Point p) {
        const skin::PixelColor c = picture.GetPixel(p.x, p.y);
        return RGB((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    }
};

TEST_F(SkinFrameTest, NoPlatformCaptionAndTheClientInsetByTheSkin) {
    // The window has no platform caption but keeps its sizing frame; the skin draws the title bar
    // itself.
    const LONG style = GetWindowLongW(form->hwnd(), GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, 0);
    EXPECT_NE(style & WS_THICKFRAME, 0);
    RECT client{};
    GetClientRect(form->hwnd(), &client);
    EXPECT_EQ(client.right, 585);
    EXPECT_EQ(client.bottom, 410);
    POINT origin{0, 0};
    ClientToScreen(form->hwnd(), &origin);
    const RECT b = Bounds();
    // The client area is inset 8 left and 27 top. With totals of 16 and 34, the right inset is
    // also 8 and the bottom inset is 34 - 27 = 7.
    EXPECT_EQ(origin.x - b.left, 8);
    EXPECT_EQ(origin.y - b.top, 27);
    EXPECT_EQ(b.right - b.left, 585 + 16);
    EXPECT_EQ(b.bottom - b.top, 410 + 34);
    wchar_t caption[64] = {};
    GetWindowTextW(form->hwnd(), caption, 64);
    EXPECT_EQ(win::Narrow(caption), "Vemora V2.8(目录监视专家)");
}

TEST_F(SkinFrameTest, TheOutlineIsTheMasksRegionAtTheWindowsSize) {
    const skin::TspSkinData& skin = form->SkinData();
    // The expected outline is rebuilt from the same skin data and the window's current size, and
    // then compared with the region the frame set.
    const RECT b = Bounds();
    const skin::FrameSkin frameSkin{&skin.FormInfo, skin.Picture.Width(), skin.Picture.Height()};
    const skin::FrameGeometry g = skin::CalcFrameGeometry(frameSkin, b.right - b.left, b.bottom - b.top);
    const skin::UniqueRegion expected = skin::gdi::RegionFromFrameMask(
        skin::PictureMaskPoints(frameSkin), skin::WindowMaskPoints(g), skin.MaskPicture, g.width, g.height);
    ASSERT_TRUE(expected);
    // GetWindowRgn copies into an existing region, so an empty one is made first.
    const skin::UniqueRegion actual(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(form->hwnd(), actual.get()), ERROR);
    EXPECT_TRUE(EqualRgn(actual.get(), expected.get()));
    EXPECT_FALSE(PtInRegion(actual.get(), 0, 0));  // the rounded corners are cut
    EXPECT_FALSE(PtInRegion(actual.get(), g.width - 1, g.height - 1));
    // A point on the top edge just past the cut corner is inside.
    EXPECT_TRUE(PtInRegion(actual.get(), 5, 0));
}

TEST_F(SkinFrameTest, HitTestAtCornersBordersCaptionButtonsAndClient) {
    const RECT b = Bounds();
    // All points are window-relative. Each corner and border point sits within a few pixels of its
    // edge, and each caption button is tested at its object's centre.
    const int w = b.right - b.left, h = b.bottom - b.top;
    const struct {
        const char* what;
        Point p;
        int code;
    } cases[] = {
        {"top-left corner", {2, 2}, HTTOPLEFT},
        {"top-right corner", {w - 3, 3}, HTTOPRIGHT},
        {"bottom-left corner", {3, h - 2}, HTBOTTOMLEFT},
        {"bottom-right corner", {w - 3, h - 3}, HTBOTTOMRIGHT},
        {"left border", {1, 100}, HTLEFT},
        {"right border", {w - 2, 100}, HTRIGHT},
        {"top border", {100, 1}, HTTOP},
        {"bottom border", {200, h - 2}, HTBOTTOM},
        {"caption", {100, 12}, HTCAPTION},
        {"close button", Centre("closebutton"), HTOBJECT},
        {"maximize button", Centre("maximizebutton"), HTOBJECT},
        {"minimize button", Centre("minimizebutton"), HTOBJECT},
        {"client", {300, 200}, HTCLIENT},
    };
    // The case name goes into each failure, so the single loop still tells which area went wrong.
    for (const auto& c : cases) EXPECT_EQ(HitTest(c.p), c.code) << c.what;
}

TEST_F(SkinFrameTest, SizeLimitsAreTheMinimumWidthAndTheCaptionBar) {
    // The struct starts zeroed, so the values read back come only from the frame's handler.
    MINMAXINFO info{};
    SendMessageW(form->hwnd(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(info.ptMinTrackSize.x, 592);
    // 34 is the top and bottom insets together (27 + 7). The window can therefore shrink to its
    // caption bar with no client height left.
    EXPECT_EQ(info.ptMinTrackSize.y, 34);
    // A request of 300 by 20 is below both limits, and the window ends at exactly the minimum, so
    // the limits hold for programmatic resizing too.
    SetWindowPos(form->hwnd(), nullptr, 0, 0, 300, 20, SWP_NOMOVE | SWP_NOZORDER);
    const RECT b = Bounds();
    EXPECT_EQ(b.right - b.left, 592);
    EXPECT_EQ(b.bottom - b.top, 34);
}

TEST_F(SkinFrameTest, FramePixelsAreThePicturesActiveAndInactive) {
    const skin::TspSkinData& skin = form->SkinData();
    // Corner pixels inside the outline, left of the caption text.
    const Point corners[] = {{5, 0}, {3, 2}, {2, 10}, {6, 20}};
    // The frame paints after activation without the test driving it, so the first point is polled
    // for up to 3000 ms before all of them are compared.
    ASSERT_TRUE(
        PumpUntil([&] { return ScreenPixel(corners[0]) == PicturePixel(skin.Picture, corners[0]); }, 3000));
    for (Point p : corners) EXPECT_EQ(ScreenPixel(p), PicturePixel(skin.Picture, p)) << p.x << "," << p.y;

    // Another window takes the activation.
    const HWND other = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50,
                                       50, nullptr, nullptr, nullptr, nullptr);
    // Both calls move the activation to the other window, which should make the form repaint with
    // its inactive picture.
    SetForegroundWindow(other);
    SetActiveWindow(other);
    // This time the last corner is polled, and then every corner must match the inactive picture.
    ASSERT_TRUE(PumpUntil(
        [&] { return ScreenPixel(corners[3]) == PicturePixel(skin.InactivePicture, corners[3]); }, 3000));
    for (Point p : corners)
        EXPECT_EQ(ScreenPixel(p), PicturePixel(skin.InactivePicture, p)) << p.x << "," << p.y;
    DestroyWindow(other);
}

TEST_F(SkinFrameTest, MaximizeFillsTheWorkAreaAndRestoresTheBounds) {
    const RECT before = Bounds();
    Click(Centre("maximizebutton"));
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT b = Bounds();
    // The whole work area, or 1 pixel inside it when the work area is the whole screen.
    const bool margin = work.right - work.left == GetSystemMetrics(SM_CXSCREEN) &&
                        work.bottom - work.top == GetSystemMetrics(SM_CYSCREEN);
    const int m = margin ? 1 : 0;
    EXPECT_EQ(b.left, work.left + m);
    EXPECT_EQ(b.top, work.top + m);
    EXPECT_EQ(b.right, work.right - m);
    EXPECT_EQ(b.bottom, work.bottom - m);
    RECT client{};
    GetClientRect(form->hwnd(), &client);
    EXPECT_EQ(client.right, b.right - b.left - 16);  // the border follows the new size
    // The button's centre is looked up again for the second click, because maximizing may have
    // moved the button along with the wider frame.
    PumpFor(100);
    Click(Centre("maximizebutton"));
    b = Bounds();
    EXPECT_EQ(b.left, before.left);
    EXPECT_EQ(b.top, before.top);
    EXPECT_EQ(b.right, before.right);
    EXPECT_EQ(b.bottom, before.bottom);
}

// Every way in and out of the maximized state goes through the frame: the platform's own
// maximize never stays, the restore returns the bounds from before, and the button's glyph
// (the frame's state) agrees.
TEST_F(SkinFrameTest, EveryMaximizeAndRestorePathKeepsTheUsersBounds) {
    const HWND w = form->hwnd();
    // A double-click on the caption object's centre, carrying its hit code, followed by a release,
    // as in Click.
    const auto captionDblClk = [&] {
        const Point p = Centre("caption");
        SendMessageW(w, WM_NCLBUTTONDBLCLK, HitTest(p), ScreenPoint(p));
        SendMessageW(w, WM_LBUTTONUP, 0, MAKELPARAM(-1, -1));
    };
    const auto button = [&] { Click(Centre("maximizebutton")); };
    const auto sysMaximize = [&] { SendMessageW(w, WM_SYSCOMMAND, SC_MAXIMIZE, 0); };
    const auto sysRestore = [&] { SendMessageW(w, WM_SYSCOMMAND, SC_RESTORE, 0); };
    const auto showMaximized = [&] { ShowWindow(w, SW_MAXIMIZE); };
    const struct {
        const char* name;
        std::function<void()> maximize, restore;
    } cases[] = {
        {"caption double-click twice", captionDblClk, captionDblClk},
        {"button, then caption", button, captionDblClk},
        {"SC_MAXIMIZE, SC_RESTORE", sysMaximize, sysRestore},
        {"caption, then SC_RESTORE", captionDblClk, sysRestore},
        {"ShowWindow (Win+Up), then the button", showMaximized, button},
        {"SC_MAXIMIZE, then the button", sysMaximize, button},
    };
    // The bounds are captured once for all cases. Each case must come back to them exactly, so a
    // case that drifts also makes the later cases fail.
    const RECT before = Bounds();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.maximize();
        PumpFor(100);
        // The frame reports maximized while IsZoomed stays false for every path, including the
        // platform's SC_MAXIMIZE and SW_MAXIMIZE.
        EXPECT_EQ(form->Frame().Form().FrameState(), skin::kFrameMaximized);
        EXPECT_FALSE(IsZoomed(w));
        const RECT maximized = Bounds();
        // Only the width is checked here; the exact work-area fill is checked by the maximize
        // test.
        EXPECT_GT(maximized.right - maximized.left, before.right - before.left);
        c.restore();
        PumpFor(100);
        EXPECT_EQ(form->Frame().Form().FrameState(), skin::kFrameNormal);
        EXPECT_FALSE(IsZoomed(w));
        const RECT after = Bounds();
        EXPECT_TRUE(EqualRect(&after, &before))
            << after.left << "," << after.top << "," << after.right << "," << after.bottom;
    }
}

// The taskbar's window menu offers restore, not maximize, while the frame is maximized.
TEST_F(SkinFrameTest, PlatformSystemMenuFollowsTheFrameState) {
    const HWND w = form->hwnd();
    // FALSE asks for the window's own copy of the system menu, the one the frame can change.
    const HMENU menu = GetSystemMenu(w, FALSE);
    ASSERT_NE(menu, nullptr);
    const auto grayed = [&](UINT id) { return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0; };
    SendMessageW(w, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    // TRUE in the high word marks the popup as the window menu, so the frame updates the grayed
    // items just as it would before showing it.
    SendMessageW(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, TRUE));
    EXPECT_TRUE(grayed(SC_MAXIMIZE));
    EXPECT_FALSE(grayed(SC_RESTORE));
    SendMessageW(w, WM_SYSCOMMAND, SC_RESTORE, 0);
    SendMessageW(w, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, TRUE));
    EXPECT_FALSE(grayed(SC_MAXIMIZE));
    EXPECT_TRUE(grayed(SC_RESTORE));
}

TEST_F(SkinFrameTest, CloseButtonAsksBeforeClosing) {
    ui.answers.push_back(IDNO);
    Click(Centre("closebutton"));
    ASSERT_TRUE(PumpUntil([&] { return !ui.messages.empty(); }));
    EXPECT_EQ(ui.messages.back().text, "您确认要退出目录监视软件?");
    EXPECT_TRUE(IsWindow(form->hwnd()));
}

// Vemora's frame shows no hints over its caption buttons; switched on, they follow the
// pointer through the form's hint component and go on a press or when the pointer leaves.
TEST_F(SkinFrameTest, ObjectHintsAreOffInVemoraAndFollowThePointerWhenSwitchedOn) {
    // The hint window belongs to the component that styles this form's hints. Its handle is taken
    // once, so the same window is watched throughout.
    const HWND hint = skin::TspSkinHint::StylingComponent(form->hwnd())->Window().hwnd();
    const auto restOn = [&](Point p) {
        const RECT b = Bounds();
        // The pointer moves one pixel to the left first and then onto the point, so a real move is
        // seen even if it already rested there.
        SetCursorPos(b.left + p.x - 1, b.top + p.y);
        PumpFor(30);
        SetCursorPos(b.left + p.x, b.top + p.y);
    };
    const auto text = [&] {
        wchar_t buffer[64] = {};
        SendMessageW(hint, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(buffer));
        return win::Narrow(buffer);
    };
    const auto shown = [&] { return IsWindowVisible(hint) != FALSE; };

    restOn(Centre("closebutton"));
    // Waits twice the double-click time before checking, so a hint that was going to appear has
    // had time to do so.
    PumpFor(2 * GetDoubleClickTime());
    EXPECT_FALSE(shown()) << "Vemora's own settings";

    skin::TspDynamicSkinForm& frame = form->Frame().Form();
    frame.ShowObjectHint = true;
    frame.UseDefaultObjectHint = true;
    // Assigning the same skin data again makes the frame pick up the two flags just set.
    frame.SetSkinData(frame.SkinData());
    // Moving the pointer away first makes the next rest start a fresh hover.
    SetCursorPos(0, 0);
    PumpFor(100);
    restOn(Centre("closebutton"));
    ASSERT_TRUE(PumpUntil(shown, 5000));
    EXPECT_EQ(text(), "关闭");
    SendMessageW(form->hwnd(), WM_CANCELMODE, 0, 0);  // one of the menu-closing messages
    EXPECT_FALSE(shown());

    restOn(Centre("maximizebutton"));
    ASSERT_TRUE(PumpUntil(shown, 5000));
    EXPECT_EQ(text(), "最大化");
    SetCursorPos(0, 0);
    // Moving the pointer to the screen origin leaves the window, and the hint must hide without
    // any other message.
    EXPECT_TRUE(PumpUntil([&] { return !shown(); }, 5000)) << "leaving the window hides it";
}

// The timer messages the thread receives within ms, every window's.
int TimerMessagesWithin(unsigned ms) {
    // Dispatches every message of the thread so the windows keep running, and counts WM_TIMER
    // among them. When the queue is empty it waits at most 10 ms for input instead of spinning. A
    // timer of any window of the thread counts.
    int timers = 0;
    const ULONGLONG deadline = GetTickCount64() + ms;
    while (GetTickCount64() < deadline) {
        MSG msg{};
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
            continue;
        }
        // The comparison adds 1 for a timer message and 0 otherwise.
        timers += msg.message == WM_TIMER;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return timers;
}

// An idle window wakes for nothing: once the pointer has left a caption button, and whenever
// the window is hidden (the hot key), even with the pointer where the button was.
TEST_F(SkinFrameTest, NoTimerTicksWhileTheWindowIsIdleOrHidden) {
    const RECT b = Bounds();
    // A point near the bottom-right screen corner, asserted to lie outside the window, so moving
    // there leaves the caption button.
    const POINT away{GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2};
    ASSERT_FALSE(PtInRect(&b, away));
    const Point close = Centre("closebutton");
    const struct {
        const char* name;
        bool hide;
    } kCases[] = {{"shown, the pointer away", false}, {"hidden", true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // A case after the hidden one shows the window again before it starts.
        if (!IsWindowVisible(form->hwnd())) ShowWindow(form->hwnd(), SW_SHOW);
        SetCursorPos(b.left + close.x, b.top + close.y);
        // Resting on the button must first start the hover tick that the case then expects to
        // stop.
        ASSERT_EQ(HitTest(close), skin::kHtObject);  // the hover tick runs
        if (c.hide) {
            // The modifiers go in the low word and the key in the high word, as the system sends a
            // hot key; here it must hide the window.
            SendMessageW(form->hwnd(), WM_HOTKEY, 0, MAKELPARAM(MOD_ALT | MOD_CONTROL, 'M'));
            ASSERT_FALSE(IsWindowVisible(form->hwnd()));
        } else {
            SetCursorPos(away.x, away.y);
        }
        PumpFor(200);  // a last tick finds nothing to follow
        // Over 700 ms, not a single timer message may arrive for any window of the thread.
        EXPECT_EQ(TimerMessagesWithin(700), 0);
    }
}

// A frame on a plain test window, without a skin: the built-in frame and the fade-in.
class PlainFrameTest : public testing::Test {
  protected:
    void SetUp() override {
        // A STATIC window at (100,100), 400 by 300, gives the frame known screen coordinates to
        // check against.
        window = CreateWindowExW(0, L"STATIC", L"plain", WS_OVERLAPPEDWINDOW, 100, 100, 400, 300, nullptr,
                                 nullptr, nullptr, nullptr);
        ASSERT_TRUE(window);
        ASSERT_TRUE(frame.Attach(window, false));
    }
    void TearDown() override { DestroyWindow(window); }
    // A window without WS_EX_LAYERED is fully opaque and is reported as 255; otherwise the layered
    // alpha is read.
    int Alpha() const {
        BYTE alpha = 0;
        DWORD flags = 0;
        if (!(GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED)) return 255;
        GetLayeredWindowAttributes(window, nullptr, &alpha, &flags);
        return alpha;
    }
    HWND window = nullptr;
    skin::SkinFrameWindow frame;
};

TEST_F(PlainFrameTest, BuiltInFrameInsetsAndCaption) {
    RECT client{};
    GetClientRect(window, &client);
    // The built-in frame is 3 pixels on each side and at the bottom, and the top adds a 19-pixel
    // caption to its 3-pixel border. So the height is 300 - 19 - 6 = 275 and the client origin is
    // (103, 122).
    EXPECT_EQ(client.right, 400 - 6);
    EXPECT_EQ(client.bottom, 300 - 19 - 6);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    EXPECT_EQ(origin.x, 103);
    EXPECT_EQ(origin.y, 100 + 19 + 3);
    // The window sits at (100,100), so these screen points are window offsets of (1,100), (50,10)
    // and (200,150).
    EXPECT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(100 + 1, 100 + 100)), HTLEFT);
    EXPECT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(100 + 50, 100 + 10)), HTCAPTION);
    EXPECT_EQ(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(100 + 200, 100 + 150)), HTCLIENT);
}

TEST_F(PlainFrameTest, TheSystemMenuReachesTheTrayTheFormGave) {
    int toTray = 0;
    // The handler counts how often the form sends itself to the tray.
    frame.Form().MinimizeToTrayHandler = [&] { ++toTray; };
    skin::TspBorderIcons icons;
    icons.biMinimizeToTray = true;
    frame.Form().SetBorderIcons(icons);
    const struct {
        const char* item;
        bool always;
        int toTray;
        bool minimized;
    } cases[] = {
        {"DSF_MINTOTRAY", false, 1, false},
        {"DSF_MINITEM", true, 1, false},
        {"DSF_MINITEM", false, 0, true},
    };
    for (const auto& c : cases) {
        // Each case starts from the normal state, so a minimize in one case does not carry into
        // the next.
        frame.Form().SetFrameState(skin::kFrameNormal);
        toTray = 0;
        frame.Form().AlwaysMinimizeToTray = c.always;
        skin::TMenuItem& items = frame.Menus().GetSystemMenuItems();
        const int index = items.IndexOfName(c.item);
        // IndexOfName gives a negative index for a missing item, which stops the case before items
        // is indexed.
        ASSERT_GE(index, 0) << c.item;
        items[index].Click();
        EXPECT_EQ(toTray, c.toTray) << c.item << c.always;
        // This window is not the main one: minimized, it parks as a caption bar.
        EXPECT_EQ(frame.Form().FrameState() == skin::kFrameMinimized, c.minimized) << c.item << c.always;
    }
}

TEST_F(PlainFrameTest, FadeInEndsAtTheTransparencyAsked) {
    const struct {
        bool alphaBlend, animation;
        int alpha;
    } cases[] = {{true, false, 200}, {true, true, 200}, {false, true, 255}};
    for (const auto& c : cases) {
        // Hiding first makes each show start a fresh fade.
        ShowWindow(window, SW_HIDE);
        frame.AlphaBlendAnimation = c.animation;
        frame.SetAlphaBlend(c.alphaBlend);
        ShowWindow(window, SW_SHOW);
        EXPECT_TRUE(PumpUntil([&] { return Alpha() == c.alpha; }, 2000)) << c.alphaBlend << c.animation;
    }
}

}  // namespace
}  // namespace vemora::test
