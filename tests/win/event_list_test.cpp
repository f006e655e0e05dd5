// Recording rows: the own-log filter and the list's popup menu.
#include <gmock/gmock.h>

#include <vector>

#include "support/form_fixture.h"
#include "win/text.h"

namespace vemora::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class EventListTest : public FormFixture {};

TEST_F(EventListTest, OwnDailyLogInsideTheWatchedTreeIsNotShown) {
    // The program lives inside the watched directory and logs every change. Its directory
    // appears during the watch, so Wine (which watches only subdirectories it sees created)
    // reports what happens inside it.
    CreateForm(watched / "app\\");
    form->ckMonitorDirName.SetChecked(true);
    StartWatching(watched.path());
    WriteTextFile(watched / "one.txt", "x");
    ASSERT_TRUE(PumpUntil([&] { return Exists(form->LogFileName()); }));
    WriteTextFile(watched / "two.txt", "x");
    ASSERT_TRUE(PumpUntil([&] {
        for (const std::string& row : Rows()) {
            if (row.find("two.txt") != std::string::npos) return true;
        }
        return false;
    }));
    PumpFor(300);
    const std::vector<std::string> rows = Rows();
    EXPECT_THAT(rows, Contains("0|目录|新建|app"))
        << "creating the log's directory is a change like any other";
    EXPECT_THAT(ReadTextFile(form->LogFileName()), HasSubstr("?two.txt\r\n"));
    for (const std::string& row : rows) EXPECT_THAT(row, Not(HasSubstr(".log"))) << "the log's own writes";
}

TEST_F(EventListTest, PopupMenuEnablement) {
    const auto enabled = [&](const char* item) { return form->MemoPopupMenu.Find(item).enabled; };
    form->MemoPopupMenuPopup();
    EXPECT_FALSE(enabled("ClearItem"));
    EXPECT_FALSE(enabled("SaveItem"));
    EXPECT_TRUE(enabled("OpenItem"));

    form->ckSetAutoSave.SetChecked(false);
    form->AddEvent("ADDED", "a.txt");
    form->MemoPopupMenuPopup();
    EXPECT_TRUE(enabled("ClearItem"));
    EXPECT_TRUE(enabled("SaveItem"));

    StartWatching(watched.path());
    form->MemoPopupMenuPopup();
    EXPECT_FALSE(enabled("OpenItem")) << "no opening during a watch";
    form->bStop.Click();
    form->MemoPopupMenuPopup();
    EXPECT_TRUE(enabled("OpenItem"));
}

TEST_F(EventListTest, OverflowRowHasNoImageAndNoText) {
    form->ckSetAutoSave.SetChecked(false);
    form->AddEvent("", "");
    EXPECT_THAT(Rows(), testing::ElementsAre("-1|目录||"));
    EXPECT_TRUE(PumpUntil([&] { return ListView_GetItemCount(form->RzLWMsg.hwnd()) == 1; }));
}

TEST_F(EventListTest, ListShowsTheStoredRows) {
    form->ckSetAutoSave.SetChecked(false);
    form->AddEvent("RENAMED", "报告.doc");
    ASSERT_TRUE(PumpUntil([&] { return ListView_GetItemCount(form->RzLWMsg.hwnd()) == 1; }));
    wchar_t text[64] = {};
    ListView_GetItemText(form->RzLWMsg.hwnd(), 0, 3, text, 64);
    EXPECT_EQ(win::Narrow(text), "更名为");
    ListView_GetItemText(form->RzLWMsg.hwnd(), 0, 4, text, 64);
    EXPECT_EQ(win::Narrow(text), "报告.doc");
    LVITEMW item{LVIF_IMAGE};
    ListView_GetItem(form->RzLWMsg.hwnd(), &item);
    EXPECT_EQ(item.iImage, 4);
}

// Keeps the codes of the notifications a window receives from one child.
struct NotifyLog {
    HWND from;
    std::vector<UINT> codes;
};

LRESULT CALLBACK LogNotifications(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    auto& log = *reinterpret_cast<NotifyLog*>(data);
    if (msg == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lp)->hwndFrom == log.from) {
        log.codes.push_back(reinterpret_cast<const NMHDR*>(lp)->code);
    }
    return DefSubclassProc(hwnd, msg, wp, lp);
}

// A paint asks for every cell it shows; those requests must not pass the main window's
// hooks (the skinned frame's among them), yet the list stays the main window's child.
TEST_F(EventListTest, PaintingRowsLeavesTheMainWindowOut) {
    form->Show();
    form->ckSetAutoSave.SetChecked(false);
    for (const char* name : {"a.txt", "b.txt", "c.txt"}) form->AddEvent("ADDED", name);
    const HWND list = form->RzLWMsg.hwnd();
    ASSERT_TRUE(PumpUntil([&] { return ListView_GetItemCount(list) == 3; }));
    EXPECT_EQ(GetParent(list), form->hwnd());

    NotifyLog fromList{list, {}};
    ASSERT_TRUE(SetWindowSubclass(form->hwnd(), LogNotifications, 1, reinterpret_cast<DWORD_PTR>(&fromList)));
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    wchar_t text[64] = {};
    ListView_GetItemText(list, 2, 4, text, 64);
    RemoveWindowSubclass(form->hwnd(), LogNotifications, 1);

    EXPECT_EQ(win::Narrow(text), "c.txt") << "the list still gets its rows";
    EXPECT_THAT(fromList.codes, testing::IsEmpty());
}

LRESULT CALLBACK CountRowCounts(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    if (msg == LVM_SETITEMCOUNT) ++*reinterpret_cast<int*>(data);
    return DefSubclassProc(hwnd, msg, wp, lp);
}

// Every count the list is told costs it a layout; changes that keep coming share updates,
// and the last of them still shows.
TEST_F(EventListTest, RowsInQuickSuccessionShareTheListsUpdates) {
    form->Show();
    form->ckSetAutoSave.SetChecked(false);
    const HWND list = form->RzLWMsg.hwnd();
    int updates = 0;
    ASSERT_TRUE(SetWindowSubclass(list, CountRowCounts, 1, reinterpret_cast<DWORD_PTR>(&updates)));
    constexpr int kRows = 20;
    for (int i = 0; i < kRows; ++i) {
        form->AddEvent("ADDED", std::to_string(i) + ".txt");
        PumpFor(0);
    }
    EXPECT_TRUE(PumpUntil([&] { return ListView_GetItemCount(list) == kRows; }, 2000));
    RemoveWindowSubclass(list, CountRowCounts, 1);
    EXPECT_LT(updates, kRows / 2);
}

// The columns fit the list's width with and without its vertical scroll bar: no horizontal
// bar appears for a few pixels, whether the rows come before or after a resize.
TEST_F(EventListTest, ColumnsFitWithAndWithoutTheVerticalScrollBar) {
    form->Show();
    form->ckSetAutoSave.SetChecked(false);
    const HWND list = form->RzLWMsg.hwnd();
    const HWND header = ListView_GetHeader(list);
    const auto fits = [&] {
        RECT client{};
        GetClientRect(list, &client);
        int sum = 0;
        for (int i = 0; i < Header_GetItemCount(header); ++i) sum += ListView_GetColumnWidth(list, i);
        return sum <= client.right && !(GetWindowLongW(list, GWL_STYLE) & WS_HSCROLL);
    };
    const auto vertical = [&] { return (GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL) != 0; };
    const auto addRows = [&](int n) {
        const size_t target = form->Events().size() + n;
        for (int i = 0; i < n; ++i) form->AddEvent("ADDED", std::to_string(i) + ".txt");
        ASSERT_TRUE(PumpUntil([&] { return size_t(ListView_GetItemCount(list)) == target; }, 5000));
        PumpFor(50);
    };
    RECT window{};
    GetWindowRect(form->hwnd(), &window);
    const auto resize = [&](int dw) {
        SetWindowPos(form->hwnd(), nullptr, 0, 0, window.right - window.left + dw, window.bottom - window.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        PumpFor(50);
    };
    EXPECT_TRUE(fits()) << "empty";
    addRows(2);
    EXPECT_FALSE(vertical());
    EXPECT_TRUE(fits()) << "a few rows";
    addRows(60);
    EXPECT_TRUE(vertical());
    EXPECT_TRUE(fits()) << "rows enough for the vertical bar";
    resize(200);
    EXPECT_TRUE(fits()) << "wider";
    resize(0);
    EXPECT_TRUE(fits()) << "narrower again";
    form->ClearItemClick();
    PumpFor(50);
    EXPECT_TRUE(fits()) << "cleared";
}

}  // namespace
}  // namespace vemora::test
