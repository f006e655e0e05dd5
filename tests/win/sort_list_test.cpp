// The event list's header sorting, arrow, context menu and wheel, on the real list view.
#include <gmock/gmock.h>

#include <functional>

#include "support/form_fixture.h"
#include "win/gdi.h"
#include "win/text.h"

namespace vemora::test {
namespace {

using list::SortDirection;
using testing::ElementsAreArray;

// These are the columns as the list view numbers them. Column 0 holds only the row images, so the
// four text columns are 1 to 4.
constexpr int kTime = 1, kType = 2, kAction = 3, kName = 4;

// Arrival order; the type and action texts order by their GBK bytes (目录 C4BF < 文件 CEC4;
// 更名 B8FC < 删除 C9BE < 新建 D0C2 < 修改 D0DE), not by UTF-8.
const EventRow kRows[] = {
    {0, "2026/12/10 11:42:07", "文件", "新建", "b.txt"}, {1, "2026/12/10 09:00:00", "目录", "删除", "A.txt"},
    {2, "2026/12/10 11:42:07", "文件", "修改", ""},      {kNoImage, "2026/12/9", "目录", "", "c.txt"},
    {3, "2026/12/10 10:00:00", "文件", "更名", "a.txt"},
};

// Before each test, the form is shown with the five kRows in the list, in arrival order and
// unsorted.
class SortListTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        Fill();
    }
    void Fill() {
        form->Show();
        form->ckSetAutoSave.SetChecked(false);
        for (const EventRow& row : kRows) form->AppendRow(row);
        // The rows reach the list view only as messages are pumped. Waiting for all five means
        // every test starts from the same shown rows.
        ASSERT_TRUE(PumpUntil([&] { return ShownCount() == static_cast<int>(std::size(kRows)); }));
    }

    HWND List() const { return form->RzLWMsg.hwnd(); }
    HWND Header() const { return ListView_GetHeader(List()); }
    int ShownCount() const { return ListView_GetItemCount(List()); }

    // A click on a header item, as the header control gets it from the mouse.
    void ClickHeader(int column) {
        RECT r{};
        ASSERT_TRUE(Header_GetItemRect(Header(), column, &r));
        // The point is in header client coordinates. For example, an item spanning x 100 to 200
        // and y 0 to 20 is clicked at (150, 10).
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageW(Header(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(Header(), WM_LBUTTONUP, 0, at);
        PumpFor(0);
    }

    // This reads the text the list view holds for the cell. Text longer than 127 characters comes
    // back cut short.
    std::string ShownText(int row, int column) const {
        wchar_t text[128] = {};
        ListView_GetItemText(List(), row, column, text, 128);
        return win::Narrow(text);
    }
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < ShownCount(); ++i) names.push_back(ShownText(i, kName));
        return names;
    }
    // Only the two sort-arrow bits of the item's format are kept. The result is 0 for an unsorted
    // column, and any other format bits are ignored.
    int SortFlags(int column) const {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        Header_GetItem(Header(), column, &item);
        return item.fmt & (HDF_SORTUP | HDF_SORTDOWN);
    }
};

// The cases run one after another on the same list, so each one starts from the sort the last one
// left. The clicks for "类型, 动作, 类型" end ascending, not descending: clicking a column again only
// turns the sort round when it was the last column sorted.
TEST_F(SortListTest, HeaderClicksSortAllRowsAndToggleOnlyTheLastSortedColumn) {
    const struct {
        const char* what;
        std::vector<int> clicks;
        SortDirection direction;
        std::vector<std::string> names;
    } kCases[] = {
        {"名称: equal keys in any case keep arrival order, the empty name last",
         {kName},
         SortDirection::kAscending,
         {"A.txt", "a.txt", "b.txt", "c.txt", ""}},
        {"名称 twice: the empty name first, equal keys still in arrival order",
         {kName, kName},
         SortDirection::kDescending,
         {"", "c.txt", "b.txt", "A.txt", "a.txt"}},
        {"名称 three times",
         {kName, kName, kName},
         SortDirection::kAscending,
         {"A.txt", "a.txt", "b.txt", "c.txt", ""}},
        {"类型 by GBK bytes", {kType}, SortDirection::kAscending, {"A.txt", "c.txt", "b.txt", "", "a.txt"}},
        {"类型 then 动作: both ascending",
         {kType, kAction},
         SortDirection::kAscending,
         {"a.txt", "A.txt", "b.txt", "", "c.txt"}},
        {"类型, 动作, 类型: ascending again",
         {kType, kAction, kType},
         SortDirection::kAscending,
         {"A.txt", "c.txt", "b.txt", "", "a.txt"}},
        {"时间 by text", {kTime}, SortDirection::kAscending, {"A.txt", "a.txt", "b.txt", "", "c.txt"}},
        {"时间 twice", {kTime, kTime}, SortDirection::kDescending, {"c.txt", "b.txt", "", "a.txt", "A.txt"}},
    };
    for (const auto& c : kCases) {
        for (int column : c.clicks) ClickHeader(column);
        EXPECT_THAT(ShownNames(), ElementsAreArray(c.names)) << c.what;
        // The sort column is always the last column clicked in the case.
        EXPECT_EQ(form->RzLWMsg.SortColumn(), c.clicks.back()) << c.what;
        EXPECT_EQ(form->RzLWMsg.SortDirection(), c.direction) << c.what;
        // Only the sorted column may carry an arrow flag. For the case "类型 then 动作", column 3 must
        // have HDF_SORTUP and columns 0, 1, 2 and 4 must have none.
        for (int column = 0; column < 5; ++column) {
            const int expected = column != c.clicks.back()                  ? 0
                                 : c.direction == SortDirection::kAscending ? HDF_SORTUP
                                                                            : HDF_SORTDOWN;
            EXPECT_EQ(SortFlags(column), expected) << c.what << ", column " << column;
        }
        // The next case starts with no column to turn round (a new list is slow to make
        // under Wine): a click on an ascending column turns it round and disarms it.
        if (c.direction == SortDirection::kAscending) ClickHeader(c.clicks.back());
    }
}

// After the name sort, row 0 is A.txt, which arrived with image 1. Reading image 1 there shows the
// image moved with its row.
TEST_F(SortListTest, ImagesFollowTheirRowsAndLaterRowsFollowUnsorted) {
    ClickHeader(kName);
    LVITEMW item{LVIF_IMAGE};
    item.iItem = 0;
    ListView_GetItem(List(), &item);
    EXPECT_EQ(item.iImage, 1) << "A.txt's image";

    // This name would sort first, but a row added after a sort goes at the end, at index 5.
    form->AppendRow({0, "2026/12/10 12:00:00", "文件", "新建", "0-first-by-name.txt"});
    ASSERT_TRUE(PumpUntil([&] { return ShownCount() == 6; }));
    EXPECT_EQ(ShownText(5, kName), "0-first-by-name.txt") << "rows added after a sort are not placed";

    const std::string file = watched / "shown.log";
    ui.fileAnswer = win::Widen(file);
    form->SaveItemClick();
    const std::string saved = win::FromAnsi(ReadTextFile(file));
    // The first A.txt in the file must come right after a '?' and be followed at once by CRLF, so
    // the name ends its line. The lowercase a.txt does not match this search.
    EXPECT_EQ(saved.find("A.txt"), saved.find("?A.txt\r\n") + 1);
    EXPECT_LT(saved.find("A.txt"), saved.find("b.txt")) << "saved in the order shown";
    EXPECT_LT(saved.find("c.txt"), saved.find("0-first-by-name.txt"));

    // Sorted by name, A.txt would come before b.txt. The expected b.txt, A.txt is arrival order,
    // so clearing the list also drops its sort.
    form->ClearItemClick();
    form->AppendRow(kRows[0]);
    form->AppendRow(kRows[1]);
    ASSERT_TRUE(PumpUntil([&] { return ShownCount() == 2; }));
    EXPECT_THAT(ShownNames(), ElementsAreArray({"b.txt", "A.txt"})) << "a cleared list shows arrival order";
}

// b.txt is row 0 in arrival order and row 2 after sorting by name (A.txt, a.txt, b.txt, ...). Both
// the selection and the focus must follow it there.
TEST_F(SortListTest, SelectionStaysOnItsRow) {
    ListView_SetItemState(List(), 0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);  // b.txt
    ClickHeader(kName);
    const int selected = ListView_GetNextItem(List(), -1, LVNI_SELECTED);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(ShownText(selected, kName), "b.txt");
    EXPECT_EQ(ListView_GetNextItem(List(), -1, LVNI_FOCUSED), 2);
}

// The header as painted: pixels in the button-shadow colour inside an item's content.
struct ArrowPixels {
    // count holds all shadow-coloured pixels found. The two widths are the pixel counts of the
    // first and the last pixel rows that have any.
    int count = 0;
    int topRowWidth = 0, bottomRowWidth = 0;
};

class SortArrowTest : public SortListTest {
  protected:
    // RDW_UPDATENOW paints the header before the pixels are read, so they show the current sort.
    // The scan leaves out a two-pixel margin on each side of the item. An up arrow gives a narrow
    // top row over a wide bottom row, and a down arrow the reverse.
    ArrowPixels ArrowIn(int column) {
        RedrawWindow(Header(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        RECT r{};
        Header_GetItemRect(Header(), column, &r);
        const win::ClientDc dc(Header());
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
        ArrowPixels found;
        int top = -1, bottom = -1;
        // The vector is indexed by y, and y stays below r.bottom - 2, so every row the scan
        // reaches has a slot.
        std::vector<int> widths(r.bottom);
        for (int y = r.top + 2; y < r.bottom - 2; ++y) {
            for (int x = r.left + 2; x < r.right - 2; ++x) {
                if (GetPixel(dc.get(), x, y) != shadow) continue;
                ++found.count;
                ++widths[y];
                if (top < 0) top = y;
                bottom = y;
            }
        }
        if (top >= 0) {
            found.topRowWidth = widths[top];
            found.bottomRowWidth = widths[bottom];
        }
        return found;
    }
};

TEST_F(SortArrowTest, TheSortedColumnShowsItsArrowPointingTheSortWay) {
    ClickHeader(kName);
    const ArrowPixels up = ArrowIn(kName);
    EXPECT_GT(up.count, 10);
    EXPECT_GT(up.bottomRowWidth, up.topRowWidth + 5) << "ascending points up";
    EXPECT_EQ(ArrowIn(kTime).count, 0);

    ClickHeader(kName);
    const ArrowPixels down = ArrowIn(kName);
    EXPECT_GT(down.topRowWidth, down.bottomRowWidth + 5) << "descending points down";

    ClickHeader(kTime);
    EXPECT_EQ(ArrowIn(kName).count, 0) << "the old sort column is repainted without its arrow";
    EXPECT_GT(ArrowIn(kTime).count, 10);
}

// Every caption in column 0 is empty, so all keys are equal and the expected order is plain
// arrival order: b.txt, A.txt, "", c.txt, a.txt.
TEST_F(SortArrowTest, NarrowColumnShowsNoArrow) {
    ClickHeader(0);  // the 18-pixel image column: sorted (by the empty captions), no arrow
    EXPECT_EQ(form->RzLWMsg.SortColumn(), 0);
    EXPECT_EQ(ArrowIn(0).count, 0);
    EXPECT_THAT(ShownNames(), ElementsAreArray({"b.txt", "A.txt", "", "c.txt", "a.txt"}));
}

// SetTimer with no window returns a new id, and that id arrives here to be killed. EndMenu ends
// the menu's modal loop so the test can go on.
void CALLBACK CloseMenu(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    EndMenu();
}

class ListMenuTest : public SortListTest {
  protected:
    void SetUp() override {
        SortListTest::SetUp();
        // Counts each opening and closes the menu at once.
        form->MemoPopupMenu.onPopup = [this] {
            ++menus;
            SetTimer(nullptr, 0, 10, &CloseMenu);
        };
    }
    POINT RowPoint(int row) const {
        RECT r{};
        ListView_GetItemRect(List(), row, &r, LVIR_BOUNDS);
        return {r.left + 150, (r.top + r.bottom) / 2};
    }
    // The release is posted before the press is sent, so it is already queued while the list view
    // handles the press. The tests then check that this release opens no second menu.
    void RightClick(POINT at) {
        const LPARAM lp = MAKELPARAM(at.x, at.y);
        PostMessageW(List(), WM_RBUTTONUP, 0, lp);
        SendMessageW(List(), WM_RBUTTONDOWN, MK_RBUTTON, lp);
        PumpFor(100);
    }
    int menus = 0;
};

// The right click also selects the row under it.
TEST_F(ListMenuTest, RightClickOnARowOpensTheMenuOnce) {
    RightClick(RowPoint(1));
    EXPECT_EQ(menus, 1) << "no second menu for the release";
    EXPECT_EQ(ListView_GetNextItem(List(), -1, LVNI_SELECTED), 1);
}

// This point is 5 pixels above the bottom of the client area, below all five rows.
TEST_F(ListMenuTest, RightClickBelowTheRowsOpensTheMenu) {
    RECT client{};
    GetClientRect(List(), &client);
    RightClick({client.right / 2, client.bottom - 5});
    EXPECT_EQ(menus, 1);
}

// The Shift state is set in the thread's keyboard state around the F10 messages and then cleared
// again, so it does not leak into later steps. A WM_CONTEXTMENU at (-1, -1) is the form a
// keyboard-started request takes.
TEST_F(ListMenuTest, MenuKeysOpenTheMenuAndAreConsumed) {
    SetFocus(List());
    ListView_SetItemState(List(), 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SendMessageW(List(), WM_KEYDOWN, VK_APPS, 0);
    SendMessageW(List(), WM_KEYUP, VK_APPS, 0);
    PumpFor(50);
    EXPECT_EQ(menus, 1) << "Applications key";

    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(List(), WM_SYSKEYDOWN, VK_F10, 0);
    SendMessageW(List(), WM_SYSKEYUP, VK_F10, 0);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    PumpFor(50);
    EXPECT_EQ(menus, 2) << "Shift+F10";

    SendMessageW(List(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(List()), MAKELPARAM(-1, -1));
    PumpFor(50);
    EXPECT_EQ(menus, 3) << "the system's request from the keyboard";
}

// The list keeps one selected, focused row, however it moves: keys with or without Shift,
// clicks with Ctrl or Shift, a row selected from code.
TEST_F(SortListTest, KeysAndClicksKeepExactlyOneRowSelected) {
    const auto press = [&](UINT key, bool shift) { PressKey(List(), key, shift); };
    // Each click lands 200 pixels into the row, with the given modifier flags on both the press
    // and the release.
    const auto click = [&](int row, WPARAM keys) {
        RECT r{};
        ListView_GetItemRect(List(), row, &r, LVIR_BOUNDS);
        const LPARAM at = MAKELPARAM(200, (r.top + r.bottom) / 2);
        SendMessageW(List(), WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
        SendMessageW(List(), WM_LBUTTONUP, keys, at);
    };
    const struct {
        const char* step;
        std::function<void()> act;
        int selected;
    } kSteps[] = {
        {"click", [&] { click(3, 0); }, 3},
        {"Down", [&] { press(VK_DOWN, false); }, 4},
        {"Shift+Up", [&] { press(VK_UP, true); }, 3},
        {"Shift+Home", [&] { press(VK_HOME, true); }, 0},
        {"End", [&] { press(VK_END, false); }, 4},
        {"Page Up", [&] { press(VK_PRIOR, false); }, 0},
        {"Ctrl+click", [&] { click(1, MK_CONTROL); }, 1},
        {"Shift+click", [&] { click(3, MK_SHIFT); }, 3},
        {"from code",
         [&] {
             ListView_SetItemState(List(), 2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
         },
         2},
    };
    SetFocus(List());
    for (const auto& s : kSteps) {
        s.act();
        PumpFor(0);
        std::vector<int> selected;
        for (int i = 0; i < ShownCount(); ++i) {
            if (ListView_GetItemState(List(), i, LVIS_SELECTED)) selected.push_back(i);
        }
        EXPECT_EQ(selected, std::vector<int>{s.selected}) << s.step;
        EXPECT_EQ(ListView_GetNextItem(List(), -1, LVNI_FOCUSED), s.selected) << s.step;
    }
}

// 205 rows is more than fit in the view, so there is room to scroll. For example, with 3 wheel
// lines and a 17-pixel row: 96 pixels, then (96 + 8) / 17 = 6 rows from the top.
TEST_F(SortListTest, WheelScrollsThreeLinesOfSixteenPixels) {
    for (int i = 0; i < 200; ++i) form->AppendRow(kRows[i % 5]);
    ASSERT_TRUE(PumpUntil([&] { return ShownCount() == 205; }));
    UINT lines = 0;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    RECT row{};
    ListView_GetItemRect(List(), 0, &row, LVIR_BOUNDS);
    const int rowHeight = row.bottom - row.top;
    ListView_EnsureVisible(List(), 0, FALSE);  // from the top: the list followed its newest row
    const auto wheel = [&](int delta) {
        // The wheel delta goes in the high word as a signed short, so a negative delta means
        // scrolling down.
        SendMessageW(List(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))), 0);
    };
    wheel(-2 * WHEEL_DELTA);  // two notches down; the list view scrolls whole rows, the nearest
    const int pixels = static_cast<int>(2 * lines * 16);
    EXPECT_EQ(ListView_GetTopIndex(List()), (pixels + rowHeight / 2) / rowHeight);
    wheel(2 * WHEEL_DELTA);
    EXPECT_EQ(ListView_GetTopIndex(List()), 0);
}

// The wait callback runs only when the work takes longer than the threshold in milliseconds. 120
// ms of work against 50 ms gives one wait, and an exception from the work reaches the caller.
TEST(RunShowingWaitCursor, ShowsTheWaitOnlyForLongWork) {
    int waits = 0;
    list::RunShowingWaitCursor([] {}, 500, [&] { ++waits; });
    EXPECT_EQ(waits, 0);
    list::RunShowingWaitCursor([] { Sleep(120); }, 50, [&] { ++waits; });
    EXPECT_EQ(waits, 1);
    EXPECT_THROW(list::RunShowingWaitCursor([] { throw std::runtime_error("sort failed"); }, 50, [] {}),
                 std::runtime_error);
}

}  // namespace
}  // namespace vemora::test
