// The main window's skinned controls as a screen reader sees them, through the accessibility
// interface: role, name, states and default action of each, and the events of their changes.
#include <oleacc.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "skin/controls/accessible_info.h"
#include "support/form_fixture.h"
#include "win/text.h"

namespace vemora::test {
namespace {

// Deleter for AccessiblePtr: drops the one reference AccessibleObjectFromWindow hands out, so each
// object a test reads is released when its pointer leaves scope.
struct Releaser {
    void operator()(IAccessible* p) const { p->Release(); }
};
using AccessiblePtr = std::unique_ptr<IAccessible, Releaser>;

// Every query in these tests names the client object itself, never one of its children, so the
// child id is always CHILDID_SELF carried as a VT_I4 variant.
VARIANT Self() {
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = CHILDID_SELF;
    return v;
}

// The BSTR is freed on every path, including failure. A failed call or a null BSTR yields "",
// which is how a control with no name or no default action matches the empty strings in the tables
// below.
std::string TakeText(HRESULT hr, BSTR text) {
    std::string result = SUCCEEDED(hr) && text ? win::Narrow(text) : "";
    SysFreeString(text);
    return result;
}

// A property whose query fails, or whose variant is not VT_I4, keeps its zero or empty default, so
// a failure shows up as a mismatch rather than a crash.
struct Reading {
    long role = 0;
    std::string name;
    long state = 0;
    std::string action;
};

Reading Read(IAccessible& object) {
    Reading r;
    VARIANT v{};
    if (SUCCEEDED(object.get_accRole(Self(), &v)) && v.vt == VT_I4) r.role = v.lVal;
    BSTR text = nullptr;
    HRESULT hr = object.get_accName(Self(), &text);  // apart: the call must come before the read
    r.name = TakeText(hr, text);
    // Reset before the state query so a call that fails without writing the variant cannot leave
    // the role's value to be read as the state.
    v = {};
    if (SUCCEEDED(object.get_accState(Self(), &v)) && v.vt == VT_I4) r.state = v.lVal;
    // Reset because TakeText already freed the name's BSTR; if get_accDefaultAction failed without
    // writing its out parameter, the freed pointer would otherwise be passed to TakeText and freed
    // a second time.
    text = nullptr;
    hr = object.get_accDefaultAction(Self(), &text);
    r.action = TakeText(hr, text);
    return r;
}

// Events raised for the windows of this process, in order.
std::vector<std::pair<DWORD, HWND>> g_events;

// Only events about a window's client object itself are kept, so events for non-client parts or
// children never satisfy a check. Because the hook is out of context, this runs on the hooking
// thread while it pumps messages, and entries arrive in the order they were raised.
void CALLBACK RecordEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) g_events.emplace_back(event, hwnd);
}

class SkinnedAccessibilityTest : public FormFixture {
  protected:
    // COM is set up as a single-threaded apartment before the form exists. com_ records whether
    // this call counted, so TearDown calls CoUninitialize only to balance it. The 50 ms pump lets
    // the shown form handle its pending messages before anything is queried.
    void SetUp() override {
        com_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        FormFixture::SetUp();
        form->Show();
        PumpFor(50);
    }
    void TearDown() override {
        // The form is destroyed while COM is still initialised, so its windows and their
        // accessible objects go away inside a live apartment.
        form.reset();
        if (com_) CoUninitialize();
    }

    // Returns null on failure so the caller's ASSERT_TRUE stops that case. The returned pointer
    // owns the reference it was given.
    static AccessiblePtr ObjectOf(HWND hwnd) {
        void* object = nullptr;
        if (FAILED(AccessibleObjectFromWindow(hwnd, OBJID_CLIENT, IID_IAccessible, &object))) return nullptr;
        return AccessiblePtr(static_cast<IAccessible*>(object));
    }

    bool com_ = false;
};

constexpr long kUnavailable = STATE_SYSTEM_UNAVAILABLE, kFocusable = STATE_SYSTEM_FOCUSABLE,
               kChecked = STATE_SYSTEM_CHECKED;

// Each row splits the state check into bits that must be set and bits that must be clear; any
// other bit is free. For example, the bStop row requires unavailable and forbids focusable, since
// that button starts disabled.
TEST_F(SkinnedAccessibilityTest, EverySkinnedControlReportsRoleNameStateAndAction) {
    const struct {
        const win::Control& control;
        long role;
        const char* name;
        long set;    // state bits that must be on
        long clear;  // and off
        const char* action;
    } cases[] = {
        {form->spSkinPanel1, ROLE_SYSTEM_GROUPING, "", 0, kUnavailable, ""},
        {form->spSkinLabel1, ROLE_SYSTEM_STATICTEXT, "监视目录:", 0, kUnavailable | kFocusable, ""},
        {form->BTNSelDir, ROLE_SYSTEM_PUSHBUTTON, "选择要监视的目录", kFocusable, kUnavailable, "按下"},
        {form->BTNHelp, ROLE_SYSTEM_PUSHBUTTON, "帮助", kFocusable, kUnavailable, "按下"},
        {form->BTNUpdate, ROLE_SYSTEM_PUSHBUTTON, "升级", kFocusable, kUnavailable, "按下"},
        {form->bStart, ROLE_SYSTEM_PUSHBUTTON, "开始", kFocusable, kUnavailable, "按下"},
        {form->bStop, ROLE_SYSTEM_PUSHBUTTON, "停止", kUnavailable, kFocusable, "按下"},
        {form->ckWatchSubTree, ROLE_SYSTEM_CHECKBUTTON, "同时监视子目录", kChecked | kFocusable, kUnavailable,
         "清除"},
        {form->ckMonitorDirName, ROLE_SYSTEM_CHECKBUTTON, "目录的创建/改名/删除", kFocusable,
         kChecked | kUnavailable, "选中"},
        {form->AppStatusBar, ROLE_SYSTEM_STATUSBAR, "Ctrl+Alt+M 组合键控制本程序隐藏/显示", 0, kUnavailable,
         ""},
        {form->AppStatusBar.Panel(), ROLE_SYSTEM_STATICTEXT, "Ctrl+Alt+M 组合键控制本程序隐藏/显示", 0,
         kUnavailable, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AccessiblePtr object = ObjectOf(c.control.hwnd());
        ASSERT_TRUE(object);
        const Reading r = Read(*object);
        EXPECT_EQ(r.role, c.role);
        EXPECT_EQ(r.name, c.name);
        EXPECT_EQ(r.state & c.set, c.set) << std::hex << r.state;
        EXPECT_EQ(r.state & c.clear, 0) << std::hex << r.state;
        EXPECT_EQ(r.action, c.action);
    }
    // Every check box of the form, on either page, says what it is and how it stands.
    std::vector<const skin::TspSkinCheckRadioBox*> boxes{&form->ckSetAutoSave, &form->ckSetAutoClear,
                                                         &form->ckSetShowTray, &form->ckSetRember};
    // Unlike the fixed rows above, these boxes are checked against their own current text and
    // check state, so the default action must read as the opposite of that state.
    for (const auto& box : form->eventBoxes) boxes.push_back(&box);
    for (const skin::TspSkinCheckRadioBox* box : boxes) {
        SCOPED_TRACE(box->name);
        const AccessiblePtr object = ObjectOf(box->hwnd());
        ASSERT_TRUE(object);
        const Reading r = Read(*object);
        EXPECT_EQ(r.role, ROLE_SYSTEM_CHECKBUTTON);
        EXPECT_EQ(r.name, box->Text());
        EXPECT_EQ((r.state & kChecked) != 0, box->Checked());
        EXPECT_EQ(r.action, box->Checked() ? "清除" : "选中");
    }
}

TEST_F(SkinnedAccessibilityTest, DefaultActionClicksAndTheStateFollows) {
    const AccessiblePtr box = ObjectOf(form->ckWatchSubTree.hwnd());
    ASSERT_TRUE(box);
    // The test pumps until the window itself reports unchecked rather than reading at once,
    // because the click may take effect only after accDoDefaultAction returns.
    ASSERT_EQ(box->accDoDefaultAction(Self()), S_OK);
    ASSERT_TRUE(PumpUntil([&] { return SendMessageW(form->ckWatchSubTree.hwnd(), BM_GETCHECK, 0, 0) == 0; }));
    const Reading r = Read(*box);
    EXPECT_EQ(r.state & kChecked, 0);
    EXPECT_EQ(r.action, "选中");
    // The disabled Stop button refuses; nothing is posted to it.
    const AccessiblePtr stop = ObjectOf(form->bStop.hwnd());
    ASSERT_TRUE(stop);
    EXPECT_TRUE(FAILED(stop->accDoDefaultAction(Self())));
    // A label has no action.
    const AccessiblePtr label = ObjectOf(form->spSkinLabel1.hwnd());
    ASSERT_TRUE(label);
    EXPECT_TRUE(FAILED(label->accDoDefaultAction(Self())));
}

TEST_F(SkinnedAccessibilityTest, ChangesRaiseStateNameAndFocusEvents) {
    g_events.clear();
    // The event range FOCUS..NAMECHANGE includes STATECHANGE, so one hook covers all three kinds.
    // It is limited to this process and spans all of its threads.
    const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr,
                                               &RecordEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    const HWND box = form->ckMonitorSize.hwnd();
    const HWND stop = form->bStop.hwnd();
    const HWND status = form->AppStatusBar.Panel().hwnd();
    const struct {
        const char* name;
        std::function<void()> change;
        DWORD event;
        HWND hwnd;
    } cases[] = {
        {"checking a box", [&] { form->ckMonitorSize.SetChecked(true); }, EVENT_OBJECT_STATECHANGE, box},
        {"enabling a button", [&] { form->bStop.SetEnabled(true); }, EVENT_OBJECT_STATECHANGE, stop},
        {"a new status text", [&] { form->AppStatusBar.SetPanelText("x"); }, EVENT_OBJECT_NAMECHANGE, status},
        {"the focus on a box", [&] { SetFocus(box); }, EVENT_OBJECT_FOCUS, box},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case so that an event raised by an earlier change cannot satisfy a
        // later case.
        g_events.clear();
        c.change();
        const std::pair<DWORD, HWND> wanted{c.event, c.hwnd};
        EXPECT_TRUE(PumpUntil(
            [&] { return std::find(g_events.begin(), g_events.end(), wanted) != g_events.end(); }, 2000));
    }
    UnhookWinEvent(hook);
}

// An object a reader keeps after the control is gone answers, without touching the control.
TEST_F(SkinnedAccessibilityTest, ObjectOutlivingItsControlIsDisconnected) {
    const AccessiblePtr object = ObjectOf(form->bStart.hwnd());
    ASSERT_TRUE(object);
    // Only the form is destroyed; the accessible object keeps its own reference and is still valid
    // to call.
    form.reset();
    VARIANT role{};
    EXPECT_EQ(object->get_accRole(Self(), &role), RPC_E_DISCONNECTED);
    BSTR name = nullptr;
    EXPECT_TRUE(FAILED(object->get_accName(Self(), &name)));
    // A failed call must leave the out parameter null, so a reader has nothing to free.
    EXPECT_EQ(name, nullptr);
}

}  // namespace
}  // namespace vemora::test
