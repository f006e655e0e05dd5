// Moving through the event list costs the same in a short list and a long one. Wine's list
// view, when it changes a selection itself, visits every row and asks the header for its
// column order at each, so counting the messages a step sends catches any path that hands
// the selection back to it, whatever the machine's speed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/form_fixture.h"
#include "win/handles.h"

namespace vemora::test {
namespace {

struct HookTraits {
    static HHOOK Invalid() { return nullptr; }
    static bool IsValid(HHOOK h) { return h != nullptr; }
    static void Close(HHOOK h) { UnhookWindowsHookEx(h); }
};

// Counts the messages sent on this thread while it lives, and the item requests among them.
class SentMessages {
  public:
    SentMessages()
        : hook_(SetWindowsHookExW(WH_CALLWNDPROC, &SentMessages::Proc, nullptr, GetCurrentThreadId())) {
        counting_ = this;
    }
    ~SentMessages() { counting_ = nullptr; }
    SentMessages(const SentMessages&) = delete;
    SentMessages& operator=(const SentMessages&) = delete;

    bool Hooked() const { return static_cast<bool>(hook_); }
    int all = 0;
    int itemRequests = 0;

  private:
    static LRESULT CALLBACK Proc(int code, WPARAM wp, LPARAM lp) {
        if (code == HC_ACTION && counting_) {
            const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lp);
            ++counting_->all;
            if (sent.message == WM_NOTIFY &&
                reinterpret_cast<const NMHDR*>(sent.lParam)->code == LVN_GETDISPINFOW) {
                ++counting_->itemRequests;
            }
        }
        return CallNextHookEx(nullptr, code, wp, lp);
    }

    static SentMessages* counting_;
    win::UniqueResource<HHOOK, HookTraits> hook_;
};

SentMessages* SentMessages::counting_ = nullptr;

const EventRow kRow{0, "2026/12/10 11:42:07", "文件", "新建", "dir\\file.txt"};

class ListNavigationCostTest : public FormFixture {
  protected:
    HWND List() const { return form->RzLWMsg.hwnd(); }

    void FillTo(size_t rows) {
        while (form->Events().size() < rows) form->AppendRow(kRow);
        ASSERT_TRUE(PumpUntil([&] { return ListView_GetItemCount(List()) == static_cast<int>(rows); }));
    }

    void Press(UINT key, bool shift = false) { PressKey(List(), key, shift); }

    void Click(int shownRow) {
        RECT r{};
        ListView_GetItemRect(List(), ListView_GetTopIndex(List()) + shownRow, &r, LVIR_BOUNDS);
        const LPARAM at = MAKELPARAM(200, (r.top + r.bottom) / 2);
        SendMessageW(List(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(List(), WM_LBUTTONUP, 0, at);
    }

    struct Cost {
        const char* step;
        int messages, itemRequests;
    };
    // The messages each step sends, the repaint it causes included, from the first row.
    std::vector<Cost> StepCosts() {
        const int count = ListView_GetItemCount(List());
        const struct {
            const char* name;
            std::function<void()> act;
        } kSteps[] = {
            {"Down", [&] { Press(VK_DOWN); }},
            {"Page Down", [&] { Press(VK_NEXT); }},
            {"Page Up", [&] { Press(VK_PRIOR); }},
            {"End", [&] { Press(VK_END); }},
            {"Up", [&] { Press(VK_UP); }},
            {"Home", [&] { Press(VK_HOME); }},
            {"Shift+Down", [&] { Press(VK_DOWN, true); }},
            {"click", [&] { Click(3); }},
            {"from code",
             [&] {
                 ListView_SetItemState(List(), count / 2, LVIS_SELECTED | LVIS_FOCUSED,
                                       LVIS_SELECTED | LVIS_FOCUSED);
             }},
        };
        SetFocus(List());
        Press(VK_HOME);
        PumpFor(0);
        UpdateWindow(List());
        std::vector<Cost> costs;
        for (const auto& step : kSteps) {
            SentMessages sent;
            EXPECT_TRUE(sent.Hooked());
            step.act();
            UpdateWindow(List());
            costs.push_back({step.name, sent.all, sent.itemRequests});
        }
        return costs;
    }
};

TEST_F(ListNavigationCostTest, EachStepSendsAsManyMessagesInAHundredRowsAsInTwentyThousand) {
    form->Show();
    form->ckSetAutoSave.SetChecked(false);
    FillTo(100);
    const std::vector<Cost> few = StepCosts();
    FillTo(20000);
    const std::vector<Cost> many = StepCosts();
    for (size_t i = 0; i < few.size(); ++i) {
        // The counts come out equal; a walk over the rows adds twenty thousand.
        EXPECT_LE(many[i].messages, few[i].messages + 10) << few[i].step;
        EXPECT_LE(many[i].itemRequests, few[i].itemRequests + 10) << few[i].step;
        EXPECT_GT(few[i].messages, 0) << few[i].step;
    }
}

}  // namespace
}  // namespace vemora::test
