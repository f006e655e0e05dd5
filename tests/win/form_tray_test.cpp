// The main window's tray icon, its menu and the hyperlink labels, with the showtray and
// hot-key rules.
#include <gmock/gmock.h>

#include "support/form_fixture.h"
#include "win/text.h"

namespace vemora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FormTrayTest : public FormFixture {
  protected:
    // Destroys the fixture's form before writing the new ini, then creates a new form on the fresh
    // app directory so that the form reads these settings when it starts.
    void StartWithIni(const std::string& ini) {
        form.reset();
        MakeDirectory(dirs / "app");
        WriteTextFile(dirs / "app\\Vemora.ini", ini);
        CreateForm(dirs / "app\\");
    }
    // Sends WM_HOTKEY synchronously, with the modifiers in the low word and the 'M' key in the
    // high word of lParam, as a registered Ctrl+Alt+M hot key would arrive.
    LRESULT PressHotKey() {
        return SendMessageW(form->hwnd(), WM_HOTKEY, 0, MAKELPARAM(MOD_ALT | MOD_CONTROL, 'M'));
    }
};

TEST_F(FormTrayTest, IconIsAddedWithTheFormsHintAndImage) {
    // On start the icon is added and then modified once, so the last recorded call carries the
    // data checked below.
    ASSERT_THAT(tray.Messages(), ElementsAre(NIM_ADD, NIM_MODIFY));
    const NOTIFYICONDATAW& data = tray.calls.back().data;
    EXPECT_EQ(win::Narrow(data.szTip), "Vemora V1.0(目录监视专家)");
    EXPECT_EQ(data.uCallbackMessage, 9250u);
    EXPECT_EQ(data.uFlags, UINT(NIF_MESSAGE | NIF_ICON | NIF_TIP));
    // The image index is read from the form's TrayIcon component, not from the notify data.
    EXPECT_EQ(form->TrayIcon->IconIndex(), 17);
}

TEST_F(FormTrayTest, ShowTrayBoxSwitchesTheIconAtOnce) {
    tray.calls.clear();
    form->ckSetShowTray.SetChecked(false);
    EXPECT_THAT(tray.Messages(), ElementsAre(NIM_DELETE));
    // The recorded list still holds the earlier delete, so checking the box adds exactly one
    // NIM_ADD.
    form->ckSetShowTray.SetChecked(true);
    EXPECT_THAT(tray.Messages(), ElementsAre(NIM_DELETE, NIM_ADD));
}

TEST_F(FormTrayTest, ShowTrayOffAtStartRemovesTheIcon) {
    StartWithIni("[Set]\r\nshowtray=0\r\n");
    // Even with showtray=0 the icon is first added and modified, and is deleted only once the
    // setting is applied.
    EXPECT_THAT(tray.Messages(), ElementsAre(NIM_ADD, NIM_MODIFY, NIM_DELETE));
    EXPECT_FALSE(form->TrayIcon->Enabled());
}

TEST_F(FormTrayTest, HotKeyShowsTheIconWhateverShowTraySays) {
    StartWithIni("[Set]\r\nshowtray=0\r\n");
    form->Show();
    tray.calls.clear();
    PressHotKey();  // hidden, and with showtray off no icon leads back
    EXPECT_FALSE(IsWindowVisible(form->hwnd()));
    EXPECT_THAT(tray.Messages(), IsEmpty());
    // The second press shows the window and adds the icon although showtray is off.
    PressHotKey();
    EXPECT_TRUE(IsWindowVisible(form->hwnd()));
    EXPECT_THAT(tray.Messages(), ElementsAre(NIM_ADD));
    // The third press hides the window again and deletes the icon it added.
    PressHotKey();
    EXPECT_THAT(tray.Messages(), ElementsAre(NIM_ADD, NIM_DELETE));
}

TEST_F(FormTrayTest, HotKeyWithShowTrayOnKeepsTheIcon) {
    form->Show();
    tray.calls.clear();
    PressHotKey();
    // With showtray on, hiding and showing leave the icon alone, so no tray call is recorded.
    PressHotKey();
    EXPECT_THAT(tray.Messages(), IsEmpty());
    EXPECT_TRUE(form->TrayIcon->Enabled());
}

TEST_F(FormTrayTest, ExitStopsTheWatchFirstAndNoKeepsTheProgram) {
    form->ePath.SetText(watched.path());
    form->bStart.Click();
    ASSERT_TRUE(form->Watching());
    // The queued IDNO answers the exit confirmation, so the program must stay.
    ui.answers = {IDNO};
    form->NExitClick();
    EXPECT_FALSE(form->Watching()) << "the watch stops before the question";
    // The question is shown through the message loop, so the test pumps until the fake UI has
    // recorded it.
    PumpUntil([&] { return !ui.messages.empty(); });
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "您确认要退出目录监视软件?");
    EXPECT_TRUE(IsWindow(form->hwnd()));
    EXPECT_TRUE(form->bStart.Enabled());
}

TEST_F(FormTrayTest, MinimizeHidesIntoTheTrayAndShowRestores) {
    form->Show();
    ShowWindow(form->hwnd(), SW_MINIMIZE);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(form->hwnd()); })) << "minimized into the tray";
    form->NShowClick();
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(form->hwnd()) && !IsIconic(form->hwnd()); }));
}

// Vemora's own frame has no tray item; a frame set up with one reaches the same tray.
TEST_F(FormTrayTest, TheSystemMenusTrayItemMinimizesIntoTheTrayWhenTheIconShows) {
    // The first pass uses the fixture's default settings, where the icon shows; the second
    // restarts the form with showtray=0.
    for (const bool showTray : {true, false}) {
        if (!showTray) StartWithIni("[Set]\r\nshowtray=0\r\n");
        form->Show();
        skin::TspDynamicSkinForm& frame = form->Frame().Form();
        skin::TspBorderIcons icons = frame.BorderIcons();
        icons.biMinimizeToTray = true;
        frame.SetBorderIcons(icons);
        form->Frame().Menus().UseDefaultSysMenu = true;
        skin::TMenuItem& items = form->Frame().Menus().GetSystemMenuItems();
        // IndexOfName gives a negative index when the item is missing, so the assertion stops the
        // pass before indexing.
        const int tray = items.IndexOfName("DSF_MINTOTRAY");
        ASSERT_GE(tray, 0) << showTray;
        items[tray].Click();
        ASSERT_TRUE(PumpUntil([&] { return IsIconic(form->hwnd()); })) << showTray;
        // This lets any hiding that follows the minimize finish before visibility is checked.
        PumpFor(100);
        // Without an icon the window stays on the taskbar: hidden, nothing would lead back.
        EXPECT_EQ(IsWindowVisible(form->hwnd()) != FALSE, !showTray) << showTray;
        form->NShowClick();
        EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(form->hwnd()) && !IsIconic(form->hwnd()); }))
            << showTray;
    }
}

// Label 4's address is its own text, and label 1's is its text with a mailto: prefix; a click goes
// to the fake link opener and marks only the clicked label as visited.
TEST_F(FormTrayTest, HyperlinkLabelsOpenTheirAddresses) {
    EXPECT_EQ(form->RzURLLabel4.URL(), form->RzURLLabel4.Text());
    EXPECT_EQ(form->RzURLLabel1.URL(), "mailto:" + form->RzURLLabel1.Text());
    EXPECT_EQ(form->RzURLLabel4.UnvisitedColor(), COLORREF(7879740));
    EXPECT_EQ(form->RzURLLabel4.VisitedColor(), COLORREF(4611970));
    form->RzURLLabel1.Click();
    ASSERT_EQ(links.opened.size(), 1u);
    EXPECT_EQ(win::Narrow(links.opened[0]), form->RzURLLabel1.URL());
    EXPECT_TRUE(form->RzURLLabel1.Visited());
    EXPECT_FALSE(form->RzURLLabel4.Visited());
}

}  // namespace
}  // namespace vemora::test
