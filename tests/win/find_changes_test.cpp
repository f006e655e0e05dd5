// Finding what changed in a busy folder: masks, a watch from the command line, the list
// that follows the newest row, the quick filter and export, on a real window and real files.
#include <gmock/gmock.h>

#include <regex>

#include "app/event_paths.h"
#include "app/win/command_line_win.h"
#include "core/date_format.h"
#include "support/form_fixture.h"
#include "win/local_clock.h"
#include "win/text.h"

namespace vemora::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The helpers work on the list view, which shows only the rows that pass the quick filter. Column
// 4 holds the name.
class FindChangesTest : public FormFixture {
  protected:
    HWND List() const { return form->RzLWMsg.hwnd(); }
    int ShownCount() const { return ListView_GetItemCount(List()); }
    // Pumps messages until the list shows exactly count rows, so rows still waiting to be shown do
    // not count.
    bool WaitForShown(size_t count) {
        return PumpUntil([&] { return ShownCount() == static_cast<int>(count); });
    }
    // Each name is read into a 128-character buffer, so a longer name comes back cut short.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < ShownCount(); ++i) {
            wchar_t text[128] = {};
            ListView_GetItemText(List(), i, 4, text, 128);
            names.push_back(win::Narrow(text));
        }
        return names;
    }
    // The store's total appears in the status bar either as "共 N 行" or as "n / N". Padding both
    // the searched total and the status text with spaces matches N as a whole number at the end of
    // the text as well. For example, with 5 rows, " 5 " is found in "共 5 行" and in "2 / 5 ", but
    // not in "15 / 25 ".
    void AddNames(std::initializer_list<const char*> names) {
        for (const char* name : names) form->AddEvent("ADDED", name);
        // Shown once the status bar counts them all ("共 N 行" or "n / N").
        const std::string total = " " + std::to_string(form->Events().size()) + " ";
        ASSERT_TRUE(PumpUntil([&] { return (form->StatusText() + " ").find(total) != std::string::npos; }));
    }
    // Holds when the top index plus the rows per page reaches the count. For example, top 80 with
    // 20 per page and 100 rows is true, and top 70 is false.
    bool LastRowInView() const {
        return ListView_GetTopIndex(List()) + ListView_GetCountPerPage(List()) >= ShownCount();
    }
    std::string TodaysLog() const { return DailyLogPath(form->AppDir(), win::LocalNow()); }
    // The Escape key is passed through the form's shortcut translation as if it had been posted to
    // the filter edit. The assertion requires the form to claim the key.
    void PressEscapeInQuickFilter() {
        MSG msg{form->eQuickFilter.hwnd(), WM_KEYDOWN, VK_ESCAPE, 0};
        ASSERT_TRUE(form->TranslateShortcut(msg));
    }
};

// Case does not matter in the masks: "*.tmp" drops "sub\b.TMP". Excluded rows never reach the
// daily log, which is read through FromAnsi. Changing the include and exclude texts governs the
// very next AddEvent, with no restart in between.
TEST_F(FindChangesTest, MasksKeepRowsAndLogLinesOutAndApplyAtOnce) {
    form->eExclude.SetText("~$*; *.tmp");
    AddNames({"a.tmp", "~$报告.docx", "报告.docx", "sub\\b.TMP"});
    form->eInclude.SetText("*.docx");
    form->eExclude.SetText("");
    AddNames({"c.txt", "d.docx"});
    EXPECT_THAT(Rows(), ElementsAre("0|目录|新建|报告.docx", "0|目录|新建|d.docx"));
    const std::string log = win::FromAnsi(ReadTextFile(TodaysLog()));
    EXPECT_THAT(log, HasSubstr("报告.docx"));
    EXPECT_THAT(log, testing::Not(HasSubstr("tmp")));
    EXPECT_THAT(log, testing::Not(HasSubstr("c.txt")));
}

// y.txt is written after x.tmp, so waiting for y.txt's row gives x.tmp's change time to arrive and
// be dropped by a mask set after the watch began.
TEST_F(FindChangesTest, MasksApplyToARunningWatch) {
    form->ckSetAutoSave.SetChecked(false);
    StartWatching(watched.path());
    form->eExclude.SetText("*.tmp");
    WriteTextFile(watched / "x.tmp", "x");
    WriteTextFile(watched / "y.txt", "y");
    ASSERT_TRUE(PumpUntil([&] {
        for (size_t i = 0; i < form->Events().size(); ++i) {
            if (form->Events().Text(i, EventStore::kName) == "y.txt") return true;
        }
        return false;
    }));
    for (const std::string& row : Rows()) EXPECT_THAT(row, testing::Not(HasSubstr("x.tmp")));
}

// The ini is written before the form exists, so the masks are read at creation even though
// "remember" starts unchecked. Edits reach the ini only after ckSetRember is checked.
TEST_F(FindChangesTest, MasksAreReadWhateverTheRememberModeAndWrittenInIt) {
    form.reset();
    MakeDirectory(dirs / "app");
    const std::string ini = dirs / "app\\Vemora.ini";
    WriteTextFile(ini, "[Filter]\r\ninclude=*.docx\r\nexclude=~$*\r\n");
    CreateForm(dirs / "app\\");
    EXPECT_EQ(form->eInclude.Text(), "*.docx") << "an active mask is always in sight";
    EXPECT_EQ(form->eExclude.Text(), "~$*");
    EXPECT_FALSE(form->Masks().Keeps("a.txt"));
    form->eExclude.SetText("*.tmp");
    EXPECT_THAT(ReadTextFile(ini), HasSubstr("exclude=~$*")) << "remember off: nothing written";
    form->ckSetRember.SetChecked(true);
    form->eExclude.SetText("*.bak");
    EXPECT_THAT(ReadTextFile(ini), HasSubstr("exclude=*.bak"));
}

TEST_F(FindChangesTest, JsonLogBesideTheDailyLogAndItsOwnWritesMakeNoRows) {
    // With the app directory inside the watched tree, the daily and JSON logs are written inside
    // the watched tree as well.
    CreateForm(watched / "app\\");  // the logs lie inside the watched tree
    form->ckSetJsonLog.SetChecked(true);
    StartWatching(watched.path());
    WriteTextFile(watched / "a.txt", "x");
    const std::string jsonLog =
        form->AppDir() + "Log\\" + FormatDateTime("yyyyMMdd", win::LocalNow()) + ".jsonl";
    std::string lines;
    ASSERT_TRUE(PumpUntil([&] {
        // Falls back to an empty text until the file exists, and keeps the last read so that a
        // failure prints what was there.
        lines = Exists(jsonLog) ? ReadTextFile(jsonLog) : "";
        return lines.find("\"path\":\"a.txt\"") != std::string::npos;
    })) << lines;
    EXPECT_THAT(lines,
                testing::StartsWith("{\"time\":\"" + FormatDateTime("yyyy-MM-dd", win::LocalNow()) + "T"));
    // After the wait, none of the rows may come from the logs' own writes.
    PumpFor(500);  // the logs' own writes have come back by now
    for (const std::string& row : Rows()) EXPECT_THAT(row, testing::Not(HasSubstr(".jsonl"))) << row;
    EXPECT_THAT(ReadTextFile(TodaysLog()), HasSubstr("a.txt")) << "the daily log goes on as before";
}

// A running watch takes a new path from SendWatchPathToRunningProgram and then reports changes
// from the new directory. Start stays disabled while watching.
TEST_F(FindChangesTest, WatchPathStartsAWatchAndASecondStartHandsItsPathOver) {
    form->WatchPath(watched.path());
    ASSERT_TRUE(form->Watching());
    EXPECT_EQ(form->ePath.Text(), watched.path());
    EXPECT_FALSE(form->bStart.Enabled());

    // As a second "Vemora.exe /watch PATH" does: the running window takes the path over.
    const std::string other = watched.Make("other");
    ASSERT_TRUE(SendWatchPathToRunningProgram(other));
    EXPECT_TRUE(form->Watching());
    EXPECT_EQ(form->ePath.Text(), other);
    WriteTextFile(other + "\\new.txt", "x");
    ASSERT_TRUE(WaitForRows(1));
    EXPECT_EQ(form->Events().Text(0, EventStore::kName), "new.txt");

    // This message has a dwData kind other than the one the form accepts, and 4 bytes, which is
    // two wide characters with no terminator. The form must return FALSE and keep its path.
    COPYDATASTRUCT foreign{12345, 4, const_cast<wchar_t*>(L"ab")};
    EXPECT_EQ(SendMessageW(form->hwnd(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&foreign)), FALSE);
    EXPECT_EQ(form->ePath.Text(), other) << "data of other kinds is not a path";
}

// Show(true) starts minimized. With the tray icon on, which is the default, the window hides. The
// second form has the tray icon unchecked, so it stays visible and iconic.
TEST_F(FindChangesTest, MinimizedStartGoesToTheTrayOrTheTaskbar) {
    form->Show(true);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(form->hwnd()); })) << "hidden behind its tray icon";

    CreateForm(dirs / "app\\");
    form->ckSetShowTray.SetChecked(false);
    form->Show(true);
    PumpFor(100);
    EXPECT_TRUE(IsWindowVisible(form->hwnd())) << "without a tray icon it stays on the taskbar";
    EXPECT_TRUE(IsIconic(form->hwnd()));
}

TEST_F(FindChangesTest, ListFollowsTheNewestRowUntilTheUserScrollsUpOrPicksARow) {
    form->Show();
    form->ckSetAutoSave.SetChecked(false);
    const auto add = [&](int count) {
        // Naming each row after the current store size keeps the names unique: f0, f1 and so on.
        for (int i = 0; i < count; ++i) form->AddEvent("ADDED", "f" + std::to_string(form->Events().size()));
        ASSERT_TRUE(WaitForShown(form->Events().size()));
    };
    add(100);
    EXPECT_TRUE(LastRowInView());
    EXPECT_GT(ListView_GetTopIndex(List()), 0);

    // Scrolls up 2000 pixels, which goes well past the first row after 100 rows, so the list
    // leaves the end.
    ListView_Scroll(List(), 0, -2000);  // the user scrolls up
    const int top = ListView_GetTopIndex(List());
    add(20);
    EXPECT_EQ(ListView_GetTopIndex(List()), top) << "the list stays where the user put it";
    EXPECT_FALSE(form->Following());

    ListView_EnsureVisible(List(), ShownCount() - 1, FALSE);  // back to the end
    add(20);
    EXPECT_TRUE(LastRowInView());
    EXPECT_TRUE(form->Following());

    // Selecting a row three from the end stops following, and the top index stays where it was
    // when the row was picked.
    const int picked = ShownCount() - 3;
    ListView_SetItemState(List(), picked, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    const int topWhenPicked = ListView_GetTopIndex(List());
    add(40);
    EXPECT_EQ(ListView_GetTopIndex(List()), topWhenPicked) << "a picked row stays in view";
    EXPECT_FALSE(form->Following());
}

// The quick filter matches a substring of the name whatever its case, so "REPORT" keeps
// "Report.docx" and "sub\report-2.xlsx". The status shows shown / total. Escape closes the filter,
// shows all 7 rows again and restores the "共 N 行" form.
TEST_F(FindChangesTest, QuickFilterShowsMatchingRowsAndEscapeShowsAll) {
    form->Show();
    form->ckSetAutoSave.SetChecked(false);
    AddNames({"Report.docx", "a.tmp", "sub\\report-2.xlsx", "b.txt", "c.tmp"});
    EXPECT_THAT(form->StatusText(), HasSubstr("共 5 行"));
    form->ShowQuickFilter();
    EXPECT_TRUE(form->QuickFilterOpen());
    EXPECT_EQ(GetFocus(), form->eQuickFilter.hwnd());
    form->eQuickFilter.SetText("REPORT");
    EXPECT_THAT(ShownNames(), ElementsAre("Report.docx", "sub\\report-2.xlsx"));
    EXPECT_THAT(form->StatusText(), HasSubstr("2 / 5"));

    AddNames({"more-report.txt", "d.txt"});  // rows arriving meanwhile are filtered too
    EXPECT_THAT(ShownNames(), ElementsAre("Report.docx", "sub\\report-2.xlsx", "more-report.txt"));
    EXPECT_THAT(form->StatusText(), HasSubstr("3 / 7"));

    form->eQuickFilter.SetText("no such name");
    EXPECT_EQ(ShownCount(), 0);
    PressEscapeInQuickFilter();
    EXPECT_FALSE(form->QuickFilterOpen());
    EXPECT_EQ(ShownCount(), 7);
    EXPECT_THAT(form->StatusText(), HasSubstr("共 7 行"));
}

class ExportTest : public FindChangesTest {
  protected:
    void SetUp() override {
        // The fixed clock is set before the base SetUp creates the form, so every row gets the
        // same time.
        clock = [] { return LocalTime{2026, 1, 2, 3, 4, 5}; };
        FindChangesTest::SetUp();
        form->Show();
        form->ckSetAutoSave.SetChecked(false);
        // The names hold a comma and double quotes, so CSV quoting and JSON escaping are both
        // exercised.
        AddNames({"b,1.txt", "say \"a\".tmp", "c.txt"});
    }
    // Answers the fake save dialog with a file in the watched tree, runs the export and reads the
    // file back.
    std::string Export(const std::string& name) {
        ui.fileAnswer = win::Widen(watched / name);
        form->ExportItemClick();
        return ReadTextFile(watched / name);
    }
};

// Only the two .txt rows that the filter shows are exported, in list order. The file starts with
// the UTF-8 byte order mark, uses CRLF line endings, and quotes "b,1.txt" because of its comma.
// Row 0's time serves for both rows because the clock is fixed.
TEST_F(ExportTest, CsvHoldsTheShownRowsInTheirOrder) {
    form->ShowQuickFilter();
    form->eQuickFilter.SetText(".txt");
    const std::string time = std::string(form->Events().Text(0, EventStore::kTime));
    EXPECT_EQ(Export("out.csv"), "\xEF\xBB\xBF时间,类型,动作,名称\r\n" + time + ",目录,新建,\"b,1.txt\"\r\n" +
                                     time + ",目录,新建,c.txt\r\n");
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_THAT(ui.messages, testing::IsEmpty());
}

TEST_F(ExportTest, JsonLinesCarryIsoTimesWithTheirOffset) {
    // The time is the fixed local time followed by the local zone's offset, so the regex accepts
    // any sign and offset.
    const std::string text = Export("out.jsonl");
    const std::regex line(
        "\\{\"time\":\"2026-01-02T03:04:05[-+][0-9]{2}:[0-9]{2}\",\"type\":\"目录\","
        "\"action\":\"新建\",\"path\":\"[^\n]*\"\\}\n");
    size_t lines = 0;
    for (size_t at = 0; at < text.size(); ++lines) {
        // When no newline follows, find returns npos, so the minimum with size − 1 makes the last
        // piece run to the end of the text and the loop always ends.
        const size_t end = std::min(text.find('\n', at), text.size() - 1) + 1;
        EXPECT_TRUE(std::regex_match(text.substr(at, end - at), line)) << text.substr(at, end - at);
        at = end;
    }
    EXPECT_EQ(lines, 3u);
    // The quote inside the name is escaped as \" in the JSON string.
    EXPECT_THAT(text, HasSubstr("\"path\":\"say \\\"a\\\".tmp\""));
}

TEST_F(ExportTest, AFailedExportSaysSoAndLeavesNoFileBehind) {
    // A directory named "taken" makes writing the export there fail.
    MakeDirectory(watched / "taken");  // a folder of that name: the finished file cannot take it
    ui.fileAnswer = win::Widen(watched / "taken");
    form->ExportItemClick();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_THAT(ui.messages[0].text, HasSubstr("无法导出"));
    WIN32_FIND_DATAW found{};
    int entries = 0;
    const HANDLE search = FindFirstFileW(win::Widen(watched / "*").c_str(), &found);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    // Skips the "." and ".." entries, so only real entries count.
    do {
        if (found.cFileName[0] != L'.') ++entries;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    EXPECT_EQ(entries, 1) << "only the folder: no partial or temporary file";
}

}  // namespace
}  // namespace vemora::test
