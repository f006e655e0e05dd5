// Starts Vemora.exe as a user would and drives it through its windows.
//   vemora_e2e_tests.exe PATH\TO\Vemora.exe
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
#include "win/gdi.h"
#include "win/handles.h"
#include "win/resource_data.h"
#include "win/text.h"

#include "e2e_support.h"
#include "support/test_dir.h"

namespace {

using namespace vemora::e2e;

TEST(EndToEnd, MainWindowAppearsAndSecondStartIsTurnedAway) {
    Process first(g_exe);
    ASSERT_NE(first.pid(), 0u) << "cannot start " << vemora::win::Narrow(g_exe);
    ASSERT_NE(WaitForMainWindow(first), nullptr)
        << "no main window with the caption Vemora V2.8(目录监视专家)";

    Process second(g_exe);
    HWND box = nullptr;
    // The lambda stores the box it finds as well as reporting success, so the handle can be used
    // once the wait ends.
    ASSERT_TRUE(WaitFor([&] {
        box = FindMessageBox(second.pid(), L"Vemora", L"The program already start");
        return box != nullptr;
    })) << "the second start shows no message";
    // The refused start must not make a main window of its own, so only windows of the second
    // process are counted here.
    EXPECT_TRUE(TopLevelWindows(second.pid(), kMainCaption).empty());
    // The message box stays until it is answered, so OK is pressed before waiting for the second
    // process to exit.
    Press(box, IDOK);
    ASSERT_TRUE(second.WaitForExit());
    EXPECT_TRUE(first.Running());
    // With 0 in place of a process id, the count covers the run as a whole: exactly one main
    // window remains, the first instance's.
    EXPECT_EQ(TopLevelWindows(0, kMainCaption).size(), 1u);
}

TEST(EndToEnd, CloseAsksAndOnlyYesEnds) {
    Process app(g_exe);
    HWND main = WaitForMainWindow(app);
    ASSERT_NE(main, nullptr);
    const std::wstring question = vemora::win::Widen("您确认要退出目录监视软件?");
    // NO comes first so that the same process is still there to get the second WM_CLOSE; in the
    // other order nothing would be left to answer YES.
    for (const int answer : {IDNO, IDYES}) {
        // PostMessageW returns at once, so the test thread keeps polling for the confirmation
        // while the application shows it.
        PostMessageW(main, WM_CLOSE, 0, 0);
        HWND box = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            box = FindMessageBox(app.pid(), L"Vemora", question);
            return box != nullptr;
        })) << "no confirmation";
        Press(box, answer);
        // After NO, three things must hold: the box goes away, the process survives a further 500
        // ms, and the main window stays visible.
        if (answer == IDNO) {
            ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
            EXPECT_FALSE(app.WaitForExit(500));
            EXPECT_TRUE(IsWindowVisible(main));
        }
    }
    // Only the YES pass can end the process, so the exit is awaited after the loop.
    EXPECT_TRUE(app.WaitForExit());
}

// Counts pixels of the button-shadow colour inside a header item, and the widths of the first and
// last rows that had any, so that an arrow's direction can be told from its shape.
struct ArrowPixels {
    int count = 0, topRowWidth = 0, bottomRowWidth = 0;
};
// Reads through a ClientDc at the item's screen coordinates, so the rectangle must be in screen
// terms, as HeaderItemOnScreen gives it.
ArrowPixels ArrowOnScreen(const RECT& item) {
    const vemora::win::ClientDc screen;
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    ArrowPixels found;
    int firstRow = -1, lastRow = -1;
    // One counter per row of the item, indexed by y minus item.top, so every index stays below the
    // item's height.
    std::vector<int> widths(static_cast<size_t>(item.bottom - item.top));
    // Pixels within two of any edge are left out of the scan.
    for (int y = item.top + 2; y < item.bottom - 2; ++y) {
        for (int x = item.left + 2; x < item.right - 2; ++x) {
            if (GetPixel(screen.get(), x, y) != shadow) continue;
            ++found.count;
            ++widths[y - item.top];
            if (firstRow < 0) firstRow = y - item.top;
            lastRow = y - item.top;
        }
    }
    // With no matching pixel, count and both widths stay 0.
    if (firstRow >= 0) {
        found.topRowWidth = widths[firstRow];
        found.bottomRowWidth = widths[lastRow];
    }
    return found;
}

TEST(EndToEnd, HeaderClicksSortTheEventListAndShowTheArrow) {
    const vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    // Each line is index?time?type?action?name. The third has an empty name and the fourth a date
    // with no time of day.
    const std::wstring log = WriteLog(dir, "five.log",
                                      {
                                          "0?2026/12/10 11:42:07?文件?新建?b.txt",
                                          "1?2026/12/10 09:00:00?目录?删除?A.txt",
                                          "2?2026/12/10 11:42:07?文件?修改?",
                                          "3?2026/12/9?目录?更名?c.txt",
                                          "4?2026/12/10 10:00:00?文件?更名为?a.txt",
                                      });
    Process app(g_exe);
    const HWND main = WaitForMainWindow(app);
    ASSERT_NE(main, nullptr);
    RemoteList list(app.pid(), main);
    ASSERT_NE(list.list(), nullptr);
    OpenIntoTheList(app, list, log);
    ASSERT_TRUE(WaitFor([&] { return list.Count() == 5; })) << "the log was not opened";

    const auto names = [&] {
        std::vector<std::string> shown;
        for (int i = 0; i < list.Count(); ++i) shown.push_back(list.Text(i, kName));
        return shown;
    };
    // One entry per header click, with the sort flag the clicked header must then carry and the
    // expected name column from top to bottom.
    const struct {
        int column;
        int flags;
        std::vector<std::string> names;
    } kClicks[] = {
        {kName, HDF_SORTUP, {"A.txt", "a.txt", "b.txt", "c.txt", ""}},
        {kName, HDF_SORTDOWN, {"", "c.txt", "b.txt", "A.txt", "a.txt"}},
        {kType, HDF_SORTUP, {"A.txt", "c.txt", "b.txt", "", "a.txt"}},    // GBK: 目录 before 文件
        {kAction, HDF_SORTUP, {"c.txt", "a.txt", "A.txt", "b.txt", ""}},  // 更名 before 更名为
        {kType, HDF_SORTUP, {"A.txt", "c.txt", "b.txt", "", "a.txt"}},
        {kTime, HDF_SORTUP, {"A.txt", "a.txt", "b.txt", "", "c.txt"}},
    };
    for (const auto& click : kClicks) {
        ASSERT_TRUE(list.ClickHeader(click.column));
        EXPECT_TRUE(WaitFor([&] {
            Sleep(250);  // fewer reads across processes, which Wine lets hold back the click
            // The names and the header flag must agree at the same poll, so a list redrawn before
            // its header, or the other way round, keeps the wait going.
            return names() == click.names && list.SortFlags(click.column) == click.flags;
        })) << "column "
            << click.column << ": " << ::testing::PrintToString(names());
        // Only the clicked column may carry a sort flag. Each of the other four must be back to 0.
        for (int other = 0; other < 5; ++other) {
            if (other != click.column) {
                EXPECT_EQ(list.SortFlags(other), 0) << other;
            }
        }
    }

    // The arrow as the screen shows it: up on 时间, nothing on the others.
    const ArrowPixels up = ArrowOnScreen(list.HeaderItemOnScreen(kTime));
    // Ten or fewer matching pixels are not taken for an arrow.
    EXPECT_GT(up.count, 10);
    // An up arrow is narrow at the top and wide at the bottom. For example, top 1 and bottom 9
    // passes, because 9 is greater than 1 + 5.
    EXPECT_GT(up.bottomRowWidth, up.topRowWidth + 5) << "ascending points up";
    EXPECT_EQ(ArrowOnScreen(list.HeaderItemOnScreen(kName)).count, 0);
    // A second click on the same column turns the sort to descending, and the arrow must flip.
    ASSERT_TRUE(list.ClickHeader(kTime));
    EXPECT_TRUE(WaitFor([&] {
        const ArrowPixels down = ArrowOnScreen(list.HeaderItemOnScreen(kTime));
        return down.topRowWidth > down.bottomRowWidth + 5;
    })) << "descending points down";
    ASSERT_TRUE(list.ClickHeader(0));
    EXPECT_TRUE(WaitFor([&] { return list.SortFlags(0) == HDF_SORTUP; }));
    // Column 0 takes the ascending flag but shows no arrow.
    EXPECT_EQ(ArrowOnScreen(list.HeaderItemOnScreen(0)).count, 0) << "the 18-pixel column is too narrow";

    // The popup menu for a right-click on a row, and for Shift+F10.
    ASSERT_TRUE(ClickAt(Centre(list.RowOnScreen(1)), 3));
    EXPECT_TRUE(WaitFor([&] { return MenuShown(app.pid()); })) << "right-click on a row";
    // The first menu is closed before Shift+F10, so the next check sees a newly opened menu.
    ASSERT_TRUE(Xdotool("key Escape"));
    ASSERT_TRUE(WaitFor([&] { return !MenuShown(app.pid()); }));
    ASSERT_TRUE(Xdotool("key shift+F10"));
    EXPECT_TRUE(WaitFor([&] { return MenuShown(app.pid()); })) << "Shift+F10";
    ASSERT_TRUE(Xdotool("key Escape"));
}

// The times go to the output (the machines running the tests are shared, so they gate nothing).
TEST(EndToEnd, MillionLineLogOpensAndSorts) {
    constexpr int kRows = 1'000'000;
    std::vector<std::string> lines;
    lines.reserve(kRows);
    char line[96];
    for (int i = 0; i < kRows; ++i) {
        // 7919 is prime and shares no factor with 1 000 000, so n runs through every value from 0
        // to 999999 exactly once. For i = 0, n is 12345, which is why row 0 reads file-0012345.
        const unsigned n = static_cast<unsigned>((i * 7919LL + 12345) % kRows);
        // The seven-digit zero padding makes text order match numeric order, so after sorting, the
        // first and last names are the lowest and highest n.
        snprintf(line, sizeof(line), "%d?2026/12/10 %02d:%02d:%02d?文件?新建?dir\\file-%07u.txt", i % 5,
                 i / 3600 % 24, i / 60 % 60, i % 60, n);
        lines.emplace_back(line);
    }
    const vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    const std::wstring log = WriteLog(dir, "million.log", lines);
    // The million strings are freed before the application starts.
    lines.clear();

    Process app(g_exe);
    const HWND main = WaitForMainWindow(app);
    ASSERT_NE(main, nullptr);
    RemoteList list(app.pid(), main);
    OpenIntoTheList(app, list, log);
    const ULONGLONG opening = GetTickCount64();
    // The 60 000 ms bound is for this one wait only.
    ASSERT_TRUE(WaitFor([&] { return list.Count() == kRows; }, 60000)) << "the log was not opened";
    const ULONGLONG opened = GetTickCount64();
    EXPECT_EQ(list.Text(0, kName), "dir\\file-0012345.txt");

    ASSERT_TRUE(list.ClickHeader(kName));
    ASSERT_TRUE(WaitFor([&] { return list.SortFlags(kName) == HDF_SORTUP; }));
    EXPECT_EQ(list.Text(0, kName), "dir\\file-0000000.txt");  // answered once the sort is done
    // The sort time is taken once the flag is set and the first row has answered.
    const ULONGLONG sorted = GetTickCount64();
    EXPECT_EQ(list.Text(kRows - 1, kName), "dir\\file-0999999.txt");
    printf(
        "million-line log: opened in %llu ms (from the dialog's Return), sorted by a header click in %llu ms "
        "(from the click), %llu ms in all\n",
        opened - opening, sorted - opened, sorted - opening);
}

// Carries the wanted text in and the found window out through the LPARAM of EnumChildWindows. text
// must outlive the enumeration.
struct ChildQuery {
    const std::wstring* text;
    HWND found;
};

// Returning FALSE stops the enumeration at the first visible match. Hidden windows with the same
// text are passed over.
BOOL CALLBACK FindChildByText(HWND hwnd, LPARAM lp) {
    auto& query = *reinterpret_cast<ChildQuery*>(lp);
    if (IsWindowVisible(hwnd) && TextOf(hwnd) == *query.text) {
        query.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// A COLORREF keeps red in its low byte, so the bytes are repacked with blue lowest. For example,
// COLORREF 0x0000FF (red) becomes 0xFF0000, the layout PixelColor is compared in.
vemora::skin::PixelColor ScreenPixel(int x, int y) {
    const COLORREF c = GetPixel(vemora::win::ClientDc().get(), x, y);
    return vemora::skin::PixelColor(GetBValue(c)) | vemora::skin::PixelColor(GetGValue(c)) << 8 |
           vemora::skin::PixelColor(GetRValue(c)) << 16;
}

TEST(EndToEnd, RestingThePointerOnStartShowsItsSkinnedHint) {
    Process app(g_exe);
    HWND main = WaitForMainWindow(app);
    ASSERT_NE(main, nullptr);
    const std::wstring start = vemora::win::Widen("开始");
    ChildQuery child{&start, nullptr};
    ASSERT_TRUE(WaitFor([&] {
        // EnumChildWindows also visits grandchildren. child.found stays nullptr until a match is
        // seen.
        EnumChildWindows(main, &FindChildByText, reinterpret_cast<LPARAM>(&child));
        return child.found != nullptr;
    }));
    RECT button{};
    GetWindowRect(child.found, &button);
    const POINT centre{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    HWND hint = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        // The pointer moves onto the button (again, should the window still have been settling).
        Xdotool("mousemove " + std::to_string(centre.x - 2) + " " + std::to_string(centre.y) + " mousemove " +
                std::to_string(centre.x) + " " + std::to_string(centre.y));
        // Each try allows 2000 ms for the hint. The outer wait repeats the move when a try fails.
        return WaitFor(
            [&] {
                hint = VisibleWindowOfClass(app.pid(), L"TspSkinHintWindow");
                return hint != nullptr;
            },
            2000);
    })) << "no hint window appeared";

    wchar_t text[128] = {};
    // The hint belongs to another process, so its text is asked for by WM_GETTEXT, at most 128
    // characters including the terminator.
    SendMessageW(hint, WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(vemora::win::Narrow(text), "开始监控当前设定的目录");

    RECT r{};
    GetWindowRect(hint, &r);
    // GetWindowRgn needs an existing region to copy into, so an empty one is made here, and the
    // wrapper deletes it.
    vemora::win::UniqueResource<HRGN, vemora::win::GdiObjectTraits<HRGN>> region(CreateRectRgn(0, 0, 0, 0));
    ASSERT_NE(GetWindowRgn(hint, region.get()), ERROR) << "the hint has the mask's outline";
    // Region points are relative to the window, so (0, 0) is its top-left corner, cut away by the
    // mask, while (3, 3) lies inside.
    EXPECT_FALSE(PtInRegion(region.get(), 0, 0));
    EXPECT_TRUE(PtInRegion(region.get(), 3, 3));

    // Its corners are the hint picture's, as Vemora.exe carries it.
    vemora::win::UniqueModule exe(
        LoadLibraryExW(g_exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
    ASSERT_TRUE(exe);
    const auto block = vemora::win::LoadRcData(exe.get(), IDR_SKIN);
    ASSERT_TRUE(block);
    vemora::skin::TspCompressedStoredSkin stored;
    stored.SetCompressedData(*block);
    vemora::skin::TspSkinData skin;
    skin.SetCompressedStoredSkin(&stored);
    // at() throws on an index outside ActivePictures, which fails the test instead of reading past
    // the end.
    const auto& picture = skin.ActivePictures.at(size_t(skin.HintWindowData.WindowPictureIndex));
    // Once the first paint is on the screen.
    EXPECT_TRUE(WaitFor([&] { return ScreenPixel(r.left + 2, r.top + 1) == picture.GetPixel(2, 1); }, 5000));
    // r.right and r.bottom are one past the last pixel, so r.right - 3 matches Width() - 3 when
    // the hint is as large as the picture.
    EXPECT_EQ(ScreenPixel(r.right - 3, r.bottom - 2),
              picture.GetPixel(picture.Width() - 3, picture.Height() - 2));
}

TEST(EndToEnd, ARightClickOnTheCaptionOpensNothingAndTheKeyboardKeepsWorking) {
    Process app(g_exe);
    HWND main = WaitForMainWindow(app);
    ASSERT_NE(main, nullptr);
    const HWND edit = FindChild(main, L"Edit");
    ASSERT_NE(edit, nullptr);
    // The edit is emptied first so that the typed text can be compared exactly against qw.
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    // The edit's text as it answers WM_GETTEXT (GetWindowText reads no control of another process).
    const auto text = [&] {
        wchar_t buffer[64] = {};
        // SMTO_ABORTIFHUNG with a 2000 ms limit keeps a hung application from blocking the test.
        SendMessageTimeoutW(edit, WM_GETTEXT, 64, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000,
                            nullptr);
        return std::wstring(buffer);
    };
    RECT frame{}, box{};
    GetWindowRect(main, &frame);
    GetWindowRect(edit, &box);
    // The edit takes the focus, the caption is right-clicked, then keys are typed: an open
    // menu would take them, and once they have arrived so has the right click.
    ASSERT_TRUE(ClickAt(Centre(box)));
    // The right-click waits until the main window is in front, so the edit really holds the focus.
    ASSERT_TRUE(WaitFor([&] { return GetForegroundWindow() == main; }));
    // 100 pixels in and 10 pixels down from the frame's top lands in the caption. Button 3 is the
    // right button.
    ASSERT_TRUE(ClickAt({frame.left + 100, frame.top + 10}, 3));
    ASSERT_TRUE(Xdotool("type --delay 20 qw"));
    EXPECT_TRUE(WaitFor([&] { return text() == L"qw"; }, 5000)) << vemora::win::Narrow(text());
    // Both the skinned popup class and the standard menu class #32768 must be absent.
    for (const wchar_t* menuClass : {L"TspSkinPopupWindow", L"#32768"}) {
        EXPECT_EQ(VisibleWindowOfClass(app.pid(), menuClass), nullptr)
            << vemora::win::Narrow(menuClass) << " opened";
    }
}

}  // namespace

// Set by wmain before any test runs. Every test starts the executable from this path.
std::wstring vemora::e2e::g_exe;

int wmain(int argc, wchar_t** argv) {
    // InitGoogleTest removes the gtest flags from argv first, so argv[1] is the executable path
    // even when --gtest_filter is given.
    testing::InitGoogleTest(&argc, argv);
    if (argc < 2) {
        fprintf(stderr, "usage: vemora_e2e_tests PATH\\TO\\Vemora.exe\n");
        // Exit code 2 keeps a usage error apart from RUN_ALL_TESTS's 0 or 1.
        return 2;
    }
    vemora::e2e::g_exe = argv[1];
    return RUN_ALL_TESTS();
}
