// The shell tree's dynamic refresh under Wine: the watcher thread's change notifications on
// real directories, the tree's refresh after one, and the device-change broadcast.
#include <windows.h>
#include <commctrl.h>
#include <dbt.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "shell/win/change_handler_thread.h"
#include "shell/win/device_change_handler.h"
#include "shell/win/rz_shell_tree.h"
#include "shell/win/windows_namespace.h"
#include "support/process_counts.h"
#include "support/pump.h"
#include "support/test_dir.h"
#include "win/text.h"
#include "win/window.h"

namespace vemora::shell {
namespace {

using vemora::test::PumpUntil;
using vemora::test::TestDir;
using vemora::win::Widen;

// Message the watcher posts to the listener; its WPARAM is the slot whose directory changed.
constexpr UINT kReport = WM_APP + 5;

// A window that notes the watcher's reports.
class Listener : public vemora::win::Window {
  public:
    // A real visible top-level window, since the watcher posts to it and the tree below uses it as
    // its parent.
    bool Create() {
        return Window::Create(L"VemoraChangeListener", L"listener", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 40,
                              40, 420, 480, nullptr);
    }
    std::vector<WPARAM> reports;

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == kReport) {
            // Kept in arrival order; tests clear the list before each action, then read its first
            // entry or all of them.
            reports.push_back(wp);
            return 0;
        }
        return Window::HandleMessage(msg, wp, lp);
    }
};

class ChangeHandlerThreadTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(listener.Create()); }
    Listener listener;
    TestDir dir{TestDir::Under::kLinuxTmp};
};

// quiet takes slot 0 and busy takes slot 1. Two successive creations in busy each report slot 1,
// so the watch keeps working after a notification. The rest covers a failed add, removal, and
// silence once the watches are gone.
TEST_F(ChangeHandlerThreadTest, ReportsTheSlotOfAChangedDirectoryAndKeepsWatching) {
    TChangeHandlerThread thread(listener.hwnd(), kReport);
    ASSERT_TRUE(thread.Running());
    const std::string quiet = dir.Make("quiet"), busy = dir.Make("busy");
    ASSERT_TRUE(thread.AddWatch(Widen(quiet), true, FILE_NOTIFY_CHANGE_DIR_NAME));
    ASSERT_TRUE(thread.AddWatch(Widen(busy), true, FILE_NOTIFY_CHANGE_DIR_NAME));
    for (const char* name : {"\\one", "\\two"}) {
        listener.reports.clear();
        ASSERT_TRUE(CreateDirectoryW(Widen(busy + name).c_str(), nullptr));
        // PumpUntil runs the message loop so the posted report reaches the listener.
        ASSERT_TRUE(PumpUntil([&] { return !listener.reports.empty(); })) << name << ": no report";
        EXPECT_EQ(listener.reports.front(), 1u) << "the second slot";
    }
    // A missing directory can't be watched, and the count stays at 2.
    EXPECT_FALSE(thread.AddWatch(Widen(dir.path() + "\\missing"), true, FILE_NOTIFY_CHANGE_DIR_NAME));
    EXPECT_EQ(thread.WatchCount(), 2);
    EXPECT_TRUE(thread.RemoveWatch(0));
    EXPECT_EQ(thread.WatchCount(), 1);
    EXPECT_TRUE(thread.RemoveAll());
    EXPECT_EQ(thread.WatchCount(), 0);
    listener.reports.clear();
    ASSERT_TRUE(CreateDirectoryW(Widen(busy + "\\three").c_str(), nullptr));
    // No report is expected here, so the test can only wait a fixed 300 and then look.
    vemora::test::PumpFor(300);
    EXPECT_TRUE(listener.reports.empty()) << "no reports after the watches went";
}

// All kSlots slots are filled with the same directory, so duplicates are accepted. One more add is
// refused, and freeing slot 5 makes room again.
TEST_F(ChangeHandlerThreadTest, HoldsSixtyThreeWatchesAtMost) {
    TChangeHandlerThread thread(listener.hwnd(), kReport);
    const std::string watched = dir.Make("w");
    for (int i = 0; i < TChangeHandlerThread::kSlots; ++i) {
        ASSERT_TRUE(thread.AddWatch(Widen(watched), false, FILE_NOTIFY_CHANGE_DIR_NAME)) << i;
    }
    EXPECT_FALSE(thread.AddWatch(Widen(watched), false, FILE_NOTIFY_CHANGE_DIR_NAME)) << "all slots taken";
    EXPECT_EQ(thread.WatchCount(), TChangeHandlerThread::kSlots);
    ASSERT_TRUE(thread.RemoveWatch(5));
    EXPECT_TRUE(thread.AddWatch(Widen(watched), false, FILE_NOTIFY_CHANGE_DIR_NAME))
        << "a freed slot is reused";
}

// A watcher stalled by its test hook: commands time out, are withdrawn and never run late, and
// the next command waits for its own answer rather than an earlier one's.
TEST_F(ChangeHandlerThreadTest, ATimedOutCommandIsWithdrawnAndTheNextWaitsForItsOwnAnswer) {
    // Manual-reset event, created signalled, so the hook passes straight through until ResetEvent
    // closes the gate.
    vemora::win::UniqueHandle gate(CreateEventW(nullptr, TRUE, TRUE, nullptr));
    const std::string a = dir.Make("a"), b = dir.Make("b"), c = dir.Make("c");
    // Counts the process's kernel handles, to prove a withdrawn watch leaves none open.
    const auto handles = [] { return vemora::test::KernelHandles(); };
    {
        TChangeHandlerThread thread(listener.hwnd(), kReport, 200);
        // Blocks the watcher before it handles commands whenever the gate is closed.
        thread.beforeCommands = [&] { WaitForSingleObject(gate.get(), INFINITE); };
        ASSERT_TRUE(thread.AddWatch(Widen(a), true, FILE_NOTIFY_CHANGE_DIR_NAME));
        // Taken after a's watch, so the later comparison sees only handles from the stalled
        // commands.
        const DWORD before = handles();

        ResetEvent(gate.get());
        EXPECT_FALSE(thread.RemoveAll()) << "the stalled watcher does not answer";
        EXPECT_FALSE(thread.AddWatch(Widen(b), true, FILE_NOTIFY_CHANGE_DIR_NAME));
        EXPECT_EQ(handles(), before) << "the withdrawn watch's handle is closed, not left pending";
        // Reopening the gate lets the watcher run; the withdrawn RemoveAll and the add of b must
        // not run late.
        SetEvent(gate.get());

        ASSERT_TRUE(thread.AddWatch(Widen(c), true, FILE_NOTIFY_CHANGE_DIR_NAME));
        // a is still there because RemoveAll never ran, c is added, and b never was.
        EXPECT_EQ(thread.WatchCount(), 2) << "answered only once processed; the withdrawn commands never ran";
        listener.reports.clear();
        // Both b and c change, but only c is watched, in slot 1 after a in slot 0.
        ASSERT_TRUE(CreateDirectoryW(Widen(b + "\\x").c_str(), nullptr));
        ASSERT_TRUE(CreateDirectoryW(Widen(c + "\\x").c_str(), nullptr));
        ASSERT_TRUE(PumpUntil([&] { return !listener.reports.empty(); }));
        // Extra pumping, so a late report for b would arrive before the check.
        vemora::test::PumpFor(200);
        for (WPARAM slot : listener.reports) EXPECT_EQ(slot, 1u) << "only c reports, from its own slot";
    }
    // A watcher stalled while its owner goes is waited for: the hook has returned by the time
    // the destructor does.
    std::atomic<bool> returned{false};
    // Declared outside the block so it outlives the watcher and can be joined at the end.
    std::thread opener;
    {
        // RemoveAll times out while the gate is shut. The opener reopens it only after 300, once
        // the block has ended, so the destructor runs while the hook is still blocked.
        TChangeHandlerThread thread(listener.hwnd(), kReport, 100);
        thread.beforeCommands = [&] {
            WaitForSingleObject(gate.get(), INFINITE);
            Sleep(50);
            returned = true;
        };
        ResetEvent(gate.get());
        EXPECT_FALSE(thread.RemoveAll());
        opener = std::thread([&] {
            Sleep(300);
            SetEvent(gate.get());
        });
    }
    // The hook sets returned only after its 50 sleep, so true here means the destructor waited for
    // the thread.
    EXPECT_TRUE(returned) << "the thread was joined before its object went";
    opener.join();
}

class TreeRefreshWin : public testing::Test {
  protected:
    // The tree is parented in the listener, selected on the new empty folder p, filled and then
    // expanded, so later refreshes can add children to node.
    void SetUp() override {
        ASSERT_TRUE(listener.Create());
        ASSERT_TRUE(tree.Create(listener.hwnd(), 4, 4, 400, 430));
        // Only stoShowHidden; the F5 test adds stoDefaultKeyHandling itself.
        tree.SetOptions(stoShowHidden);
        parent = dir.Make("p");
        tree.SelectedLocation().SetFileSystemPath(parent);
        tree.FillTree();
        ASSERT_NE(tree.Selected(), nullptr);
        node = tree.Selected();
        TreeView_Expand(tree.hwnd(), tree.ItemOf(*node), TVE_EXPAND);
        // p starts empty, so any child seen later must come from a refresh.
        ASSERT_TRUE(node->children.empty());
    }
    // Looks only at node's direct children, matching their text exactly.
    bool Shows(const std::string& name) {
        for (const auto& child : node->children) {
            if (child->text == name) return true;
        }
        return false;
    }

    win::ComScope com;
    Listener listener;
    TRzShellTree tree{SystemNamespace()};
    TestDir dir{TestDir::Under::kLinuxTmp};
    std::string parent;
    TreeNode* node = nullptr;
};

TEST_F(TreeRefreshWin, AChangeNotificationRefreshesAfterItsTimer) {
    ASSERT_TRUE(CreateDirectoryW(Widen(parent + "\\late").c_str(), nullptr));
    // Posts the tree's change message directly. The refresh waits on a timer, so PumpUntil must
    // run the loop.
    PostMessageW(tree.hwnd(), TRzShellTree::kChangeNotifyMessage, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Shows("late"); })) << "the refresh did not come";
    // After the refresh no timer is pending, and the selection is still the same node object.
    EXPECT_EQ(tree.PendingTimer(), TRzCustomShellTree::kTimerNone);
    EXPECT_EQ(tree.Selected(), node);
}

TEST_F(TreeRefreshWin, F5RefreshesOnlyWithTheDefaultKeys) {
    for (const bool keys : {false, true}) {
        // The first round, without stoDefaultKeyHandling, must leave the new folder unseen. In the
        // second round the refresh must happen within SendMessageW itself, because Shows is
        // checked without pumping.
        tree.SetOptions(stoShowHidden | (keys ? stoDefaultKeyHandling : 0));
        const std::string name = keys ? "with-keys" : "without-keys";
        ASSERT_TRUE(CreateDirectoryW(Widen(parent + "\\" + name).c_str(), nullptr));
        SendMessageW(tree.hwnd(), WM_KEYDOWN, VK_F5, 0);
        EXPECT_EQ(Shows(name), keys) << name;
    }
}

TEST_F(TreeRefreshWin, ADeviceArrivalRefreshesEveryTreeAndSurvivesAFailingOne) {
    // A shared singleton, so showError is swapped to collect errors here and restored before any
    // check.
    auto& handler = TRzDeviceChangeHandler::Instance();
    std::vector<std::string> errors;
    const auto showError = handler.showError;
    handler.showError = [&](const std::exception& e) { errors.push_back(e.what()); };
    // A callback that always throws; the trees must refresh anyway, and its error goes to
    // showError.
    const int failing =
        handler.Register([](std::uint32_t, std::uintptr_t) { throw std::runtime_error("no disk"); });
    ASSERT_TRUE(CreateDirectoryW(Widen(parent + "\\arrived").c_str(), nullptr));
    // As the system broadcasts it: sent to the handler's top-level window.
    DEV_BROADCAST_HDR header{sizeof(header), DBT_DEVTYP_VOLUME, 0};
    // Sent synchronously to the handler's own window with a volume header.
    SendMessageW(handler.hwnd(), WM_DEVICECHANGE, DBT_DEVICEARRIVAL, reinterpret_cast<LPARAM>(&header));
    // SendMessageW has returned, but the refresh is deferred until messages are pumped.
    EXPECT_FALSE(Shows("arrived")) << "the broadcast is answered first, the refresh comes after";
    const bool refreshed = PumpUntil([&] { return Shows("arrived"); });
    // Unregistered and restored before the EXPECTs, so later tests see the handler as it was.
    handler.Unregister(failing);
    handler.showError = showError;
    EXPECT_TRUE(refreshed);
    // Exactly one error, from the single call to the failing callback for the one arrival.
    EXPECT_EQ(errors, std::vector<std::string>{"no disk"});

    // Other device events leave the tree alone.
    ASSERT_TRUE(CreateDirectoryW(Widen(parent + "\\ignored").c_str(), nullptr));
    // DBT_CONFIGCHANGED is not an arrival, so even after 200 of pumping the new folder stays
    // unseen.
    SendMessageW(handler.hwnd(), WM_DEVICECHANGE, DBT_CONFIGCHANGED, 0);
    vemora::test::PumpFor(200);
    EXPECT_FALSE(Shows("ignored"));
}

}  // namespace
}  // namespace vemora::shell
