// The skinned controls as real windows: the standard messages they answer, the mouse rules
// through real window messages, and skin changes that leave no GDI or window objects behind.
#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "skin/data/skin_messages.h"
#include "skin/draw/win/dib_section.h"
#include "support/form_fixture.h"
#include "support/gui_objects.h"

namespace vemora::test {
namespace {

using SkinnedControlsTest = FormFixture;

// Packs client coordinates into an lParam the way mouse messages carry them.
LPARAM At(int x, int y) {
    return MAKELPARAM(x, y);
}

TEST_F(SkinnedControlsTest, AButtonClicksOnReleaseOverItAndAnswersTheButtonMessages) {
    skin::TspSkinButton button;
    ASSERT_TRUE(button.Create(form->spSkinPanel1.hwnd(), 10, 10, 75, 25, "测试"));
    button.SetSkinData(&form->SkinData());
    int clicks = 0;
    button.OnClick = [&] { ++clicks; };
    const HWND h = button.hwnd();
    // The button was created 25 pixels high, but the skin record fixes its height at 21, as the
    // streamed message says.
    EXPECT_EQ(button.Height(), 21) << "the record fixes the height";

    // The mouse moves over the button before it is pressed, as a real click would. The pushed bit
    // is set while the button is held and cleared on release, and the click is counted only on
    // release over the button.
    SendMessageW(h, WM_MOUSEMOVE, 0, At(5, 5));
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    EXPECT_EQ(SendMessageW(h, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
    SendMessageW(h, WM_LBUTTONUP, 0, At(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(SendMessageW(h, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);

    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    // x = 200 lies outside the 75-pixel-wide button, so the release happens off it and no click is
    // counted.
    SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, At(200, 5));  // dragged off
    SendMessageW(h, WM_LBUTTONUP, 0, At(200, 5));
    EXPECT_EQ(clicks, 1) << "released off the button";

    // BM_CLICK and a space key down/up pair each count as exactly one click. DLGC_BUTTON lets
    // dialog navigation treat the control as a button.
    SendMessageW(h, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 2);
    SendMessageW(h, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(h, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(SendMessageW(h, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON);
    wchar_t text[16] = {};
    GetWindowTextW(h, text, 16);
    EXPECT_EQ(win::Narrow(text), "测试");

    EnableWindow(h, FALSE);
    SendMessageW(h, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 3) << "a disabled button does nothing";
}

TEST_F(SkinnedControlsTest, ACheckBoxAnswersTheCheckMessagesAndADisabledOneIgnoresTheMouse) {
    skin::TspSkinCheckRadioBox& box = form->ckMonitorSize;
    std::vector<bool> seen;
    box.OnClick = [&] { seen.push_back(box.Checked()); };
    const HWND h = box.hwnd();
    // A programmatic check raises OnClick too, and OnClick already sees the new state.
    SendMessageW(h, BM_SETCHECK, BST_CHECKED, 0);  // as assigning Checked
    EXPECT_THAT(seen, testing::ElementsAre(true));
    EXPECT_EQ(SendMessageW(h, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageW(h, WM_MOUSEMOVE, 0, At(5, 5));
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    SendMessageW(h, WM_LBUTTONUP, 0, At(5, 5));
    EXPECT_THAT(seen, testing::ElementsAre(true, false)) << "a click toggles before OnClick";

    // With the box disabled, neither a full mouse click nor a space release reaches it: OnClick
    // stays at two calls and the state stays as the last click left it.
    EnableWindow(h, FALSE);
    SendMessageW(h, WM_MOUSEMOVE, 0, At(5, 5));
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    SendMessageW(h, WM_LBUTTONUP, 0, At(5, 5));
    SendMessageW(h, WM_KEYUP, VK_SPACE, 0);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(SendMessageW(h, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

// EnumChildWindows callback that counts windows of the platform up-down class into the int behind
// lp. It returns TRUE so enumeration continues, and enumeration reaches grandchildren too.
BOOL CALLBACK CountNativeUpDown(HWND child, LPARAM lp) {
    wchar_t name[32] = {};
    GetClassNameW(child, name, 32);
    if (std::wstring_view(name) == UPDOWN_CLASSW) ++*reinterpret_cast<int*>(lp);
    return TRUE;
}

TEST_F(SkinnedControlsTest, TabsThatDoNotFitGetTheSkinnedUpDownWhichScrollsThem) {
    // The form's page control sets the baseline: with two tabs it needs no arrows.
    EXPECT_FALSE(form->spSkinPageControl1.HasUpDown()) << "the main window's two tabs fit";
    skin::TspSkinPageControl pages;
    ASSERT_TRUE(pages.Create(form->spSkinPanel1.hwnd(), 10, 10, 160, 80));
    pages.SetSkinData(&form->SkinData());
    // Six captions in a 160-pixel-wide control do not fit, which is what makes the control create
    // its skinned up-down.
    for (const char* caption : {"第一页", "第二页", "第三页", "第四页", "第五页", "第六页"})
        pages.AddPage(caption);
    ASSERT_TRUE(pages.HasUpDown());
    const HWND upDown = pages.UpDown()->hwnd();
    int native = 0;
    EnumChildWindows(pages.hwnd(), &CountNativeUpDown, reinterpret_cast<LPARAM>(&native));
    EXPECT_EQ(native, 0) << "the platform's arrows are gone";
    RECT r{};
    GetWindowRect(upDown, &r);
    // Converts the screen rect into the page control's client coordinates by treating RECT as two
    // POINTs. r.right == 160 then means the arrows sit flush with the control's right edge.
    MapWindowPoints(nullptr, pages.hwnd(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.right - r.left, 36) << "the hupdown record's size";
    EXPECT_EQ(r.bottom - r.top, 18);
    EXPECT_EQ(r.right, 160);
    EXPECT_EQ(r.top, 0);
    const skin::TspSkinData& data = form->SkinData();
    const auto& record = dynamic_cast<const skin::TspDataSkinUpDownControl&>(
        *data.SkinControls[data.IndexOfControl("hupdown")]);
    const skin::Image24& picture = data.ActivePictures[record.PictureIndex];
    // Paints the up-down into a 36 × 18 DIB and compares each pixel of part with the same-sized
    // area at from in the skin picture. Both sides are masked to their low 24 bits so only colour
    // counts, and the lambda returns false at the first mismatch.
    const auto shows = [&](const skin::Rect& part, const skin::Rect& from) {
        skin::DibSection shot(36, 18);
        pages.UpDown()->PaintTo(shot.Dc());
        const skin::Image24 view = shot.View();
        for (int y = 0; y < skin::RectHeight(part); ++y) {
            for (int x = 0; x < skin::RectWidth(part); ++x) {
                if ((view.GetPixel(part.left + x, part.top + y) & 0xFFFFFF) !=
                    (picture.GetPixel(from.left + x, from.top + y) & 0xFFFFFF)) {
                    return false;
                }
            }
        }
        return true;
    };
    EXPECT_TRUE(shows({0, 0, 36, 18}, record.SkinRect)) << "the normal picture";

    RECT first{};
    TabCtrl_GetItemRect(pages.hwnd(), 0, &first);
    EXPECT_GT(first.right, 0);
    // The control is 36 wide, so x = 27 falls in the right half (18–35), where the up button is; x
    // = 9 lies in the left half, the down button.
    SendMessageW(upDown, WM_MOUSEMOVE, 0, At(27, 9));  // the up button: the right half
    EXPECT_TRUE(shows(record.UpButtonRect, record.ActiveUpButtonRect)) << "a hovered up button";
    SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, At(27, 9));
    EXPECT_TRUE(shows(record.UpButtonRect, record.DownUpButtonRect)) << "a pressed up button";
    SendMessageW(upDown, WM_LBUTTONUP, 0, At(27, 9));
    // One up click moves the position from 0 to 1, scrolling the strip by one tab so the first
    // tab's right edge is no longer inside the client area.
    EXPECT_EQ(pages.UpDown()->State().Position(), 1);
    TabCtrl_GetItemRect(pages.hwnd(), 0, &first);
    EXPECT_LE(first.right, 0) << "the first tab scrolled out";
    SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, At(9, 9));  // and back with the down button
    SendMessageW(upDown, WM_LBUTTONUP, 0, At(9, 9));
    TabCtrl_GetItemRect(pages.hwnd(), 0, &first);
    EXPECT_GT(first.right, 0);

    // At 560 pixels wide all six tabs fit, so the control destroys its up-down window rather than
    // merely hiding it.
    MoveWindow(pages.hwnd(), 10, 10, 560, 80, TRUE);
    EXPECT_FALSE(pages.HasUpDown()) << "every tab fits again";
    EXPECT_FALSE(IsWindow(upDown));
}

// Flat is cleared before Create, so the box is built in its non-flat form, which draws the
// record's frame.
TEST_F(SkinnedControlsTest, ANonFlatCheckBoxDrawsTheRecordsFrameAndItsCheckInTheCheckArea) {
    skin::TspSkinCheckRadioBox box;
    box.Flat = false;
    ASSERT_TRUE(box.Create(form->spSkinPanel1.hwnd(), 10, 10, 150, 25, "测试"));
    box.SetSkinData(&form->SkinData());
    const skin::TspSkinData& data = form->SkinData();
    const auto& record = dynamic_cast<const skin::TspDataSkinCheckRadioControl&>(
        *data.SkinControls[data.IndexOfControl("checkbox")]);
    const skin::Image24& picture = data.ActivePictures[record.PictureIndex];
    // First checks the frame's top-left pixel against the record's SkinRect corner. Then it takes
    // the check picture's bottom-left pixel as its transparent key: key-coloured pixels are
    // skipped, and every other pixel must appear in the painted box offset by (3, 3).
    const auto paintedCheck = [&](const skin::Rect& check) {
        skin::DibSection shot(box.Width(), box.Height());
        box.PaintTo(shot.Dc());
        const skin::Image24 view = shot.View();
        if ((view.GetPixel(0, 0) & 0xFFFFFF) !=
            (picture.GetPixel(record.SkinRect.left, record.SkinRect.top) & 0xFFFFFF))
            return false;  // the frame's corner
        const skin::PixelColor key = picture.GetPixel(check.left, check.bottom - 1) & 0xFFFFFF;
        for (int y = 0; y < skin::RectHeight(check); ++y) {
            for (int x = 0; x < skin::RectWidth(check); ++x) {
                const skin::PixelColor p = picture.GetPixel(check.left + x, check.top + y) & 0xFFFFFF;
                if (p != key && (view.GetPixel(3 + x, 3 + y) & 0xFFFFFF) != p) return false;
            }
        }
        return true;
    };
    // Created 25 high and still 25, unlike the button whose record fixes its height.
    EXPECT_EQ(box.Height(), 25) << "the record stretches both ways";
    EXPECT_TRUE(paintedCheck(record.UnCheckImageRect));
    box.SetChecked(true);
    EXPECT_TRUE(paintedCheck(record.CheckImageRect));
}

// A control's picture as it paints now, through WM_PRINTCLIENT as a parent's background is taken.
std::vector<skin::PixelColor> Picture(HWND control) {
    RECT r{};
    GetClientRect(control, &r);
    skin::DibSection shot(r.right, r.bottom);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(shot.Dc()), PRF_CLIENT);
    const skin::Image24 view = shot.View();
    std::vector<skin::PixelColor> pixels;
    for (int y = 0; y < view.Height(); ++y) {
        for (int x = 0; x < view.Width(); ++x) pixels.push_back(view.GetPixel(x, y) & 0xFFFFFF);
    }
    return pixels;
}

// Pictures are composed once per change and kept: every change of state, text, enabling, page
// or skin, and its undoing, shows at the next paint as a fresh composition draws it (the
// system's colour change composes a control again).
TEST_F(SkinnedControlsTest, EveryChangeOfLookShowsAtTheNextPaintDespiteTheKeptPicture) {
    skin::TspSkinData& data = form->SkinData();
    skin::TspSkinButton button;
    ASSERT_TRUE(button.Create(form->spSkinPanel1.hwnd(), 10, 10, 75, 25, "测试"));
    button.SetSkinData(&data);
    // The box is placed on page 0, so the page's background forms part of its picture.
    skin::TspSkinCheckRadioBox box;  // flat: the page's background shows through
    ASSERT_TRUE(box.Create(form->spSkinPageControl1.Page(0).hwnd(), 8, 80, 150, 20, "测试"));
    box.SetSkinData(&data);
    // A flat box on a panel of its own, whose picture changes under the box.
    skin::TspSkinPanel panel;
    ASSERT_TRUE(panel.Create(form->spSkinPanel1.hwnd(), 100, 60, 200, 60, ""));
    panel.SetSkinData(&data);
    skin::TspSkinCheckRadioBox onPanel;
    ASSERT_TRUE(onPanel.Create(panel.hwnd(), 0, 0, 200, 60, ""));
    onPanel.SetSkinData(&data);
    skin::TspSkinPageControl& pages = form->spSkinPageControl1;
    const HWND b = button.hwnd(), c = box.hwnd(), p = pages.hwnd();
    // Brackets the load or clear with the two skin notifications so controls hear of it before and
    // after; false leaves the built-in look, true restores the form's stored skin.
    const auto skinned = [&](bool on) {
        data.NotifyForms(skin::WM_SKIN_CHANGING);
        on ? data.LoadStoredSkin(form->StoredSkin()) : data.ClearSkin();
        data.NotifyForms(skin::WM_SKIN_CHANGED);
    };
    RECT secondTab{};
    // Read once before the cases so the hover case can point 3 pixels inside the second tab.
    TabCtrl_GetItemRect(p, 1, &secondTab);
    const struct {
        const char* name;
        HWND control;
        std::function<void()> change, undo;
    } kCases[] = {
        {"button hover", b, [&] { SendMessageW(b, WM_MOUSEMOVE, 0, At(5, 5)); },
         [&] { SendMessageW(b, WM_MOUSELEAVE, 0, 0); }},
        {"button press", b, [&] { SendMessageW(b, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5)); },
         [&] {
             SendMessageW(b, WM_MOUSEMOVE, MK_LBUTTON, At(300, 5));  // released off it: no click
             SendMessageW(b, WM_LBUTTONUP, 0, At(300, 5));
             // Clears the hover left from the drag so the next case starts from the normal
             // picture.
             SendMessageW(b, WM_MOUSELEAVE, 0, 0);
         }},
        {"button disabled", b, [&] { EnableWindow(b, FALSE); }, [&] { EnableWindow(b, TRUE); }},
        {"button caption", b, [&] { SetWindowTextW(b, L"开始"); }, [&] { SetWindowTextW(b, L"测试"); }},
        {"check box checked", c, [&] { SendMessageW(c, BM_SETCHECK, BST_CHECKED, 0); },
         [&] { SendMessageW(c, BM_SETCHECK, BST_UNCHECKED, 0); }},
        {"check box hover", c, [&] { SendMessageW(c, WM_MOUSEMOVE, 0, At(5, 5)); },
         [&] { SendMessageW(c, WM_MOUSELEAVE, 0, 0); }},
        {"check box disabled", c, [&] { EnableWindow(c, FALSE); }, [&] { EnableWindow(c, TRUE); }},
        {"check box in the built-in look", c, [&] { skinned(false); }, [&] { skinned(true); }},
        {"button in the built-in look", b, [&] { skinned(false); }, [&] { skinned(true); }},
        {"the panel under a flat box", onPanel.hwnd(), [&] { panel.SetSkinData(nullptr); },
         [&] { panel.SetSkinData(&data); }},
        {"second page", p, [&] { pages.SetActivePage(1); }, [&] { pages.SetActivePage(0); }},
        {"tab hover", p, [&] { SendMessageW(p, WM_MOUSEMOVE, 0, At(secondTab.left + 3, secondTab.top + 3)); },
         [&] { SendMessageW(p, WM_MOUSELEAVE, 0, 0); }},
        {"pages in the built-in look", p, [&] { skinned(false); }, [&] { skinned(true); }},
    };
    // For each case the picture must differ after the change. WM_SYSCOLORCHANGE then makes the
    // control compose its picture again, and the result must equal the kept picture, both after
    // the change and after its undo. The same 400 ms pump lets the undo's fade finish as well.
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.name);
        const std::vector<skin::PixelColor> before = Picture(k.control);
        k.change();
        PumpFor(400);  // a fade runs to its end
        const std::vector<skin::PixelColor> after = Picture(k.control);
        EXPECT_NE(after, before) << "the change shows";
        SendMessageW(k.control, WM_SYSCOLORCHANGE, 0, 0);
        EXPECT_EQ(after, Picture(k.control)) << "as a fresh composition draws it";
        k.undo();
        PumpFor(400);
        const std::vector<skin::PixelColor> undone = Picture(k.control);
        SendMessageW(k.control, WM_SYSCOLORCHANGE, 0, 0);
        EXPECT_EQ(undone, Picture(k.control)) << "undone";
    }
}

TEST_F(SkinnedControlsTest, SkinChangeRoundTripsLeaveNoObjectsBehind) {
    skin::TspSkinData& data = form->SkinData();
    // Each half redraws the whole form synchronously, so every control actually paints in the
    // cleared look and then in the reloaded one; SkinIndex -1 confirms the button fell back to the
    // built-in look.
    const auto roundTrip = [&] {
        data.NotifyForms(skin::WM_SKIN_CHANGING);
        data.ClearSkin();
        data.NotifyForms(skin::WM_SKIN_CHANGED);
        RedrawWindow(form->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_EQ(form->bStart.SkinIndex(), -1) << "the built-in look while the skin is empty";
        data.LoadStoredSkin(form->StoredSkin());
        RedrawWindow(form->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        EXPECT_NE(form->bStart.SkinIndex(), -1);
    };
    roundTrip();  // fonts of both looks are made once and kept
    const GuiObjects before = CountGuiObjects();
    // A nonzero baseline guards against a counter that reads zero everywhere, which would make the
    // equality checks below pass trivially.
    ASSERT_GT(before.gdi, 0u);
    for (int i = 0; i < 100; ++i) roundTrip();
    const GuiObjects after = CountGuiObjects();
    // After 100 more trips, both the GDI and the USER object counts must equal the baseline taken
    // after the first trip.
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
    RECT start{};
    GetWindowRect(form->bStart.hwnd(), &start);
    // Even after all the trips the Start button still keeps the 21-pixel height its skin record
    // fixes.
    EXPECT_EQ(start.bottom - start.top, 21);
}

}  // namespace
}  // namespace vemora::test
