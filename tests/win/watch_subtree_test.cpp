// Under Wine a subtree watch covers a subfolder only once some program has opened it: the
// watch opens every folder of the tree in the background, and nothing of it on Windows.
#include <gmock/gmock.h>

#include <algorithm>

#include <chrono>

#include "support/form_fixture.h"

namespace vemora::test {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class WatchSubtreeTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->ckSetAutoSave.SetChecked(false);
        SetOnly({&form->ckMonitorFileName});
        form->ckWatchSubTree.SetChecked(true);
    }

    bool WaitForWalk() {
        return PumpUntil([&] { return !form->Watch().Walking(); });
    }

    // Three levels, a Chinese name and 200 siblings, all there before Start.
    std::vector<std::string> MakeExistingTree() {
        std::vector<std::string> folders = {"a", "a\\b", "a\\b\\c", "中文目录", "中文目录\\子目录"};
        for (int i = 0; i < 200; ++i) folders.push_back("many\\s" + std::to_string(i));
        for (const std::string& folder : folders) watched.Make(folder);
        return folders;
    }
};

TEST_F(WatchSubtreeTest, FileInEveryExistingSubfolderIsReported) {
    const std::vector<std::string> folders = MakeExistingTree();
    StartWatching(watched.path());
    ASSERT_TRUE(WaitForWalk());
    EXPECT_EQ(form->Watch().FoldersOpened(), folders.size() + 2) << "each folder, the root and many once";

    std::vector<std::string> expected;
    for (const std::string& folder : folders) {
        WriteTextFile(watched / (folder + "\\f.txt"), "x");
        expected.push_back("0|文件|新建|" + folder + "\\f.txt");
    }
    ASSERT_TRUE(WaitForRows(expected.size())) << form->Events().size() << " rows";
    PumpFor(100);
    EXPECT_THAT(Rows(), UnorderedElementsAreArray(expected));
}

// A tree moved in during the watch arrives as one name; Wine watches that folder but not the
// folders inside it.
TEST_F(WatchSubtreeTest, FolderArrivingWithSubfoldersIsWalked) {
    form->ckMonitorDirName.SetChecked(true);
    TestDir outside;
    outside.Make("moved\\inner\\deep");
    StartWatching(watched.path());
    ASSERT_TRUE(WaitForWalk());
    ASSERT_TRUE(MoveFileW(win::Widen(outside / "moved").c_str(), win::Widen(watched / "moved").c_str()));
    ASSERT_TRUE(PumpUntil([&] { return form->Watch().FoldersOpened() >= 4 && !form->Watch().Walking(); }));
    WriteTextFile(watched / "moved\\inner\\deep\\f.txt", "x");
    EXPECT_TRUE(PumpUntil([&] {
        const std::vector<std::string> rows = Rows();
        return std::find(rows.begin(), rows.end(), "0|文件|新建|moved\\inner\\deep\\f.txt") != rows.end();
    })) << testing::PrintToString(Rows());
}

// The walk belongs to Wine's subtree watch alone: the seam tells the watch which platform it
// is on, so this runs the Windows path under Wine.
TEST_F(WatchSubtreeTest, WalkOnlyUnderWineWithTheSubtreeBox) {
    MakeExistingTree();
    const struct {
        bool wine;
        bool subtree;
        bool walked;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "wine " << c.wine << ", subtree " << c.subtree);
        form->WatchSeam().wine = c.wine;
        form->ckWatchSubTree.SetChecked(c.subtree);
        StartWatching(watched.path());
        ASSERT_TRUE(WaitForWalk());
        PumpFor(50);
        EXPECT_EQ(form->Watch().FoldersOpened() > 0, c.walked);
        form->bStop.Click();
    }
}

TEST_F(WatchSubtreeTest, SubtreeBoxTickedDuringAWatchWalksFromTheNextRead) {
    form->WatchSeam().wine = true;
    form->ckWatchSubTree.SetChecked(false);
    watched.Make("old\\deeper");
    StartWatching(watched.path());
    form->ckWatchSubTree.SetChecked(true);
    WriteTextFile(watched / "m", "x");  // completes the read issued before the tick
    ASSERT_TRUE(PumpUntil([&] { return form->Watch().FoldersOpened() == 3 && !form->Watch().Walking(); }));
    WriteTextFile(watched / "old\\deeper\\f.txt", "x");
    EXPECT_TRUE(PumpUntil([&] { return Rows().size() == 2; }));
    EXPECT_EQ(Rows().back(), "0|文件|新建|old\\deeper\\f.txt");
}

TEST_F(WatchSubtreeTest, StopDuringTheWalkOfALargeTreeIsPrompt) {
    for (int i = 0; i < 200; ++i) watched.Make("d" + std::to_string(i));
    form->WatchSeam().onWalkEntry = [] { Sleep(10); };  // a walk of two seconds
    StartWatching(watched.path());
    ASSERT_TRUE(form->Watch().Walking());
    const auto before = std::chrono::steady_clock::now();
    form->bStop.Click();
    const auto stopMs =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - before)
            .count();
    EXPECT_FALSE(form->Watching());
    EXPECT_LT(stopMs, 500) << "Stop waited for the walk";
    EXPECT_THAT(ui.messages, IsEmpty());
}

}  // namespace
}  // namespace vemora::test
