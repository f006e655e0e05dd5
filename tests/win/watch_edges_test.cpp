// A watch whose folder's drive is being removed, and one whose network share drops for a while.
// Wine raises neither, so the system's side comes through the watch's test seam: a crafted
// WM_DEVICECHANGE, and network errors planted into the worker's reads and reopens.
#include <gmock/gmock.h>

#include <windows.h>

#include <dbt.h>

#include "support/form_fixture.h"
#include "win/error_text.h"
#include "win/text.h"

namespace vemora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr char kGapRow[] = "-1|目录||";
constexpr char kReconnecting[] = "正在重新连接…";

class WatchEdgesTest : public WatchFixture {
  protected:
    // What an ejection needs: nobody else holds the folder open.
    bool OpensAlone(const std::string& folder) {
        const win::UniqueFile alone(CreateFileW(win::Widen(folder).c_str(), FILE_LIST_DIRECTORY, 0, nullptr,
                                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        return static_cast<bool>(alone);
    }
};

TEST_F(WatchEdgesTest, RemovalOfTheWatchedDriveEndsTheWatchAndLetsGoFirst) {
    const struct {
        const char* what;
        WPARAM event;
        bool ours;  // about the watched folder's handle
        const char* told;
    } cases[] = {
        {"another handle's removal", DBT_DEVICEQUERYREMOVE, false, nullptr},
        {"a removal that was refused", DBT_DEVICEQUERYREMOVEFAILED, true, nullptr},
        {"removal asked for", DBT_DEVICEQUERYREMOVE, true, "将被移除,已释放该驱动器"},
        {"removed without asking", DBT_DEVICEREMOVECOMPLETE, true, "已被移除"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.messages.clear();
        form->ClearItemClick();
        StartWatching(watched.path());
        ASSERT_FALSE(OpensAlone(watched.path())) << "the check of the handle proves nothing here";
        DEV_BROADCAST_HANDLE event{};
        event.dbch_size = sizeof event;
        event.dbch_devicetype = DBT_DEVTYP_HANDLE;
        event.dbch_handle = c.ours ? form->Watch().WatchedHandle() : GetCurrentProcess();
        event.dbch_hdevnotify = c.ours ? form->Watch().DeviceNotification() : nullptr;
        EXPECT_EQ(SendMessageW(form->hwnd(), WM_DEVICECHANGE, c.event, reinterpret_cast<LPARAM>(&event)),
                  TRUE)
            << "removal is held up";
        if (!c.told) {
            PumpFor(200);
            EXPECT_TRUE(form->Watching());
            EXPECT_THAT(ui.messages, IsEmpty());
            form->bStop.Click();
            continue;
        }
        EXPECT_TRUE(OpensAlone(watched.path())) << "the handle was still open when the system got its answer";
        ExpectIdle();
        EXPECT_THAT(ui.messages, IsEmpty()) << "a message box before the answer holds the removal up";
        ASSERT_TRUE(PumpUntil([&] { return !ui.messages.empty(); }));
        EXPECT_EQ(ui.messages[0].text,
                  "监视已停止: 被监视的目录 \"" + watched.path() + "\" 所在的驱动器" + c.told);
        EXPECT_THAT(Rows(), ElementsAre(kGapRow)) << "the gap from here on";
    }
}

// The share answers again after a few tries: the read is armed again, the gap is shown, a
// rescan records what changed meanwhile, and later changes are recorded.
TEST_F(WatchEdgesTest, NetworkErrorThenSuccessReArmsTheWatch) {
    const struct {
        const char* what;
        std::atomic<DWORD> DirectoryWatch::TestSeam::*fault;
        DWORD error;
        std::vector<std::string> before;  // rows before the gap
        std::vector<std::string> after;   // rows the rescan finds
    } cases[] = {
        {"read completed with a network error",
         &DirectoryWatch::TestSeam::completionError,
         ERROR_NETNAME_DELETED,
         {},
         {"0|文件|新建|a"}},
        {"re-issued read refused",
         &DirectoryWatch::TestSeam::readError,
         ERROR_UNEXP_NET_ERR,
         {"0|文件|新建|a"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->ClearItemClick();
        form->WatchSeam().reconnect = {20, 100, 60000};
        StartWatching(watched.path());
        ASSERT_TRUE(WaitForTheSnapshot());
        form->WatchSeam().reopenError = ERROR_BAD_NETPATH;
        form->WatchSeam().*c.fault = c.error;
        WriteTextFile(watched / "a", "x");
        ASSERT_TRUE(PumpUntil([&] { return form->StatusText() == kReconnecting; }));
        PumpFor(300);  // several tries fail
        EXPECT_TRUE(form->Watching());
        EXPECT_EQ(form->StatusText(), kReconnecting);

        form->WatchSeam().reopenError = 0;
        // Back: the gap row, and the rescan of what changed while the share was away.
        ASSERT_TRUE(
            PumpUntil([&] { return form->StatusText().starts_with("连接中断后已重新连接,重新扫描找到"); }));
        std::vector<std::string> rows = c.before;
        rows.push_back(kGapRow);
        rows.insert(rows.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(Rows(), rows);
        WriteTextFile(watched / "b", "x");
        EXPECT_TRUE(WaitForRow("b")) << "the read is not armed again";
        EXPECT_TRUE(form->Watching());
        EXPECT_THAT(ui.messages, IsEmpty());
        form->bStop.Click();
        ASSERT_TRUE(DeleteFileW(win::Widen(watched / "a").c_str()));
        ASSERT_TRUE(DeleteFileW(win::Widen(watched / "b").c_str()));
    }
}

TEST_F(WatchEdgesTest, NetworkErrorThatStaysEndsTheWatchWithTheMessage) {
    form->WatchSeam().reconnect = {20, 50, 400};
    StartWatching(watched.path());
    form->WatchSeam().reopenError = ERROR_BAD_NETPATH;
    form->WatchSeam().completionError = ERROR_NETNAME_DELETED;
    WriteTextFile(watched / "a", "x");
    ASSERT_TRUE(PumpUntil([&] { return !form->Watching(); }, 5000)) << "the watch waits for ever";
    ExpectIdle();
    EXPECT_THAT(Rows(), ElementsAre(kGapRow));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "监视已停止: 被监视的目录 \"" + watched.path() +
                                       "\" 已被删除、改名或无法访问 (" +
                                       win::SystemErrorText(ERROR_BAD_NETPATH) + ")");
    EXPECT_NE(form->StatusText(), kReconnecting);
}

// A non-network error after the share is back (the folder is gone from it) ends the watch
// at once, not after the whole schedule.
TEST_F(WatchEdgesTest, FolderMissingWhenTheShareReturnsEndsTheWatch) {
    form->WatchSeam().reconnect = {20, 50, 60000};
    StartWatching(watched.path());
    form->WatchSeam().reopenError = ERROR_BAD_NETPATH;
    form->WatchSeam().completionError = ERROR_NETNAME_DELETED;
    WriteTextFile(watched / "a", "x");
    ASSERT_TRUE(PumpUntil([&] { return form->StatusText() == kReconnecting; }));
    form->WatchSeam().reopenError = ERROR_PATH_NOT_FOUND;
    ASSERT_TRUE(PumpUntil([&] { return !form->Watching(); }, 5000));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_THAT(ui.messages[0].text, StartsWith("监视已停止: 被监视的目录 \"" + watched.path() + "\" "));
}

TEST_F(WatchEdgesTest, StopWhileReconnectingReturnsAtOnce) {
    form->WatchSeam().reconnect = {20000, 20000, 20000};
    StartWatching(watched.path());
    form->WatchSeam().reopenError = ERROR_BAD_NETPATH;  // a Stop that is missed ends nothing
    form->WatchSeam().completionError = ERROR_NETNAME_DELETED;
    WriteTextFile(watched / "a", "x");
    ASSERT_TRUE(PumpUntil([&] { return form->StatusText() == kReconnecting; }));
    const ULONGLONG before = GetTickCount64();
    form->bStop.Click();
    EXPECT_LT(GetTickCount64() - before, 2000u) << "Stop waited for the next try";
    ExpectIdle();
    EXPECT_THAT(ui.messages, IsEmpty());
    EXPECT_NE(form->StatusText(), kReconnecting);
}

}  // namespace
}  // namespace vemora::test
