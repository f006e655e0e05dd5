// Vemora.exe watching as a user would use it: shipped defaults, the quick filter and export,
// the command line, and what a running watch keeps fixed.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/win/resource.h"
#include "skin/data/skin_data.h"
#include "win/handles.h"
#include "win/resource_data.h"
#include "win/text.h"

#include "e2e_support.h"
#include "support/test_dir.h"

namespace {

using namespace vemora::e2e;

// The program as shipped, started from a folder of its own: a watch on a folder changed from
// Linux gives rows, and the daily log and the settings file appear beside the executable.
TEST(EndToEnd, ShippedDefaultsWatchLogAndRemember) {
    // The program copy gets a folder of its own so that its log and settings land there, apart
    // from the watched folder.
    const vemora::test::TestDir homeDir(vemora::test::TestDir::Under::kLinuxTmp);
    const vemora::test::TestDir watched(vemora::test::TestDir::Under::kLinuxTmp);
    const std::wstring home = vemora::win::Widen(homeDir.path()) + L"\\";
    const std::wstring exe = home + L"Vemora.exe";
    // FALSE lets an existing file be overwritten. On failure, the error code is printed.
    ASSERT_TRUE(CopyFileW(g_exe.c_str(), exe.c_str(), FALSE)) << GetLastError();
    Process app(exe);
    HWND main = WaitForMainWindow(app);
    ASSERT_NE(main, nullptr);

    const HWND remember = FindChild(main, L"TspSkinCheckRadioBox", "记住最近选择");
    const HWND path = FindChild(main, L"Edit");
    const HWND start = FindChild(main, L"TspSkinButton", "开始");
    const HWND list = FindChild(main, L"SysListView32");
    ASSERT_TRUE(remember && path && start && list);
    // BM_CLICK toggles the box, so the assertion also requires that it starts unchecked.
    SendMessageW(remember, BM_CLICK, 0, 0);
    ASSERT_EQ(SendMessageW(remember, BM_GETCHECK, 0, 0), BST_CHECKED);
    const std::wstring folder = vemora::win::Widen(watched.path());
    SendMessageW(path, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
    SendMessageW(start, BM_CLICK, 0, 0);
    // A disabled Start button is the sign that a watch is running.
    ASSERT_TRUE(WaitFor([&] { return !IsWindowEnabled(start); })) << "the watch did not start";

    const std::string linuxFolder = UnixPath(folder);
    // Creating and then renaming a file should give at least three rows: the new file, the old
    // name and the new name.
    ASSERT_TRUE(RunOnLinux("echo x > '" + linuxFolder + "/from-linux.txt' && mv '" + linuxFolder +
                           "/from-linux.txt' '" + linuxFolder + "/renamed.txt'"));
    ASSERT_TRUE(WaitFor([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) >= 3; })) << "no rows";

    const std::wstring log = home + L"Log\\" + TodaysLogName();
    std::string logText;
    // The log is awaited until it holds renamed.txt with its CRLF line ending. The other entries
    // are then checked in the same text.
    ASSERT_TRUE(WaitFor([&] {
        logText = ReadAll(log);
        return logText.find("?renamed.txt\r\n") != std::string::npos;
    })) << "no daily log beside the executable: "
        << vemora::win::Narrow(log) << "\n"
        << logText;
    // The log holds ANSI text, so each expected piece is converted with ToAnsi before the search.
    EXPECT_NE(logText.find(vemora::win::ToAnsi("?新建?from-linux.txt\r\n")), std::string::npos) << logText;
    // The old name is typed by what the window saw of it, which depends on how soon it looked.
    EXPECT_NE(logText.find(vemora::win::ToAnsi("?更名?from-linux.txt\r\n")), std::string::npos) << logText;
    EXPECT_NE(logText.find(vemora::win::ToAnsi("?文件?更名为?renamed.txt\r\n")), std::string::npos)
        << logText;

    const std::string settings = ReadAll(home + L"Vemora.ini");
    // Settings are found as substrings, so the order of lines and any other content of the file do
    // not matter.
    EXPECT_NE(settings.find("remeberset=1"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Dir=" + vemora::win::ToAnsi(vemora::win::Narrow(folder))), std::string::npos)
        << settings;
}

// Ctrl+F, typing and Esc with the real keyboard; the list menu's export item and its dialog
// with the real mouse.
TEST(EndToEnd, QuickFilterAndExportWithTheKeyboardAndMouse) {
    const vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    const std::wstring log = WriteLog(dir, "filter.log",
                                      {
                                          "0?2026/12/10 11:42:07?文件?新建?b.txt",
                                          "1?2026/12/10 09:00:00?目录?删除?A.txt",
                                          "2?2026/12/10 11:42:07?文件?修改?c,d.txt",
                                          "4?2026/12/10 10:00:00?文件?更名为?a.txt",
                                      });
    const std::wstring exported = vemora::win::Widen(dir / "exported.csv");
    Process app(g_exe);
    const HWND main = WaitForMainWindow(app);
    ASSERT_NE(main, nullptr);
    RemoteList list(app.pid(), main);
    OpenIntoTheList(app, list, log);
    ASSERT_TRUE(WaitFor([&] { return list.Count() == 4; })) << "the log was not opened";

    // A left click on a row first gives the list the focus that Ctrl+F is sent to.
    ASSERT_TRUE(ClickAt(Centre(list.RowOnScreen(0))));
    ASSERT_TRUE(Xdotool("key ctrl+f"));
    // Typed in capitals, yet both A.txt and a.txt must stay, so the filter ignores case. b.txt and
    // c,d.txt drop out.
    ASSERT_TRUE(Xdotool("type --delay 20 A.TXT"));
    EXPECT_TRUE(WaitFor([&] { return list.Count() == 2; })) << "the quick filter shows " << list.Count();
    EXPECT_EQ(list.Text(0, kName), "A.txt");
    EXPECT_EQ(list.Text(1, kName), "a.txt");

    // The menu's export of the two rows shown, through the save dialog.
    ASSERT_TRUE(ClickAt(Centre(list.RowOnScreen(0)), 3));
    ASSERT_TRUE(WaitFor([&] { return MenuShown(app.pid()); })) << "no popup menu";
    // With the menu open, the key e picks the export item.
    ASSERT_TRUE(Xdotool("key e"));
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        dialog = VisibleWindowOfClass(app.pid(), L"#32770");
        return dialog != nullptr;
    })) << "no file dialog";
    // The save dialog is brought to the front so that the typed path goes into it.
    SetForegroundWindow(dialog);
    ASSERT_TRUE(Xdotool("type --delay 5 '" + vemora::win::Narrow(exported) + "'"));
    ASSERT_TRUE(Xdotool("key Return"));
    std::string csv;
    ASSERT_TRUE(WaitFor([&] {
        csv = ReadAll(exported);
        return !csv.empty();
    })) << "nothing exported";
    // UTF-8 byte order mark, a header line, then only the two filtered rows in list order, as
    // time, type, action and name without the index.
    EXPECT_EQ(csv,
              "\xEF\xBB\xBF时间,类型,动作,名称\r\n2026/12/10 09:00:00,目录,删除,A.txt\r\n"
              "2026/12/10 10:00:00,文件,更名为,a.txt\r\n");

    // Esc in the filter shows every row again.
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); }));
    const HWND filter = FindWindowExW(main, nullptr, L"Edit", nullptr);
    ASSERT_NE(filter, nullptr);
    // A click in the filter gives it the focus, so the Escape that follows reaches it.
    ASSERT_TRUE(ClickAt(Centre([&] {
        RECT r{};
        GetWindowRect(filter, &r);
        return r;
    }())));
    ASSERT_TRUE(Xdotool("key Escape"));
    EXPECT_TRUE(WaitFor([&] { return list.Count() == 4; })) << "Esc leaves " << list.Count() << " rows";
    // Besides restoring the rows, Escape hides the filter.
    EXPECT_FALSE(IsWindowVisible(filter));
}

// "/watch PATH" starts a watch at launch; a second start with /watch hands its path over.
TEST(EndToEnd, WatchFromTheCommandLine) {
    const vemora::test::TestDir homeDir(vemora::test::TestDir::Under::kLinuxTmp);
    const vemora::test::TestDir watched(vemora::test::TestDir::Under::kLinuxTmp);
    // Both starts use this copy.
    const std::wstring exe = vemora::win::Widen(homeDir.path()) + L"\\Vemora.exe";
    ASSERT_TRUE(CopyFileW(g_exe.c_str(), exe.c_str(), FALSE)) << GetLastError();
    const std::wstring first = vemora::win::Widen(watched.Make("first"));
    const std::wstring second = vemora::win::Widen(watched.Make("second"));
    // The path is quoted so that a folder name with spaces stays one argument.
    Process app(exe, L"/watch \"" + first + L"\"");
    const HWND main = WaitForMainWindow(app);
    ASSERT_NE(main, nullptr);
    const HWND path = FindChild(main, L"Edit");
    const HWND list = FindChild(main, L"SysListView32");
    // An edit's text, asked of the edit itself (GetWindowText across processes does not ask it).
    const auto pathText = [&] {
        wchar_t text[512] = {};
        SendMessageW(path, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
        return std::wstring(text);
    };
    // The path field shows the folder given with /watch.
    ASSERT_TRUE(WaitFor([&] { return pathText() == first; })) << vemora::win::Narrow(pathText());
    ASSERT_TRUE(RunOnLinux("echo x > '" + UnixPath(first) + "/one.txt'"));
    ASSERT_TRUE(WaitFor([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) >= 1; })) << "no watch";

    // An upper-case switch with a dash is accepted as well. The second process hands the path to
    // the running one and exits.
    Process again(exe, L"-WATCH \"" + second + L"\"");
    ASSERT_TRUE(again.WaitForExit()) << "the second start stays";
    EXPECT_TRUE(WaitFor([&] { return pathText() == second; })) << vemora::win::Narrow(pathText());
    ASSERT_TRUE(RunOnLinux("echo x > '" + UnixPath(second) + "/two.txt'"));
    ASSERT_TRUE(WaitFor([&] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) >= 1; }));
    // The hand-over leaves a single main window.
    EXPECT_EQ(TopLevelWindows(0, kMainCaption).size(), 1u);

    // An unknown switch gets a message box from the new process.
    Process wrong(exe, L"/nonsense");
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        box = VisibleWindowOfClass(wrong.pid(), L"#32770");
        return box != nullptr;
    })) << "no usage message";
    // 0xFFFF is the control id of a message box's text, which must quote the bad switch.
    EXPECT_NE(TextOf(GetDlgItem(box, 0xFFFF)).find(L"/nonsense"), std::wstring::npos);
    Press(box, IDOK);
    EXPECT_TRUE(wrong.WaitForExit());
}

TEST(EndToEnd, TheFolderButtonDoesNothingDuringAWatch) {
    WatchingApp w;
    ASSERT_TRUE(w.Launch());
    ASSERT_TRUE(w.StartWatching()) << "the watch did not start";
    // The folder button is disabled while the watch runs, and the real mouse click that follows
    // must change nothing.
    EXPECT_FALSE(IsWindowEnabled(w.folderButton));
    const std::wstring before = w.PathText();
    RECT button{};
    GetWindowRect(w.folderButton, &button);
    ASSERT_TRUE(ClickAt(Centre(button)));
    // Nothing is to come, so the wait is the picker's time to appear, bounded.
    EXPECT_FALSE(WaitFor([&] { return w.OtherWindow() != nullptr; }, 3000)) << "a window opened";
    // The path field keeps the text it had before the click.
    EXPECT_EQ(w.PathText(), before);

    SendMessageW(w.stop, BM_CLICK, 0, 0);
    // Stop enables the folder button again.
    ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(w.folderButton) != FALSE; })) << "enabled again at Stop";
}

TEST(EndToEnd, AFailedStartKeepsTheRows) {
    WatchingApp w;
    ASSERT_TRUE(w.Launch());
    ASSERT_TRUE(w.StartWatching()) << "the watch did not start";
    // Writing into the watched folder gives at least one row.
    vemora::test::WriteTextFile(w.watched / "a.txt", "x");
    ASSERT_TRUE(WaitFor([&] { return w.Rows() >= 1; })) << "no rows";
    SendMessageW(w.stop, BM_CLICK, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(w.start) != FALSE; }));
    // The row count is taken after Stop, once Start is enabled again.
    const int rows = w.Rows();

    // A folder that does not exist makes the next start fail.
    w.SetPath(w.watched / "no-such-folder");
    RECT button{};
    GetWindowRect(w.start, &button);
    ASSERT_TRUE(ClickAt(Centre(button)));
    HWND box = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        box = w.OtherWindow();
        return box != nullptr;
    })) << "no message for the missing folder";
    Press(box, IDOK);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
    // The failed start keeps the rows from the earlier watch and leaves Start enabled.
    EXPECT_EQ(w.Rows(), rows);
    EXPECT_TRUE(IsWindowEnabled(w.start));
}

}  // namespace
