// Vemora.ini on disk: what a start reads, what remember mode copies and writes back.
#include <gmock/gmock.h>

#include "app/event_paths.h"
#include "support/form_fixture.h"
#include "win/local_clock.h"
#include "win/text.h"

namespace vemora::test {
namespace {

using testing::HasSubstr;

// Each test gets a form from FormFixture; StartWith replaces it with a form created after an ini
// file is written into an app folder under dirs.
class SettingsTest : public FormFixture {
  protected:
    // Ends in a backslash so IniPath can append the file name directly; CreateForm receives the
    // folder in this form.
    std::string AppDir() const { return dirs / "app\\"; }
    std::string IniPath() const { return AppDir() + "Vemora.ini"; }

    void StartWith(const std::string& ini) {
        // The existing form is released before the file is written; the new form is created only
        // afterwards, so it reads the file at start.
        form.reset();
        MakeDirectory(dirs / "app");
        WriteTextFile(IniPath(), win::ToAnsi(ini));
        CreateForm(AppDir());
    }

    std::string Stored(const char* section, const char* key) const {
        // Up to 256 wide characters. "<missing>" comes back when the section or key is absent,
        // which tells an absent key apart from an empty value.
        wchar_t value[256] = {};
        GetPrivateProfileStringW(win::Widen(section).c_str(), win::Widen(key).c_str(), L"<missing>", value,
                                 256, win::Widen(IniPath()).c_str());
        return win::Narrow(value);
    }

    // The checked state of the thirteen boxes, in tag order 1-9, 11-14.
    std::string Checks() const {
        std::string states;
        for (int tag : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14}) {
            // Tags 9 and 11 to 14 start on named boxes, and the rest start null. A box in
            // eventBoxes with the same tag replaces the named one, and the last match wins.
            const skin::TspSkinCheckRadioBox* box = tag == 9    ? &form->ckWatchSubTree
                                                    : tag == 11 ? &form->ckSetAutoSave
                                                    : tag == 12 ? &form->ckSetAutoClear
                                                    : tag == 13 ? &form->ckSetShowTray
                                                    : tag == 14 ? &form->ckSetRember
                                                                : nullptr;
            for (const skin::TspSkinCheckRadioBox& event : form->eventBoxes) {
                if (event.tag == tag) box = &event;
            }
            states += box->Checked() ? '1' : '0';
        }
        return states;
    }
};

// Tags:                         123456789 1234
constexpr char kFormInitial[] = "1001000011110";

// With no ini file and remember off, the boxes start as kFormInitial, and changes write no file
// even once the app folder exists.
TEST_F(SettingsTest, NoFileAndRememberOffShowsTheFormAndWritesNothing) {
    EXPECT_EQ(Checks(), kFormInitial);
    EXPECT_EQ(form->ePath.Text(), "");
    // Created so that a missing file can only mean the form wrote nothing, not that the folder was
    // absent.
    MakeDirectory(dirs / "app");
    form->ckMonitorSize.SetChecked(true);
    form->ePath.SetText("C:\\data");
    EXPECT_FALSE(Exists(IniPath()));
}

TEST_F(SettingsTest, RememberWithOnlyTheSwitchUsesEveryDefault) {
    // Compared with kFormInitial, the only changes are that tag 9 goes off and tag 14, the
    // remember box, comes on.
    StartWith("[Set]\r\nremeberset=1\r\n");
    // SJ1, SJ4, autosave, autoclear, showtray; the subtree box follows SJ9's default (off).
    EXPECT_EQ(Checks(), "1001000001111");
}

TEST_F(SettingsTest, RememberCopiesPathAndValuesInTheIntegerRule) {
    // Trace: SJ1=0 unchecks; SJ2=2, SJ3=$1 and SJ5=0x1 check; SJ4=abc stays checked, as SJ4 is by
    // default; SJ6 to SJ8 are absent and stay off; SJ9=1 checks; autosave=0 unchecks tag 11; tags
    // 12 to 14 are on.
    StartWith(
        "[Vemora]\r\nDir=D:\\数据\\报告\r\n[Event]\r\nSJ1=0\r\nSJ2=2\r\nSJ3=$1\r\nSJ4=abc\r\nSJ5=0x1\r\nSJ9="
        "1\r\n"
        "[Set]\r\nautosave=0\r\nremeberset=1\r\n");
    EXPECT_EQ(form->ePath.Text(), "D:\\数据\\报告");
    EXPECT_EQ(Checks(), "0111100010111");
}

// With remember off, the autosave box keeps the form's own state, yet the file's autosave=0 still
// stops logging.
TEST_F(SettingsTest, RememberOffStillFollowsTheFilesAutoSave) {
    StartWith("[Set]\r\nautosave=0\r\n");
    EXPECT_TRUE(form->ckSetAutoSave.Checked()) << "the box shows the form's state";
    form->ePath.SetText(watched.path());
    form->AddEvent("ADDED", "a.txt");
    EXPECT_EQ(form->Events().size(), 1u);
    EXPECT_FALSE(Exists(AppDir() + "Log")) << "but nothing is logged";
}

// With remember off, only the switch itself is written. Turning it on writes only remeberset.
// While it is on, each later change to a box or the path is written at once.
TEST_F(SettingsTest, SwitchingRememberWritesItAndThenEveryChange) {
    StartWith("");
    form->ckMonitorSize.SetChecked(true);
    EXPECT_EQ(Stored("Event", "SJ7"), "<missing>") << "remember off: nothing but the switch is written";
    form->ckSetRember.SetChecked(true);
    EXPECT_EQ(Stored("Set", "remeberset"), "1");
    EXPECT_EQ(Stored("Event", "SJ7"), "<missing>") << "turning remember on writes no other box";
    form->ckMonitorSize.SetChecked(false);
    form->ePath.SetText("E:\\监视");
    EXPECT_EQ(Stored("Event", "SJ7"), "0");
    EXPECT_EQ(Stored("Vemora", "Dir"), "E:\\监视");
    EXPECT_THAT(ReadTextFile(IniPath()), HasSubstr(win::ToAnsi("Dir=E:\\监视")))
        << "kept in the ANSI code page";
    form->ckSetRember.SetChecked(false);
    EXPECT_EQ(Stored("Set", "remeberset"), "0");
    // Once remember is off again, autoclear is not written and the key stays absent.
    form->ckSetAutoClear.SetChecked(false);
    EXPECT_EQ(Stored("Set", "autoclear"), "<missing>");
}

// A folder sits at the ini's path, so every read and write fails. The form falls back to
// kFormInitial and shows no message.
TEST_F(SettingsTest, UnwritableFileKeepsRunningSilently) {
    form.reset();
    MakeDirectory(dirs / "app");
    MakeDirectory(IniPath());  // a directory where the file belongs: nothing can be read or written
    CreateForm(AppDir());
    EXPECT_EQ(Checks(), kFormInitial);
    form->ckSetRember.SetChecked(true);
    form->ckMonitorSize.SetChecked(true);
    form->ePath.SetText("C:\\data");
    EXPECT_TRUE(ui.messages.empty());
    // The box keeps its checked state although writing it failed.
    EXPECT_TRUE(form->ckSetRember.Checked());
}

}  // namespace
}  // namespace vemora::test
