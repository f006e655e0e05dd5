// The program runs for days: repeating what a user does must leave the process's GDI and USER
// objects where they were. The counts come from support/gui_objects, which works under Wine.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

// First: the main window's headers name vemora::win from inside vemora::shell.
#include "support/form_fixture.h"

#include "shell/win/select_folder_dialog.h"
#include "shell/win/windows_namespace.h"
#include "skin/hints/win/skin_hint.h"
#include "support/gui_objects.h"
#include "support/process_counts.h"
#include "win/handles.h"

namespace vemora::test {
namespace {

// The probes see one more object while each kind lives, and none once it is gone.
TEST(GuiObjectsProbe, SeesEachKindOfObjectComeAndGo) {
    struct Case {
        const char* kind;
        std::function<HANDLE()> make;
        std::function<void(HANDLE)> free;
        DWORD (*probe)();
    };
    const auto deleteObject = [](HANDLE h) { DeleteObject(static_cast<HGDIOBJ>(h)); };
    const Case cases[] = {
        {"brush", [] { return HANDLE(CreateSolidBrush(RGB(1, 2, 3))); }, deleteObject, &ProbeGdiObjects},
        {"bitmap", [] { return HANDLE(CreateBitmap(4, 3, 1, 32, nullptr)); }, deleteObject, &ProbeGdiObjects},
        {"region", [] { return HANDLE(CreateRectRgn(0, 0, 4, 3)); }, deleteObject, &ProbeGdiObjects},
        {"font", [] { return HANDLE(CreateFontW(12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, L"Tahoma")); },
         deleteObject, &ProbeGdiObjects},
        {"memory DC", [] { return HANDLE(CreateCompatibleDC(nullptr)); },
         [](HANDLE h) { DeleteDC(static_cast<HDC>(h)); }, &ProbeGdiObjects},
        {"window",
         [] {
             return HANDLE(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 4, 3, nullptr, nullptr, nullptr,
                                           nullptr));
         },
         [](HANDLE h) { DestroyWindow(static_cast<HWND>(h)); }, &ProbeUserObjects},
        {"menu", [] { return HANDLE(CreatePopupMenu()); },
         [](HANDLE h) { DestroyMenu(static_cast<HMENU>(h)); }, &ProbeUserObjects},
    };
    // A window that lives throughout: with it the thread keeps its default IME window, which
    // Wine would otherwise make and destroy with each window counted below.
    const Case& window = cases[5];
    const HANDLE anchor = window.make();
    for (const Case& c : cases) {
        const DWORD before = c.probe();
        const HANDLE h = c.make();
        ASSERT_TRUE(h) << c.kind;
        EXPECT_EQ(c.probe(), before + 1) << c.kind;
        c.free(h);
        EXPECT_EQ(c.probe(), before) << c.kind;
    }
    window.free(anchor);
}

// The soak's memory and handle figures follow what the process holds, under Wine too.
TEST(ProcessCountsProbe, SeesHandlesAndCommittedPagesComeAndGo) {
    const DWORD handles = KernelHandles();
    std::vector<win::UniqueHandle> events;
    for (int i = 0; i < 3; ++i) events.emplace_back(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    EXPECT_EQ(KernelHandles(), handles + 3);
    events.clear();
    EXPECT_EQ(KernelHandles(), handles);

    constexpr size_t kBlock = 8 << 20;
    const size_t before = PrivateBytes();
    void* block = VirtualAlloc(nullptr, kBlock, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    ASSERT_TRUE(block);
    const size_t during = PrivateBytes();
    VirtualFree(block, 0, MEM_RELEASE);
    const size_t after = PrivateBytes();
    // Other threads may allocate meanwhile: a little more than the block, never less.
    EXPECT_GE(during, before + kBlock);
    EXPECT_LE(during, before + kBlock + (1 << 20));
    EXPECT_GE(during, after + kBlock);
}

class GuiLeakTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->Show();
        SetCursorPos(0, 0);
        PumpFor(100);
    }
    // Runs action `warmUp` times to make what is made once and kept, then `times` more.
    void ExpectFlat(int times, const std::function<void(int)>& action, int warmUp = 1) {
        for (int i = 0; i < warmUp; ++i) action(i);
        PumpFor(20);
        const GuiObjects before = CountGuiObjects();
        for (int i = warmUp; i < warmUp + times; ++i) action(i);
        PumpFor(20);
        const GuiObjects after = CountGuiObjects();
        EXPECT_EQ(after.gdi, before.gdi) << "GDI objects after " << times << " times";
        EXPECT_EQ(after.user, before.user) << "USER objects after " << times << " times";
    }
};

// A warm-up of one cycle and the step back to the narrowest width passes every size the test
// takes and the first shrink: what the window makes once, when it first shrinks, is no leak.
constexpr int kResizeCycle = 37;

TEST_F(GuiLeakTest, ResizingTheSkinnedWindow) {
    ExpectFlat(
        1000,
        [&](int i) {
            SetWindowPos(form->hwnd(), nullptr, 0, 0, 600 + i % kResizeCycle * 3, 450 + i % 23 * 2,
                         SWP_NOMOVE | SWP_NOZORDER);
            RedrawWindow(form->hwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        },
        kResizeCycle + 1);
}

TEST_F(GuiLeakTest, ShowingAndHidingHints) {
    skin::TspSkinHint* hint = skin::TspSkinHint::StylingComponent(form->hwnd());
    ASSERT_NE(hint, nullptr);
    const HWND window = hint->Window().hwnd();
    ExpectFlat(100, [&](int i) {
        hint->ShowHintText(i % 2 ? "开始监控当前设定的目录" : "a hint\nof two lines");
        ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(window) != FALSE; }, 5000)) << i;
        hint->HideHint();
        ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(window); }, 5000)) << i;
    });
}

TEST_F(GuiLeakTest, RowsThroughTheListAndAClear) {
    ExpectFlat(1, [&](int) {
        for (int i = 0; i < 100000; ++i)
            form->AddEvent("ADDED", std::string("row").append(std::to_string(i)));
        ASSERT_TRUE(PumpUntil([&] { return ListView_GetItemCount(form->RzLWMsg.hwnd()) == 100000; }));
        ListView_EnsureVisible(form->RzLWMsg.hwnd(), 99999, FALSE);
        UpdateWindow(form->RzLWMsg.hwnd());
        form->ClearItemClick();
        ASSERT_TRUE(PumpUntil([&] { return ListView_GetItemCount(form->RzLWMsg.hwnd()) == 0; }));
    });
}

TEST(PickerLeakTest, OpeningThePicker) {
    win::ComScope com;
    shell::TRzSelectFolderDialog dialog{shell::SystemNamespace()};
    dialog.SetSelectedPath("C:\\windows");
    dialog.OnFormShow = [](shell::TRzSelectFolderForm& form) {
        PostMessageW(form.btnCancel.hwnd(), BM_CLICK, 0, 0);
    };
    const auto open = [&] { EXPECT_FALSE(dialog.Execute()); };
    open();
    const GuiObjects before = CountGuiObjects();
    for (int i = 0; i < 100; ++i) open();
    const GuiObjects after = CountGuiObjects();
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
}

}  // namespace
}  // namespace vemora::test
