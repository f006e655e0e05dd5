// What the system's records leave out, found by listing the tree: the entries of a folder
// moved in, and after an overflow the changes made meanwhile, each as one row.
#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

#include "support/form_fixture.h"

namespace vemora::test {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

// One change record as the system writes it.
std::vector<std::byte> RecordOf(uint32_t action, const std::string& name) {
    const std::wstring wide = win::Widen(name);
    std::vector<std::byte> record(12 + wide.size() * 2);
    const uint32_t header[3] = {0, action, static_cast<uint32_t>(wide.size() * 2)};
    memcpy(record.data(), header, sizeof header);
    memcpy(record.data() + 12, wide.data(), wide.size() * 2);
    return record;
}

class RescanTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->ckSetAutoSave.SetChecked(false);
        SetOnly({&form->ckMonitorFileName, &form->ckMonitorDirName, &form->ckMonitorSize,
                 &form->ckMonitorLastWrite});
        form->ckWatchSubTree.SetChecked(true);
    }

    // Started once the snapshot of the tree is complete.
    void StartWithSnapshot(size_t entries) {
        StartWatching(watched.path());
        ASSERT_TRUE(PumpUntil([&] { return form->Scanner()->Idle(); }));
        ASSERT_EQ(form->Scanner()->SnapshotEntries(), entries);
    }

    // "type|action|name" of the rows that are not overflow rows.
    std::vector<std::string> ChangeRows() const {
        std::vector<std::string> rows;
        for (size_t i = 0; i < form->Events().size(); ++i) {
            if (form->Events().Image(i) < 0) continue;
            rows.push_back(std::string(form->Events().Text(i, EventStore::kType)) + "|" +
                           std::string(form->Events().Text(i, EventStore::kAction)) + "|" +
                           std::string(form->Events().Text(i, EventStore::kName)));
        }
        return rows;
    }
    size_t OverflowRows() const {
        size_t gaps = 0;
        for (size_t i = 0; i < form->Events().size(); ++i) gaps += form->Events().Image(i) < 0;
        return gaps;
    }
    bool HasRow(const std::string& row) const {
        const std::vector<std::string> rows = ChangeRows();
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    }
};

TEST_F(RescanTest, AnOverflowIsFollowedByTheRowsOfExactlyWhatChangedMeanwhile) {
    WriteTextFile(watched / "gone.txt", "1");
    WriteTextFile(watched / "grows.txt", "1");
    WriteTextFile(watched.Make("sub") + "\\kept.txt", "1");
    StartWithSnapshot(4);

    form->WatchSeam().loseRecords = true;  // from here every read reports an overflow only
    WriteTextFile(watched / "new.txt", "1");
    ASSERT_TRUE(DeleteFileW(win::Widen(watched / "gone.txt").c_str()));
    WriteTextFile(watched / "grows.txt", "12345");
    MakeDirectory(watched / "sub\\deeper");
    const std::vector<std::string> missing = {"文件|新建|new.txt", "文件|删除|gone.txt",
                                              "文件|修改|grows.txt", "目录|新建|sub\\deeper"};
    ASSERT_TRUE(PumpUntil([&] {
        return std::all_of(missing.begin(), missing.end(),
                           [&](const std::string& row) { return HasRow(row); });
    })) << testing::PrintToString(ChangeRows());
    ASSERT_TRUE(PumpUntil([&] { return form->Scanner()->Idle(); }));
    PumpUntil([] { return false; }, 200);
    EXPECT_THAT(ChangeRows(), UnorderedElementsAreArray(missing));
    EXPECT_GE(OverflowRows(), 1u) << "the gap stays in sight";
    EXPECT_THAT(form->StatusText(), HasSubstr("重新扫描"));

    // The records come through again, and what they report is kept in the snapshot: a rescan
    // then finds nothing more.
    form->WatchSeam().loseRecords = false;
    WriteTextFile(watched / "later.txt", "1");
    ASSERT_TRUE(PumpUntil([&] { return HasRow("文件|新建|later.txt") && form->Scanner()->Idle(); }));
    PumpUntil([] { return false; }, 200);
    const std::vector<std::string> recorded = ChangeRows();
    form->RescanTree();
    ASSERT_TRUE(PumpUntil([&] { return form->Scanner()->Idle(); }));
    PumpUntil([] { return false; }, 200);
    EXPECT_EQ(ChangeRows(), recorded);
}

TEST_F(RescanTest, ATreeBeyondTheBoundKeepsTheOverflowRowAlone) {
    maxSnapshotEntries = 2;
    SetUp();  // a form of that bound
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) WriteTextFile(watched / name, "1");
    StartWatching(watched.path());
    ASSERT_TRUE(PumpUntil([&] { return form->Scanner()->Idle(); }));

    form->WatchSeam().loseRecords = true;
    WriteTextFile(watched / "new.txt", "1");
    ASSERT_TRUE(PumpUntil([&] { return form->StatusText().find("太大") != std::string::npos; }))
        << form->StatusText();
    EXPECT_GE(OverflowRows(), 1u);
    EXPECT_THAT(ChangeRows(), testing::IsEmpty());
}

// A burst that overflowed may also lose single names with no overflow to tell of it: once
// the records are quiet, one more rescan finds them, and the status counts both rescans.
TEST_F(RescanTest, NamesLostSilentlyAfterAnOverflowAreFoundOnceTheBurstSettles) {
    settleRescanMs = 3000;  // time enough to lose a name after the overflow's own rescan
    SetUp();
    StartWithSnapshot(0);
    form->WatchSeam().dropRecords = true;  // from here nothing arrives, not even an overflow
    WriteTextFile(watched / "before.txt", "1");
    form->RecordBatch({});  // the overflow: its rescan finds before.txt
    ASSERT_TRUE(PumpUntil([&] { return HasRow("文件|新建|before.txt") && form->Scanner()->Idle(); }))
        << testing::PrintToString(ChangeRows());
    WriteTextFile(watched / "after.txt", "1");
    ASSERT_TRUE(PumpUntil([&] { return HasRow("文件|新建|after.txt"); }, 10000))
        << testing::PrintToString(ChangeRows());
    ASSERT_TRUE(PumpUntil([&] { return form->Scanner()->Idle(); }));
    EXPECT_THAT(ChangeRows(), UnorderedElementsAreArray({"文件|新建|before.txt", "文件|新建|after.txt"}));
    EXPECT_THAT(form->StatusText(), HasSubstr("找到其间的 2 处变化"));

    // Settled: nothing more is rescanned until the next gap.
    WriteTextFile(watched / "unseen.txt", "1");
    PumpFor(4000);
    EXPECT_FALSE(HasRow("文件|新建|unseen.txt"));
}

// A folder written to more often than the quiet the settling rescan waits for still gets it,
// at the longest wait after the gap.
TEST_F(RescanTest, NamesLostSilentlyInABurstThatNeverSettlesAreFoundAtTheLongestWait) {
    settleMaxWaitMs = 3000;
    SetUp();
    WriteTextFile(watched / "busy.txt", "1");
    StartWithSnapshot(1);
    form->WatchSeam().dropRecords = true;  // the test hands the records over itself
    const ULONGLONG gapAt = GetTickCount64();
    form->RecordBatch({});  // the overflow, whose own rescan finds nothing
    ASSERT_TRUE(PumpUntil([&] { return form->Scanner()->Idle(); }));
    WriteTextFile(watched / "lost.txt", "1");  // lost without a word

    // A record every 200 ms, far within the settling quiet, for longer than the longest wait.
    ULONGLONG foundAt = 0;
    for (int step = 0; step < 40 && !foundAt; ++step) {
        form->RecordBatch(RecordOf(FILE_ACTION_MODIFIED, "busy.txt"));
        PumpFor(200);
        if (HasRow("文件|新建|lost.txt")) foundAt = GetTickCount64();
    }
    ASSERT_NE(foundAt, 0u) << testing::PrintToString(ChangeRows());
    EXPECT_GE(foundAt - gapAt, 2500u) << "not before the longest wait: the records never went quiet";
}

// The walk runs ahead of the window: the records queued behind the overflow come after the
// rescan has shown what they tell.
TEST_F(RescanTest, ARecordQueuedBehindTheOverflowDoesNotShowItsChangeAgain) {
    WriteTextFile(watched / "gone.txt", "1");
    StartWithSnapshot(1);
    form->WatchSeam().dropRecords = true;  // the test hands the records over itself
    WriteTextFile(watched / "new.txt", "1");
    ASSERT_TRUE(DeleteFileW(win::Widen(watched / "gone.txt").c_str()));
    form->RecordBatch({});
    const std::vector<std::string> found = {"文件|新建|new.txt", "文件|删除|gone.txt"};
    ASSERT_TRUE(PumpUntil([&] { return ChangeRows().size() == 2 && form->Scanner()->Idle(); }))
        << testing::PrintToString(ChangeRows());
    form->RecordBatch(RecordOf(1, "new.txt"));   // added
    form->RecordBatch(RecordOf(2, "gone.txt"));  // removed
    PumpFor(200);
    EXPECT_THAT(ChangeRows(), UnorderedElementsAreArray(found));

    // Later changes of the same names are news again.
    ASSERT_TRUE(DeleteFileW(win::Widen(watched / "new.txt").c_str()));
    form->RecordBatch(RecordOf(2, "new.txt"));
    EXPECT_TRUE(HasRow("文件|删除|new.txt")) << testing::PrintToString(ChangeRows());
}

// The other order: a record recorded after the walk, before the window reads the findings.
TEST_F(RescanTest, AFindingARecordHasShownMeanwhileIsNotShownAgain) {
    StartWithSnapshot(0);
    form->WatchSeam().dropRecords = true;
    WriteTextFile(watched / "new.txt", "1");
    form->RecordBatch({});
    // No message is pumped: the findings wait in the queue while the record comes.
    const ULONGLONG deadline = GetTickCount64() + 10000;
    while (!form->Scanner()->Idle() && GetTickCount64() < deadline) Sleep(10);
    form->RecordBatch(RecordOf(1, "new.txt"));  // added
    ASSERT_TRUE(PumpUntil([&] { return form->StatusText().find("重新扫描找到") != std::string::npos; }))
        << form->StatusText();
    PumpFor(200);
    EXPECT_THAT(ChangeRows(), testing::ElementsAre("文件|新建|new.txt"));
}

TEST_F(RescanTest, AFolderMovedInShowsEveryEntryOnce) {
    const TestDir outside;
    WriteTextFile(outside.Make("moved\\inner") + "\\deep.txt", "1");
    WriteTextFile(outside / "moved\\top.txt", "1");
    StartWithSnapshot(0);

    ASSERT_TRUE(MoveFileW(win::Widen(outside / "moved").c_str(), win::Widen(watched / "moved").c_str()));
    const std::vector<std::string> expected = {"目录|新建|moved", "目录|新建|moved\\inner",
                                               "文件|新建|moved\\inner\\deep.txt",
                                               "文件|新建|moved\\top.txt"};
    ASSERT_TRUE(PumpUntil([&] { return ChangeRows().size() >= expected.size() && form->Scanner()->Idle(); }))
        << testing::PrintToString(ChangeRows());
    PumpUntil([] { return false; }, 200);
    EXPECT_THAT(ChangeRows(), UnorderedElementsAreArray(expected));
}

TEST_F(RescanTest, AShortNameInARecordShowsTheLongName) {
    StartWatching(watched.path());
    // The system's own records of the long name would show it anyway: only the record below counts.
    form->WatchSeam().dropRecords = true;
    const std::string longName = "a rather long file name.txt";
    WriteTextFile(watched / longName, "1");
    wchar_t shortPath[MAX_PATH] = {};
    ASSERT_NE(GetShortPathNameW(win::Widen(watched / longName).c_str(), shortPath, MAX_PATH), 0u);
    std::string shortName = win::Narrow(shortPath);
    shortName.erase(0, shortName.rfind('\\') + 1);
    ASSERT_NE(shortName.find('~'), std::string::npos) << shortName;

    form->RecordBatch(RecordOf(3, shortName));  // modified
    EXPECT_THAT(ChangeRows(), testing::ElementsAre("文件|修改|" + longName));
}

}  // namespace
}  // namespace vemora::test
