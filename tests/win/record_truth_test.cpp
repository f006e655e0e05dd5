// What the record tells: the folder and the time a change belongs to, the type of an entry
// that is gone, names the code page cannot hold, and rows and files kept when an operation
// fails.
#include <gmock/gmock.h>

#include <atomic>

#include "app/event_line.h"
#include "app/event_paths.h"
#include "support/form_fixture.h"
#include "win/text.h"

namespace vemora::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class RecordTruthTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->ckSetAutoSave.SetChecked(false);
        SetOnly({&form->ckMonitorFileName, &form->ckMonitorDirName});
    }

    // Names of the rows, for checks on a few of them.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < form->Events().size(); ++i) {
            names.emplace_back(form->Events().Text(i, EventStore::kName));
        }
        return names;
    }
};

TEST_F(RecordTruthTest, TheWatchedFolderIsFixedAtStart) {
    StartWatching(watched.path());
    EXPECT_FALSE(form->BTNSelDir.Enabled());
    form->BTNSelDirClick();  // a click that got through anyway, and the edit's double-click
    form->ePath.onDoubleClick();
    EXPECT_FALSE(form->RzSelectFolderDialog1) << "no picker during a watch";

    const TestDir other;  // typed into the edit meanwhile: the rows still belong to the watch
    form->ePath.SetText(other.path());
    WriteTextFile(watched / "a.txt", "x");
    ASSERT_TRUE(WaitForRows(1));
    EXPECT_THAT(Rows(), ElementsAre("0|文件|新建|a.txt"));
    form->bStop.Click();
    EXPECT_TRUE(form->BTNSelDir.Enabled());
}

TEST_F(RecordTruthTest, RowKeepsTheTimeItsBatchArrived) {
    std::atomic<int> second{10};
    clock = [&] { return LocalTime{2026, 12, 13, 9, 0, second.load()}; };
    CreateForm(dirs.path() + "\\app\\");
    form->ckSetAutoSave.SetChecked(false);
    SetOnly({&form->ckMonitorFileName});
    StartWatching(watched.path());
    WriteTextFile(watched / "a.txt", "x");
    // The worker has handed the batch over; the window is busy (a message box, say) until later.
    const auto handedOver = [&] {
        for (int i = 0; i < 1000; ++i) {  // polled without a message loop: the window records nothing
            MSG msg{};
            if (PeekMessageW(&msg, form->hwnd(), WM_APP + 1, WM_APP + 1, PM_NOREMOVE)) return true;
            Sleep(10);
        }
        return false;
    };
    ASSERT_TRUE(handedOver());
    second = 50;
    ASSERT_TRUE(WaitForRows(1));
    EXPECT_THAT(std::string(form->Events().Text(0, EventStore::kTime)), EndsWith(":10"));
}

TEST_F(RecordTruthTest, EntriesSeenDuringTheWatchKeepTheirTypeWhenGone) {
    StartWatching(watched.path());
    WriteTextFile(watched / "f.txt", "x");
    MakeDirectory(watched / "d");
    ASSERT_TRUE(WaitForRows(2));
    ASSERT_TRUE(MoveFileW(win::Widen(watched / "f.txt").c_str(), win::Widen(watched / "g.txt").c_str()));
    ASSERT_TRUE(DeleteFileW(win::Widen(watched / "g.txt").c_str()));
    ASSERT_TRUE(RemoveDirectoryW(win::Widen(watched / "d").c_str()));
    ASSERT_TRUE(WaitForRows(6)) << form->Events().size();
    EXPECT_THAT(Rows(), ElementsAre("0|文件|新建|f.txt", "0|目录|新建|d", "3|文件|更名|f.txt",
                                    "4|文件|更名为|g.txt", "1|文件|删除|g.txt", "1|目录|删除|d"));
}

// Windows 10 1709 and later send the entry's attributes with each change (Wine does not):
// a batch in that form, as the worker would hand it over.
TEST_F(RecordTruthTest, ExtendedRecordsGiveTheTypeOfEntriesNeverSeen) {
    form->ePath.SetText(watched.path());
    std::vector<std::byte> batch;
    const auto add = [&](uint32_t action, uint32_t attributes, const std::wstring& name, bool last) {
        const size_t start = batch.size();
        batch.resize(start + (84 + name.size() * 2 + 7) / 8 * 8);
        const uint32_t next = last ? 0 : static_cast<uint32_t>(batch.size() - start);
        const uint32_t length = static_cast<uint32_t>(name.size() * 2);
        memcpy(batch.data() + start, &next, 4);
        memcpy(batch.data() + start + 4, &action, 4);
        memcpy(batch.data() + start + 56, &attributes, 4);
        memcpy(batch.data() + start + 80, &length, 4);
        memcpy(batch.data() + start + 84, name.data(), name.size() * 2);
    };
    add(2, FILE_ATTRIBUTE_ARCHIVE, L"gone.txt", false);
    add(4, FILE_ATTRIBUTE_DIRECTORY, L"old-dir", true);
    form->RecordBatch(batch, RecordFormat::kExtended);
    EXPECT_THAT(Rows(), ElementsAre("1|文件|删除|gone.txt", "3|目录|更名|old-dir"));
}

// The executable's daily log inside the watched tree, the folder typed in another form of
// the same path: the log's own writes never become rows.
TEST_F(RecordTruthTest, OwnLogIsRecognisedWhicheverWayTheFolderIsTyped) {
    wchar_t shortPath[MAX_PATH] = {};
    ASSERT_NE(GetShortPathNameW(win::Widen(dirs.path()).c_str(), shortPath, MAX_PATH), 0u);
    std::string typed = win::Narrow(shortPath);
    for (char& c : typed) c = c == '\\' ? '/' : static_cast<char>(tolower(static_cast<unsigned char>(c)));
    typed += "//";
    form->ckSetAutoSave.SetChecked(true);
    form->ckWatchSubTree.SetChecked(true);
    SetOnly(
        {&form->ckMonitorFileName, &form->ckMonitorDirName, &form->ckMonitorLastWrite, &form->ckMonitorSize});
    StartWatching(typed);
    WriteTextFile(dirs / "first.txt", "x");
    ASSERT_TRUE(PumpUntil([&] { return Exists(form->LogFileName()); }));
    WriteTextFile(dirs / "marker.txt", "x");
    ASSERT_TRUE(PumpUntil([&] { return Names().back() == "marker.txt"; }));
    PumpFor(300);
    for (const std::string& name : Names()) EXPECT_THAT(name, Not(EndsWith(".log")));
}

TEST_F(RecordTruthTest, NamesOutsideTheCodePageSurviveLogSaveOpenAndSettings) {
    const std::string name = "한국어 \xF0\x9F\x98\x80 \xC3\xBF.txt";  // Hangul, an emoji, ÿ: none in GBK
    form->ckSetAutoSave.SetChecked(true);
    form->ePath.SetText(watched.path());
    form->AddEvent("ADDED", name);
    const std::string logBytes = ReadTextFile(form->LogFileName());
    EXPECT_THAT(logBytes, HasSubstr("?<U+D55C><U+AD6D><U+C5B4> <U+1F600> <U+00FF>.txt\r\n"));

    const std::string saved = dirs / "saved";  // typed without an extension
    ui.fileAnswer = win::Widen(saved);
    form->SaveItemClick();
    EXPECT_FALSE(Exists(saved));
    ASSERT_TRUE(Exists(saved + ".log"));
    for (const std::string& file : {form->LogFileName(), saved + ".log"}) {
        form->ClearItemClick();
        ui.fileAnswer = win::Widen(file);
        form->OpenItemClick();
        EXPECT_THAT(Names(), ElementsAre(name)) << file;
    }

    form->ckSetRember.SetChecked(true);
    const std::string folder = "C:\\데이터 \xF0\x9F\x98\x80";
    form->ePath.SetText(folder);
    CreateForm(dirs.path() + "\\app\\");
    EXPECT_EQ(form->ePath.Text(), folder);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(RecordTruthTest, StartKeepsTheRowsUnlessItSucceedsWithAutoClear) {
    const TestDir files;
    WriteTextFile(files / "a-file.txt", "x");
    const struct {
        const char* what;
        std::string path;
        bool autoClear;
        bool started;
        size_t rowsAfter;
        const char* message;  // in the message shown, when one is
    } cases[] = {
        {"missing folder", watched / "missing", true, false, 1, ""},
        {"a file", files / "a-file.txt", true, false, 1, "a-file.txt\" 不是文件夹"},
        {"auto-clear off", watched.path(), false, true, 1, nullptr},
        {"auto-clear on", watched.path(), true, true, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->ClearItemClick();
        form->AddEvent("ADDED", "kept.txt");
        ui.messages.clear();
        form->ckSetAutoClear.SetChecked(c.autoClear);
        form->ePath.SetText(c.path);
        form->bStart.Click();
        EXPECT_EQ(form->Watching(), c.started);
        EXPECT_EQ(form->Events().size(), c.rowsAfter);
        if (c.message) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_THAT(ui.messages[0].text, HasSubstr(c.message));
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
        form->bStop.Click();
    }
}

TEST_F(RecordTruthTest, SaveReplacesTheFileOnlyOnceTheNewOneIsWhole) {
    form->ePath.SetText(watched.path());
    form->AddEvent("ADDED", "a.txt");
    const std::string target = dirs / "list.log";
    WriteTextFile(target, "old contents\r\n");
    // Open elsewhere without leave to delete it: it can be written in place, not replaced.
    win::UniqueFile reader(CreateFileW(win::Widen(target).c_str(), GENERIC_READ,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                                       nullptr));
    ASSERT_TRUE(reader);
    ui.fileAnswer = win::Widen(target);
    form->SaveItemClick();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ReadTextFile(target), "old contents\r\n");
    WIN32_FIND_DATAW data{};
    win::UniqueFind find(FindFirstFileW(win::Widen(dirs / "*.tmp").c_str(), &data));
    EXPECT_FALSE(find) << "a temporary file is left: " << win::Narrow(data.cFileName);

    reader.reset();
    form->SaveItemClick();
    EXPECT_THAT(ReadTextFile(target), HasSubstr("?a.txt\r\n"));
    EXPECT_THAT(ReadTextFile(target), Not(HasSubstr("old")));
}

TEST_F(RecordTruthTest, EventBoxTickedDuringAWatchAppliesFromTheNextRead) {
    SetOnly({&form->ckMonitorFileName});
    StartWatching(watched.path());
    form->ckMonitorDirName.SetChecked(true);
    WriteTextFile(watched / "a.txt", "x");  // completes the read issued with the old boxes
    ASSERT_TRUE(WaitForRows(1));
    MakeDirectory(watched / "d");
    ASSERT_TRUE(WaitForRows(2)) << form->Events().size();
    EXPECT_THAT(Rows(), ElementsAre("0|文件|新建|a.txt", "0|目录|新建|d")) << form->Events().size();
}

TEST_F(RecordTruthTest, AFullQueueStopsTheReadsUntilTheWindowCatchesUp) {
    form->WatchSeam().queueBound = 1;  // every batch fills it
    SetOnly({&form->ckMonitorFileName});
    StartWatching(watched.path());
    std::vector<std::string> names;
    for (int i = 0; i < 30; ++i) names.push_back(std::to_string(i).append(".txt"));
    for (const std::string& name : names) WriteTextFile(watched / name, "x");
    Sleep(500);  // the window takes nothing meanwhile: at most the batch that filled it and one more wait
    EXPECT_LE(form->Watch().QueuedBatches(), 2u);
    // Once it catches up every change is there, or the system's report of those it dropped.
    ASSERT_TRUE(PumpUntil([&] {
        const std::vector<std::string> rows = Rows();
        if (std::find(rows.begin(), rows.end(), "-1|目录||") != rows.end()) return true;
        const std::vector<std::string> seen = Names();
        return std::all_of(names.begin(), names.end(), [&](const std::string& n) {
            return std::find(seen.begin(), seen.end(), n) != seen.end();
        });
    }));
}

}  // namespace
}  // namespace vemora::test
