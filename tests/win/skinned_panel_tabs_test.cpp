// The panel's caption band and the page control's tab sides on real windows: a click in the
// band checks and rolls the panel up and back, tabs on the bottom and the left are painted
// where the tab control puts them, and a control can take the skin's cursor.
#include <gmock/gmock.h>

#include "controls/caption_panel_skin.h"
#include "skin/data/skin_messages.h"
#include "skin/draw/marks.h"
#include "skin/draw/win/dib_section.h"
#include "support/form_fixture.h"

namespace vemora::test {
namespace {

using SkinnedPanelTabsTest = FormFixture;

// A child's window rect expressed in its parent's client coordinates, reading RECT as two POINTs.
RECT ChildRect(HWND child, HWND parent) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// Reads the window's own WS_VISIBLE bit rather than calling IsWindowVisible, which also requires
// every parent to be visible; children are judged by their own flag inside a rolled-up panel.
bool Shown(HWND window) {
    return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

TEST_F(SkinnedPanelTabsTest, ClicksInTheBandCheckAndRollThePanelUpAndBack) {
    skin::TspSkinPanel panel;
    panel.SetSkinDataName("no such record");  // the built-in look with its caption band
    ASSERT_TRUE(panel.Create(form->spSkinPanel1.hwnd(), 5, 5, 200, 150, "面板"));
    panel.SetSkinData(&form->SkinData());
    skin::TspSkinButton first, hidden, last;
    ASSERT_TRUE(first.Create(panel.hwnd(), 10, 40, 75, 25, "一"));
    ASSERT_TRUE(hidden.Create(panel.hwnd(), 10, 70, 75, 25, "二"));
    ASSERT_TRUE(last.Create(panel.hwnd(), 10, 100, 75, 25, "三"));
    // Hidden before rolling up, so the test can see whether unrolling remembers it.
    ShowWindow(hidden.hwnd(), SW_HIDE);
    panel.SetCaptionMode(true);
    panel.SetCheckedMode(true);
    panel.SetRollUpMode(true);
    std::vector<std::string> log;
    panel.OnChecked = [&] { log.push_back(panel.Checked() ? "checked" : "unchecked"); };
    panel.OnChangeRollUpState = [&] { log.push_back(panel.RollUpState() ? "rolled" : "unrolled"); };
    const HWND h = panel.hwnd();

    // A button-up at y = 60 lies below the caption band and changes nothing.
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(100, 60));  // below the band: nothing
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(panel.ClientRectForChildren(), (skin::Rect{1, 23, 199, 149})) << "children go below the band";

    // A press and release inside the band both checks the panel and rolls it up, in that order,
    // leaving it 23 high: the band plus one pixel. RealHeight keeps the 150 to restore, and the
    // children are hidden but stay enabled.
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 10));
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(100, 10));
    EXPECT_THAT(log, testing::ElementsAre("checked", "rolled"));
    EXPECT_EQ(panel.Height(), 23) << "the band and one pixel";
    EXPECT_EQ(panel.RealHeight(), 150);
    EXPECT_FALSE(Shown(first.hwnd()));
    EXPECT_FALSE(Shown(last.hwnd()));
    EXPECT_TRUE(IsWindowEnabled(first.hwnd()));

    skin::DibSection shot(panel.Width(), panel.Height());
    panel.PaintTo(shot.Dc());
    const skin::Image24 view = shot.View();
    // The shadow colour is taken from the system at run time, so the check square's frame is
    // compared with whatever the current theme uses.
    const skin::PixelColor shadow = skin::PixelFromColorRef(GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(view.GetPixel(5, 4) & 0xFFFFFF, shadow) << "the check square's frame";
    EXPECT_EQ(view.GetPixel(18, 17) & 0xFFFFFF, shadow);

    // A lone button-up inside the band is enough to toggle back. RealHeight reads -1 once the
    // panel is no longer rolled up.
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(100, 10));
    EXPECT_THAT(log, testing::ElementsAre("checked", "rolled", "unchecked", "unrolled"));
    EXPECT_EQ(panel.Height(), 150);
    EXPECT_EQ(panel.RealHeight(), -1);
    EXPECT_TRUE(Shown(first.hwnd()));
    EXPECT_TRUE(Shown(last.hwnd()));
    EXPECT_FALSE(Shown(hidden.hwnd())) << "a child hidden before rolling up stays hidden";
    // Unchecking disables the panel's children.
    EXPECT_FALSE(IsWindowEnabled(first.hwnd())) << "unchecked: the children are disabled";
}

// The caption panel record with a magenta right-aligned caption.
skin::SkinContainer CaptionPanelSkin() {
    return skin::fixtures::CaptionPanelSkin("alignment=tarightjustify\r\nfontcolor=16711935\r\n");
}

TEST_F(SkinnedPanelTabsTest, TheRecordsCaptionBandCarriesTheCheckPictureAndTheAlignedCaption) {
    skin::TspSkinData skin;
    // The panel uses its own skin data loaded from the fixture container, not the form's skin, and
    // finds the "cappanel" record there by name.
    skin.LoadFromContainer(CaptionPanelSkin());
    skin::TspSkinPanel panel;
    panel.SetSkinDataName("cappanel");
    ASSERT_TRUE(panel.Create(form->spSkinPanel1.hwnd(), 5, 5, 100, 80, "面板"));
    panel.SetSkinData(&skin);
    panel.SetCaptionMode(true);
    panel.SetCheckedMode(true);
    skin::DibSection shot(panel.Width(), panel.Height());
    const auto paint = [&] {
        panel.PaintTo(shot.Dc());
        return shot.View();  // valid while the shot lives
    };
    // The caption band stretches to (2, 2)–(98, 18); the 12 × 12 check picture is centred in
    // its height at its left, the caption ends at its right.
    skin::Image24 view = paint();
    // The check picture starts at x = 2 and is 12 wide, covering 2–13; pixel (3, 5) lies inside
    // it.
    EXPECT_EQ(view.GetPixel(3, 5) & 0xFFFFFF, 0xFFFF00u) << "unchecked";
    EXPECT_EQ(view.GetPixel(2, 15) & 0xFFFFFF, 0u) << "the transparent corner shows the frame";
    // The frame picture is black: whatever else is inked outside the check picture is caption.
    int left = 100, right = -1;
    // The scan starts at x = 14, past the check picture. Every non-black pixel there must fall
    // inside the band's x 16–97, y 2–17, and the rightmost one reaching 92 or beyond shows right
    // alignment.
    for (int y = 0; y < 80; ++y) {
        for (int x = 14; x < 100; ++x) {
            if ((view.GetPixel(x, y) & 0xFFFFFF) == 0) continue;
            EXPECT_TRUE(x >= 16 && x < 98 && y >= 2 && y < 18) << x << "," << y << " outside the band";
            left = std::min(left, x), right = std::max(right, x);
        }
    }
    EXPECT_GE(right, 92) << "right-aligned";
    EXPECT_LT(left, right);

    // Only a button-up inside the band checks the panel; one at y = 40 leaves it unchecked.
    SendMessageW(panel.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(50, 40));  // below the band
    EXPECT_FALSE(panel.Checked());
    SendMessageW(panel.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(90, 10));
    EXPECT_TRUE(panel.Checked());
    view = paint();
    EXPECT_EQ(view.GetPixel(3, 5) & 0xFFFFFF, 0x0000FFu) << "checked";
}

TEST_F(SkinnedPanelTabsTest, ASkinnedPanelRollsUpToItsFrameAndLeavingRollUpModeUnrollsIt) {
    skin::TspSkinPanel panel;
    ASSERT_TRUE(panel.Create(form->spSkinPanel1.hwnd(), 5, 5, 200, 150));
    panel.SetSkinData(&form->SkinData());
    skin::TspSkinButton child;
    ASSERT_TRUE(child.Create(panel.hwnd(), 10, 40, 75, 25, "一"));
    panel.SetRollUpMode(true);
    panel.SetRollUpState(true);
    // Rolled up, the skinned panel keeps only its frame: 4 pixels, with no caption band.
    EXPECT_EQ(panel.Height(), 4) << "the record's 2-pixel edges above and below its client part";
    panel.ApplySkinChange();
    EXPECT_EQ(panel.Height(), 4) << "a skin change keeps it rolled up";
    EXPECT_EQ(panel.RealHeight(), 150);
    // Leaving roll-up mode clears the rolled state, restores the saved height, and shows the
    // children again.
    panel.SetRollUpMode(false);
    EXPECT_FALSE(panel.RollUpState());
    EXPECT_EQ(panel.Height(), 150);
    EXPECT_TRUE(Shown(child.hwnd()));
}

// The tab picture of the skin's "tab" record lying down: pixel (x, y) of a tab's face.
struct TabFace {
    const skin::Image24& picture;
    skin::Rect source;
    skin::PixelColor At(int x, int y) const {
        return picture.GetPixel(source.left + x, source.top + y) & 0xFFFFFF;
    }
};

TEST_F(SkinnedPanelTabsTest, TabsOnTheBottomAndTheLeftArePaintedWhereTheTabControlPutsThem) {
    const skin::TspSkinData& data = form->SkinData();
    const auto& record =
        dynamic_cast<const skin::TspDataSkinTabControl&>(*data.SkinControls[data.IndexOfControl("tab")]);
    const TabFace face{data.ActivePictures[record.PictureIndex], record.TabRect};
    // rows is the tab picture's height, that is its thickness; it must become the tab's height at
    // the bottom and its width at the left.
    const int rows = skin::RectHeight(record.TabRect);

    skin::TspSkinPageControl pages;
    ASSERT_TRUE(pages.Create(form->spSkinPanel1.hwnd(), 10, 10, 300, 160));
    pages.SetSkinData(&data);
    pages.AddPage("第一页");
    pages.AddPage("第二页");
    for (const skin::TabPosition position : {skin::TabPosition::tpBottom, skin::TabPosition::tpLeft}) {
        SCOPED_TRACE(int(position));
        pages.SetTabPosition(position);
        const RECT page = ChildRect(pages.Page(0).hwnd(), pages.hwnd());
        RECT tab{};
        // Tab 1 is not selected, so it is painted with the plain tab picture rather than the
        // active one.
        ASSERT_TRUE(TabCtrl_GetItemRect(pages.hwnd(), 1, &tab));  // not selected: the plain tab picture
        skin::DibSection shot(300, 160);
        SendMessageW(pages.hwnd(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(shot.Dc()), PRF_CLIENT);
        const skin::Image24 view = shot.View();
        int matching = 0;
        if (position == skin::TabPosition::tpBottom) {
            EXPECT_GE(tab.top, page.bottom) << "tabs below the pages";
            EXPECT_EQ(tab.bottom - tab.top, rows);
            // Flipped: the picture's last row is the tab's top row. Column 1 is in its fixed end.
            for (int y = 0; y < rows; ++y)
                matching += (view.GetPixel(tab.left + 1, tab.top + y) & 0xFFFFFF) == face.At(1, rows - 1 - y);
        } else {
            EXPECT_LE(tab.right, page.left) << "tabs left of the pages";
            EXPECT_EQ(tab.right - tab.left, rows);
            // Turned counter-clockwise: the picture's left end is at the tab's bottom, its rows
            // run left to right.
            for (int y = 0; y < rows; ++y)
                matching += (view.GetPixel(tab.left + y, tab.bottom - 2) & 0xFFFFFF) == face.At(1, y);
        }
        EXPECT_EQ(matching, rows);
    }
    pages.SetTabPosition(skin::TabPosition::tpTop);
    RECT tab{};
    TabCtrl_GetItemRect(pages.hwnd(), 0, &tab);
    EXPECT_LE(tab.bottom, ChildRect(pages.Page(0).hwnd(), pages.hwnd()).top) << "back on top";
    const auto multiLine = [&] { return (GetWindowLongW(pages.hwnd(), GWL_STYLE) & TCS_MULTILINE) != 0; };
    // The multi-line style that the side positions forced is removed on the way back to the top.
    EXPECT_FALSE(multiLine()) << "the rows the side forced are undone";

    // Rows the program asked for itself survive a trip to a side.
    SetWindowLongW(pages.hwnd(), GWL_STYLE, GetWindowLongW(pages.hwnd(), GWL_STYLE) | TCS_MULTILINE);
    pages.SetTabPosition(skin::TabPosition::tpLeft);
    pages.SetTabPosition(skin::TabPosition::tpTop);
    EXPECT_TRUE(multiLine());
}

TEST_F(SkinnedPanelTabsTest, AControlTakesTheSkinsCursorForItsRecordWhenAsked) {
    skin::SkinContainer c;
    c.version = 3;
    c.picture = skin::Image24(4, 3);
    c.activePictures.emplace_back(20, 20);
    c.description =
        "[PICTURES]\r\nactivepicturescount=1\r\n0=a.bmp\r\n"
        "[SKINCONTROLS]\r\ncount=1\r\n0=panel:panel\r\n"
        "[panel]\r\npictureindex=0\r\ncursorindex=4\r\nskinrect=0,0,10,10\r\n"
        "lefttoppoint=2,2\r\nrighttoppoint=8,2\r\nleftbottompoint=2,8\r\nrightbottompoint=8,8\r\n"
        "clientrect=2,2,8,8\r\n";
    skin::TspSkinData skin;
    skin.LoadFromContainer(std::move(c));
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND), arrow = LoadCursorW(nullptr, IDC_ARROW);
    // The cursor table is separate from the skin data, and the panel looks its cursor up there by
    // the record's cursor index at the time WM_SETCURSOR arrives.
    skin::SkinCursors cursors;
    cursors.Share(5, hand);

    skin::TspSkinPanel panel;
    ASSERT_TRUE(panel.Create(form->spSkinPanel1.hwnd(), 5, 5, 100, 100));
    panel.SetSkinCursors(&cursors);
    panel.SetSkinData(&skin);
    // Clears the current cursor, then sends WM_SETCURSOR as for a mouse move over the client area
    // and returns whatever the panel set.
    const auto cursorOver = [&] {
        SetCursor(nullptr);
        SendMessageW(panel.hwnd(), WM_SETCURSOR, reinterpret_cast<WPARAM>(panel.hwnd()),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    EXPECT_EQ(cursorOver(), arrow) << "UseSkinCursor is off";
    panel.SetUseSkinCursor(true);
    EXPECT_EQ(cursorOver(), hand);
    // The form's skin record names no cursor, so the panel falls back to the arrow even though
    // UseSkinCursor is on.
    panel.SetSkinData(&form->SkinData());  // this program's panel names no cursor
    EXPECT_EQ(cursorOver(), arrow);
    panel.SetSkinData(&skin);
    const HCURSOR cross = LoadCursorW(nullptr, IDC_CROSS);
    cursors.Share(5, cross);  // replaced in the table, no skin change: never the old handle
    EXPECT_EQ(cursorOver(), cross);
    // With the entry removed, the lookup finds nothing and the panel falls back to the arrow.
    cursors.Remove(5);
    EXPECT_EQ(cursorOver(), arrow) << "the skin has no such cursor";
}

TEST_F(SkinnedPanelTabsTest, ANonFlatCheckBoxFadesToItsActivePictureAndBackToExactlyItsNormalOne) {
    // A fixed 20 × 20 box: black normally, white when active, with no check picture or caption
    // in the way.
    skin::SkinContainer c;
    c.version = 3;
    c.picture = skin::Image24(4, 3);
    skin::Image24 picture(40, 20);
    // Only the right half, the active picture, is painted white; the left half is left as
    // constructed.
    for (int y = 0; y < 20; ++y)
        for (int x = 20; x < 40; ++x) picture.SetPixel(x, y, 0xFFFFFF);
    c.activePictures.push_back(picture);
    c.description =
        "[PICTURES]\r\nactivepicturescount=1\r\n0=check.bmp\r\n"
        "[SKINCONTROLS]\r\ncount=1\r\n0=checkbox:checkradio\r\n"
        "[checkbox]\r\npictureindex=0\r\nskinrect=0,0,20,20\r\nactiveskinrect=20,0,40,20\r\n"
        "morphing=1\r\nmorphkind=mkdefault\r\n";
    skin::TspSkinData skin;
    skin.LoadFromContainer(std::move(c));
    skin::TspSkinCheckRadioBox box;
    box.Flat = false;
    ASSERT_TRUE(box.Create(form->spSkinPanel1.hwnd(), 10, 10, 20, 20, ""));
    box.SetSkinData(&skin);
    skin::DibSection shot(20, 20);
    // Samples the low byte of the centre pixel, so a grey level from 0 to 255 shows how far the
    // fade has gone.
    const auto shade = [&] {
        box.PaintTo(shot.Dc());
        return int(shot.View().GetPixel(10, 10) & 0xFF);
    };
    // Timer 2 is driven by hand, so each tick is exactly one fade step and the test does not wait
    // on a real timer.
    const auto tick = [&] { SendMessageW(box.hwnd(), WM_TIMER, 2, 0); };
    EXPECT_EQ(shade(), 0);
    SendMessageW(box.hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    std::vector<int> shades;
    for (int i = 0; i < 6; ++i) tick(), shades.push_back(shade());
    // Each tick moves the picture one fifth of the way: 0 becomes 51, 102, 153, 204, then 255,
    // where the sixth tick holds it.
    EXPECT_THAT(shades, testing::ElementsAre(51, 102, 153, 204, 255, 255));
    SendMessageW(box.hwnd(), WM_MOUSELEAVE, 0, 0);
    shades.clear();
    for (int i = 0; i < 6; ++i) tick(), shades.push_back(shade());
    // Leaving runs the same steps back down to exactly 0, the normal picture.
    EXPECT_THAT(shades, testing::ElementsAre(204, 153, 102, 51, 0, 0));
}

}  // namespace
}  // namespace vemora::test
