// The owner-data list wrapper: the count it keeps for its callbacks, and the control
// objects that parents find by window.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/pump.h"
#include "win/controls/basic_controls.h"
#include "win/controls/virtual_list_view.h"
#include "win/text.h"
#include "win/window.h"

namespace vemora::test {
namespace {

// Each row's text carries its number, so a read shows which row the list asked the source for.
class Names : public win::VirtualListView::Source {
  public:
    int ImageOf(size_t) const override { return -1; }
    std::wstring TextOf(size_t row, int) const override { return L"row " + std::to_wstring(row); }
};

class HostWindow : public win::Window {
  public:
    bool Create() {
        return Window::Create(L"VemoraVirtualListTest", L"list test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 40,
                              40, 360, 200, nullptr);
    }
};

class VirtualListViewTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(host.Create());
        const win::VirtualListView::Column columns[] = {{"名称", 120}, {"详情", 120}};
        ASSERT_TRUE(list.Create(host.hwnd(), 0, 0, 340, 160, columns, 2));
        list.SetSource(&names);
        // Processes pending messages so the control is fully set up before any test reads from it.
        PumpFor(0);
    }
    std::string TextAt(int row) const {
        wchar_t text[64] = {};
        // Reading the text sends the control's callback through the wrapper, which answers from
        // the source.
        ListView_GetItemText(list.hwnd(), row, 0, text, 64);
        return win::Narrow(text);
    }

    HostWindow host;
    win::VirtualListView list;
    Names names;
};

// The wrapper answers the control's callbacks from its own count, so the two must never
// part, whatever order of counts the owner sets (a repeated count is not sent again).
TEST_F(VirtualListViewTest, KeptCountFollowsTheControl) {
    // The sequence covers repeats, a drop to zero, a very large count, a shrink and a regrowth.
    const size_t counts[] = {3, 3, 0, 0, 7, 1000000, 2, 2, 5};
    for (const size_t count : counts) {
        list.SetRowCount(count);
        EXPECT_EQ(list.RowCount(), count);
        EXPECT_EQ(ListView_GetItemCount(list.hwnd()), static_cast<int>(count)) << "after " << count;
    }
    EXPECT_EQ(TextAt(4), "row 4");
    EXPECT_EQ(TextAt(5), "") << "a row past the count is not asked for";
}

TEST_F(VirtualListViewTest, ListIsAChildOfItsParentAndAnswersFromTheSource) {
    list.SetRowCount(2);
    EXPECT_EQ(GetParent(list.hwnd()), host.hwnd());
    EXPECT_TRUE(IsWindowVisible(list.hwnd()));
    EXPECT_EQ(TextAt(1), "row 1");
}

// FromHwnd finds the control object only for the window of a live control.
TEST(ControlLookupTest, FindsOnlyLiveControlsByTheirWindow) {
    HostWindow host;
    ASSERT_TRUE(host.Create());
    win::Label live, destroyed;
    ASSERT_TRUE(live.Create(host.hwnd(), 0, 0, 50, 20, "live"));
    ASSERT_TRUE(destroyed.Create(host.hwnd(), 0, 20, 50, 20, "gone"));
    const HWND gone = destroyed.hwnd();
    // The window is destroyed directly, not through the Label object, which still exists.
    DestroyWindow(gone);
    const struct {
        const char* what;
        HWND window;
        win::Control* expected;
    } cases[] = {
        {"a control's window", live.hwnd(), &live},
        {"a destroyed control's window", gone, nullptr},
        {"a window that is no control", host.hwnd(), nullptr},
        {"no window", nullptr, nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(win::Control::FromHwnd(c.window), c.expected) << c.what;
}

}  // namespace
}  // namespace vemora::test
