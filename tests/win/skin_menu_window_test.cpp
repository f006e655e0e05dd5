// The menu engine's real windows: placement at the pointer, the skin's pixels and outline,
// the real keyboard through menu mode, the real pointer on the scroll markers.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "skin/data/skin_data.h"
#include "skin/menus/win/hosted_skin_menu.h"
#include "skin/menus/win/menu_mode.h"
#include "skin/menus/win/popup_window.h"
#include "support/gui_objects.h"
#include "support/menu_support.h"
#include "support/pump.h"
#include "win/gdi.h"
#include "win/window.h"

namespace vemora::skin {
namespace {

// A plain top-level window that counts the menu messages it gets and the keys it sees.
class MenuTestForm : public win::Window {
  public:
    MenuTestForm() {
        Create(L"VemoraMenuTestForm", L"Menu test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 40, 80, 400, 300,
               nullptr);
    }
    int closed = 0;
    std::vector<int> keys;

  protected:
    // Counts WM_SKINMENU_CLOSED and records the virtual key of each WM_KEYDOWN, then leaves the
    // message to the base window handling.
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_SKINMENU_CLOSED) ++closed;
        if (msg == WM_KEYDOWN) keys.push_back(int(wp));
        return Window::HandleMessage(msg, wp, lp);
    }
};

using test::SendButton;
using test::SendKey;

class SkinMenuWindows : public ::testing::Test {
  protected:
    // Loads the program's own skin, brings the form to the front and parks the pointer at (10,10),
    // away from the point where the menus open.
    void SetUp() override {
        test::LoadOwnSkin(stored, skinData);
        ASSERT_TRUE(form.hwnd());
        SetForegroundWindow(form.hwnd());
        test::PumpUntil([&] { return GetForegroundWindow() == form.hwnd(); }, 2000);
        SetCursorPos(10, 10);
    }
    // Stops menu mode in case a test left it running, so the keyboard is released for the next
    // test.
    void TearDown() override { keyboard.Stop(); }

    // The item's action records its caption in ran. The returned reference lets callers set a
    // shortcut text or add children.
    TMenuItem& Leaf(const std::string& caption) {
        return root.Add(caption, [this, caption] { ran.push_back(caption); });
    }
    // Opens the root at a screen point in menu mode, as the frame does.
    void Open(Point at) {
        // Every key in menu mode goes to the engine. An Escape that leaves no popup open ends menu
        // mode.
        keyboard.Start([this](int key) {
            menu.Engine().KeyDown(key);
            if (key == VK_ESCAPE && menu.Engine().WindowCount() == 0) keyboard.Stop();
        });
        // The anchor rectangle is a single point, so the popup opens with its top-left corner
        // there.
        menu.Engine().PopupMenuAt(nullptr, &skinData, false, root, {at.x, at.y, at.x, at.y}, 0);
    }
    HWND Popup(int level = 0) const {
        // The popup level's view is cast to the popup window type to reach its handle.
        return static_cast<TspSkinPopupWindow*>(menu.Engine().Window(level).view.get())->hwnd();
    }
    POINT ScreenPoint(int level, Point p) const {
        POINT s{p.x, p.y};
        ClientToScreen(Popup(level), &s);
        return s;
    }

    TspCompressedStoredSkin stored;
    TspSkinData skinData;
    MenuTestForm form;
    // Members are built in declaration order, so the form already has its handle when the menu is
    // made from it.
    HostedSkinMenu menu{form.hwnd()};
    MenuModeKeyboard keyboard;
    TMenuItem root;
    std::vector<std::string> ran;
};

TEST_F(SkinMenuWindows, OpensAtThePointWithTheSkinsPicturesAndOutline) {
    Leaf("打开(&O)");
    root.Add("-");
    Leaf("关闭(&C)").ShortCutText = "Alt+F4";
    Open({150, 160});
    ASSERT_EQ(menu.Engine().WindowCount(), 1);
    const PopupLevel& level = menu.Engine().Window(0);
    RECT r{};
    GetWindowRect(Popup(), &r);
    EXPECT_EQ(r.left, 150);
    EXPECT_EQ(r.top, 160);
    // The height is two 20-pixel items, a 3-pixel separator and 4 more pixels.
    EXPECT_EQ(r.bottom - r.top, 20 + 3 + 20 + 4);
    EXPECT_TRUE(IsWindowVisible(Popup()));
    EXPECT_EQ(GetForegroundWindow(), form.hwnd()) << "the menu never takes the activation";

    win::UniqueResource<HRGN, win::GdiObjectTraits<HRGN>> region(CreateRectRgn(0, 0, 0, 0));
    // COMPLEXREGION means the mask gives a shape other than a plain rectangle.
    ASSERT_EQ(GetWindowRgn(Popup(), region.get()), COMPLEXREGION);
    EXPECT_FALSE(PtInRegion(region.get(), 0, 0)) << "the mask rounds the corners";
    EXPECT_TRUE(PtInRegion(region.get(), 3, 3));

    // The screen shows the active strip of the menu item picture under the first item and the
    // normal strip under the last, at their fixed left ends.
    test::PumpFor(100);
    const TspDataSkinMenuItem& item = *level.skin.item;
    const Image24& picture = skinData.ActivePictures[size_t(item.ActivePictureIndex)];
    const win::ClientDc screen;
    const auto screenPixel = [&](int row, Point at) {
        // A point given relative to one row's top is converted to screen coordinates and read back
        // in the PixelColor layout.
        const POINT p = ScreenPoint(0, {at.x, level.items[size_t(row)].rect.top + at.y});
        const COLORREF c = GetPixel(screen.get(), p.x, p.y);
        return PixelColor(GetBValue(c)) | PixelColor(GetGValue(c)) << 8 | PixelColor(GetRValue(c)) << 16;
    };
    // The first item is the hot one once the menu opens, so row 0 shows the active strip and row
    // 2, the last item, the normal one.
    const int x = level.items[0].rect.left + 1;
    EXPECT_EQ(screenPixel(0, {x, 1}),
              picture.GetPixel(item.ActiveSkinRect.left + 1, item.ActiveSkinRect.top + 1));
    EXPECT_EQ(screenPixel(2, {x, 1}), picture.GetPixel(item.SkinRect.left + 1, item.SkinRect.top + 1));
}

TEST_F(SkinMenuWindows, WithMorphingOnTheHighlightFadesInThroughABlend) {
    // This program's skin does not morph its menu items; a skin that does is this one with it on.
    auto* object = dynamic_cast<TspDataSkinMenuItem*>(
        skinData.SkinObjects[size_t(skinData.IndexOfObject("menuitem"))].get());
    ASSERT_NE(object, nullptr);
    object->Morphing = true;
    Leaf("One");
    Leaf("Two");
    Open({150, 160});
    PopupLevel& level = menu.Engine().Window(0);
    ASSERT_TRUE(level.items[0].hot);

    // A point of the items' fixed left end where the normal and active pictures differ.
    const Image24& picture = skinData.ActivePictures[size_t(object->ActivePictureIndex)];
    Point at{-1, -1};
    // Searches the items' fixed left end (ItemLeftOffset columns) row by row and stops at the
    // first pixel where the normal and active strips differ.
    for (int y = 0; y < RectHeight(object->SkinRect) && at.x < 0; ++y) {
        for (int x = 0; x < object->ItemLeftOffset && at.x < 0; ++x) {
            if (picture.GetPixel(object->SkinRect.left + x, object->SkinRect.top + y) !=
                picture.GetPixel(object->ActiveSkinRect.left + x, object->ActiveSkinRect.top + y))
                at = {x, y};
        }
    }
    ASSERT_GE(at.x, 0) << "the two pictures differ somewhere";
    const PixelColor normal = picture.GetPixel(object->SkinRect.left + at.x, object->SkinRect.top + at.y);
    const PixelColor active =
        picture.GetPixel(object->ActiveSkinRect.left + at.x, object->ActiveSkinRect.top + at.y);
    const Point inWindow{level.items[0].rect.left + at.x, level.items[0].rect.top + at.y};
    const auto channel = [](PixelColor c, int shift) { return int(c >> shift & 0xFF); };

    // Mid-fade, the item shows a blend of the two pictures.
    TspMorph& morph = level.items[0].morph;
    // After Snap(false) and two ticks toward active, the morph must be partway between the two
    // pictures.
    morph.Snap(false);
    morph.Tick(true);
    morph.Tick(true);
    const win::ClientDc screen;
    COLORREF mid = 0;
    {
        // The level is painted into an off-screen bitmap, so the mid-fade state is read before any
        // timer can move it on.
        const win::UniqueMemoryDc memory = win::CreateMemoryDc(screen.get());
        const win::UniqueBitmap bitmap(
            CreateCompatibleBitmap(screen.get(), level.size.width, level.size.height));
        const win::ScopedSelect selected(memory.get(), bitmap.get());
        PaintPopupLevel(memory.get(), level, menu.Fonts());
        mid = GetPixel(memory.get(), inWindow.x, inWindow.y);
    }
    const int drawn[] = {GetBValue(mid), GetGValue(mid), GetRValue(mid)};
    for (int i = 0; i < 3; ++i) {
        const int from = channel(normal, 8 * i), to = channel(active, 8 * i);
        EXPECT_GE(drawn[i], std::min(from, to)) << i;
        EXPECT_LE(drawn[i], std::max(from, to)) << i;
        // Only channels at least 5 apart must land strictly between the two values, since a
        // smaller gap can round to either end.
        if (std::abs(to - from) >= 5) {
            EXPECT_TRUE(drawn[i] != from && drawn[i] != to) << i;
        }
    }

    // The fade ends on the active picture itself.
    ASSERT_TRUE(test::PumpUntil([&] { return level.items[0].morph.AtActive(); }, 5000));
    // A short pump lets the last frame of the fade reach the screen before it is read.
    test::PumpFor(50);
    const POINT p = ScreenPoint(0, inWindow);
    const COLORREF end = GetPixel(screen.get(), p.x, p.y);
    EXPECT_EQ(PixelColor(GetBValue(end)) | PixelColor(GetGValue(end)) << 8 | PixelColor(GetRValue(end)) << 16,
              active);
}

TEST_F(SkinMenuWindows, TheRealKeyboardMovesAndRunsAnItemAndEscEndsMenuMode) {
    Leaf("First");
    Leaf("Second");
    Leaf("Third");
    Open({150, 160});
    // SendKey sends real keyboard input, so the keys pass through menu mode rather than straight
    // to the engine.
    SendKey(VK_DOWN);
    ASSERT_TRUE(test::PumpUntil([&] { return menu.Engine().Window(0).activeIndex == 1; }, 5000));
    SendKey(VK_RETURN);
    ASSERT_TRUE(test::PumpUntil([&] { return !ran.empty(); }, 5000));
    EXPECT_EQ(ran, std::vector<std::string>{"Second"});
    EXPECT_EQ(menu.Engine().WindowCount(), 0);
    EXPECT_EQ(form.closed, 1) << "the host hears WM_SKINMENU_CLOSED";
    EXPECT_TRUE(form.keys.empty()) << "keys in menu mode never reach the form";

    // Menu mode is stopped before reopening, because Open starts it again.
    keyboard.Stop();
    form.keys.clear();
    Open({150, 160});
    SendKey(VK_ESCAPE);
    ASSERT_TRUE(test::PumpUntil([&] { return !keyboard.Active(); }, 5000));
    EXPECT_EQ(menu.Engine().WindowCount(), 0);
    EXPECT_FALSE(menu.Engine().MenuOpen());
    // After Escape, a real key must reach the form again, showing that menu mode gave up the
    // keyboard.
    SendKey('A');
    EXPECT_TRUE(test::PumpUntil([&] { return !form.keys.empty(); }, 5000)) << "the keyboard works again";
}

TEST_F(SkinMenuWindows, AClickOnAnItemRunsIt) {
    Leaf("One");
    Leaf("Two");
    Open({150, 160});
    const Rect& r = menu.Engine().Window(0).items[1].rect;
    const POINT p = ScreenPoint(0, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    SetCursorPos(p.x, p.y);
    // Hovering alone makes the item active; the button press then runs it.
    ASSERT_TRUE(test::PumpUntil([&] { return menu.Engine().Window(0).activeIndex == 1; }, 5000));
    SendButton(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
    ASSERT_TRUE(test::PumpUntil([&] { return !ran.empty(); }, 5000));
    EXPECT_EQ(ran, std::vector<std::string>{"Two"});
}

TEST_F(SkinMenuWindows, TwelveItemsWithAMaximumOfFiveScrollByTheirMarkers) {
    for (int i = 0; i < 12; ++i) Leaf("Item " + std::to_string(i));
    // The limit is set before opening, so the first level shows 5 of the 12 items.
    menu.Engine().SetMaxMenuItemsInWindow(5);
    Open({150, 160});
    PopupLevel& level = menu.Engine().Window(0);
    EXPECT_EQ(level.visibleCount, 5);
    const Rect& last = level.items[4].rect;
    POINT p = ScreenPoint(0, {(last.left + last.right) / 2, (last.top + last.bottom) / 2});
    SetCursorPos(p.x, p.y);
    ASSERT_TRUE(test::PumpUntil([&] { return level.activeIndex == 4; }, 5000));
    test::PumpFor(300);
    EXPECT_EQ(level.firstVisible, 0) << "resting on an item scrolls nothing";

    const Rect band = level.BottomBand();
    // Four pixels into the bottom scroll band. Resting there scrolls until the end, where
    // scrollCode returns to 0 and the first visible item is 12 - 5 = 7.
    p = ScreenPoint(0, {(band.left + band.right) / 2, band.top + 4});
    SetCursorPos(p.x, p.y);
    ASSERT_TRUE(test::PumpUntil([&] { return level.scrollCode == 0; }, 5000)) << "scrolling stops at the end";
    EXPECT_EQ(level.firstVisible, 7) << "the last page";
    EXPECT_TRUE(level.items[11].visible);
}

TEST_F(SkinMenuWindows, OpeningAndClosingLeaksNoGdiOrUserObjects) {
    Leaf("One");
    TMenuItem& parent = Leaf("Parent");
    parent.Add("Child");
    Open({150, 160});
    // A warm-up open of the submenu and close, so objects made on first use are already in the
    // baseline count.
    menu.Engine().KeyDown(VK_DOWN);
    menu.Engine().KeyDown(VK_RIGHT);
    menu.Engine().CloseAll();
    test::PumpFor(50);
    const test::GuiObjects before = test::CountGuiObjects();
    for (int i = 0; i < 100; ++i) {
        // The x position varies over 20 values, so the popups are not all created at the same
        // place.
        Open({150 + i % 20, 160});
        menu.Engine().KeyDown(VK_DOWN);
        menu.Engine().KeyDown(VK_RIGHT);
        // Down then Right opens the child level, so each round creates and destroys two popup
        // windows.
        ASSERT_EQ(menu.Engine().WindowCount(), 2);
        test::PumpFor(10);
        menu.Engine().CloseAll();
    }
    test::PumpFor(50);
    const test::GuiObjects after = test::CountGuiObjects();
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
}

}  // namespace
}  // namespace vemora::skin
