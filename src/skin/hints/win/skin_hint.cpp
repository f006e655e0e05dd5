/*
 * Shows skinned hints for a form's controls. Each registered control is subclassed so that its
 * mouse moves, leaves and presses drive a HintSchedule, and Apply turns each resulting step into a
 * timer change and a show or a hide. The hint is drawn by the styling component, the active one
 * among the form's components, found by enumerating this thread's hint windows owned by the form.
 * Each component owns one hint window; its timer ticks come back through TimerFired.
 */
#include "skin/hints/win/skin_hint.h"

#include <commctrl.h>

#include <vector>

#include "skin/draw/win/screen.h"

namespace vemora::skin {
namespace {

constexpr UINT_PTR kHintTimer = 1;

HintTiming PlatformTiming() {
    // The tool tip control's own defaults: the double-click time to show, ten times that to hide.
    const int pause = int(GetDoubleClickTime());
    // With a 500 ms double-click time this gives 500 to show and 5000 to hide; the middle value is
    // a fixed 100.
    return {pause, 100, 10 * pause};
}

LOGFONTW PlatformHintFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    // If the non-client metrics cannot be read, the stock GUI font's description is used.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        return metrics.lfStatusFont;
    LOGFONTW font{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(font), &font);
    return font;
}

struct ComponentQuery {
    HWND owner;
    std::vector<TspSkinHint*> found;
};

BOOL CALLBACK CollectComponent(HWND hwnd, LPARAM lp) {
    auto& query = *reinterpret_cast<ComponentQuery*>(lp);
    wchar_t name[32] = {};
    GetClassNameW(hwnd, name, 32);
    // Windows with another owner or class are skipped; returning TRUE keeps the enumeration going
    // over all of the thread's windows.
    if (GetWindow(hwnd, GW_OWNER) != query.owner || lstrcmpW(name, kHintWindowClass) != 0) return TRUE;
    auto* window = dynamic_cast<TspSkinHintWindow*>(
        reinterpret_cast<win::Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)));
    if (window) query.found.push_back(&window->Component());
    return TRUE;
}

// The hint components of a form, found through the windows the form owns: the form itself
// keeps no list.
std::vector<TspSkinHint*> ComponentsOf(HWND owner) {
    ComponentQuery query{owner, {}};
    // Only the calling thread's windows are enumerated, so components created on other threads are
    // not found.
    EnumThreadWindows(GetCurrentThreadId(), &CollectComponent, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

}  // namespace

TspSkinHint::TspSkinHint(HWND owner)
    : DefaultFont(PlatformHintFont()), owner_(owner), schedule_(PlatformTiming()), window_(*this, owner) {
    // One active component per form: a later one starts inactive while an earlier one styles.
    for (TspSkinHint* other : ComponentsOf(owner)) {
        // window_ is created in the initialiser list, so this component's own window is already
        // enumerated; the other != this test keeps a new component from being compared with
        // itself.
        if (other != this && other->active_) active_ = false;
    }
}

TspSkinHint::~TspSkinHint() {
    // Only controls still in hints_ are unhooked; WM_NCDESTROY has already removed destroyed
    // controls from the map.
    for (const auto& [control, text] : hints_) RemoveWindowSubclass(control, &ControlProc, UINT_PTR(this));
}

void TspSkinHint::SetActive(bool active) {
    if (active) {
        for (TspSkinHint* other : ComponentsOf(owner_)) {
            // Turning one component on turns off every other component of the same form.
            if (other != this) other->active_ = false;
        }
    }
    active_ = active;
}

void TspSkinHint::SetAlphaBlendSupport(bool value) {
    // The setting stays false on systems outside the Windows 2000 family, whatever value is asked
    // for.
    alphaBlendSupport_ = value && IsWindows2000Family();
}

void TspSkinHint::Add(HWND control, std::string_view text) {
    if (!control) return;
    if (text.empty()) {
        // Empty text unregisters the control; the subclass is removed only if the control was
        // registered.
        if (hints_.erase(control)) RemoveWindowSubclass(control, &ControlProc, UINT_PTR(this));
        return;
    }
    // Only the first registration subclasses the control; later calls just replace its text, so a
    // control is never hooked twice.
    if (hints_.find(control) == hints_.end()) {
        SetWindowSubclass(control, &ControlProc, UINT_PTR(this), DWORD_PTR(this));
    }
    hints_[control] = std::string(text);
}

std::string TspSkinHint::TextOf(HWND control) const {
    const auto it = hints_.find(control);
    return it == hints_.end() ? std::string() : it->second;
}

void TspSkinHint::ShowHintText(const std::string& text) {
    // The component itself enters the schedule in place of a control, with its text kept in
    // pending_; the leave first ends any hint already under way.
    pending_ = text;
    schedule_.Leave();
    Apply(schedule_.Enter(this));
}

void TspSkinHint::HideHint() {
    // The schedule is left only if this component is the current entry; the timer is killed and
    // the window hidden in every case.
    if (schedule_.Current() == this) Apply(schedule_.Leave());
    KillTimer(window_.hwnd(), kHintTimer);
    window_.Hide();
}

TspSkinHint* TspSkinHint::StylingComponent(HWND owner) {
    for (TspSkinHint* component : ComponentsOf(owner)) {
        // The first active component in enumeration order styles the hint.
        if (component->active_) return component;
    }
    return nullptr;
}

void TspSkinHint::Apply(HintSchedule::Step step) {
    // A positive timerMs sets or restarts the timer, zero kills it, and a negative value leaves it
    // as it is.
    if (step.timerMs > 0)
        SetTimer(window_.hwnd(), kHintTimer, UINT(step.timerMs), nullptr);
    else if (step.timerMs == 0)
        KillTimer(window_.hwnd(), kHintTimer);
    if (step.kind == HintSchedule::Step::kShow) ShowAtPointer();
    if (step.kind == HintSchedule::Step::kHide) {
        window_.Hide();
        // The hint may be showing in the styling component's window rather than this one
        // (ShowAtPointer uses it), so that window is hidden too.
        if (TspSkinHint* styling = StylingComponent(owner_)) styling->window_.Hide();
    }
}

void TspSkinHint::TimerFired() {
    Apply(schedule_.TimerFired());
}

void TspSkinHint::ShowAtPointer() {
    const void* current = schedule_.Current();
    // The current entry is either this component, whose text came from ShowHintText, or a
    // control's handle, whose text is looked up.
    std::string text = current == this ? pending_ : TextOf(HWND(current));
    TspSkinHint* styling = StylingComponent(owner_);
    if (!styling || text.empty()) return;
    // A disabled form has a modal window over it (the folder picker): a topmost hint would
    // sit over that window under the pointer and take the user's first click there.
    if (!IsWindowEnabled(GetAncestor(owner_, GA_ROOT))) return;
    bool show = true;
    // The handler can clear show to cancel this hint.
    if (styling->OnShowHint) styling->OnShowHint(text, show);
    if (!show) return;
    POINT p{};
    GetCursorPos(&p);
    // The hint's top-left is moved below the cursor's visible pixels and passed as an empty
    // rectangle at that point.
    p.y += CursorHeightMargin();
    styling->window_.ActivateHint({p.x, p.y, p.x, p.y}, text);
}

LRESULT CALLBACK TspSkinHint::ControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                          DWORD_PTR data) {
    auto& self = *reinterpret_cast<TspSkinHint*>(data);
    switch (msg) {
        case WM_MOUSEMOVE:
            // The first move over a control starts leave tracking and enters the schedule; later
            // moves over the same control do nothing until it is left.
            if (self.tracked_ != hwnd) {
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, hwnd, 0};
                TrackMouseEvent(&track);
                self.tracked_ = hwnd;
                self.Apply(self.schedule_.Enter(hwnd));
            }
            break;
        case WM_MOUSELEAVE:
            if (self.tracked_ == hwnd) {
                self.tracked_ = nullptr;
                self.Apply(self.schedule_.Leave());
            }
            break;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            // A press puts the hint away until the pointer comes back.
            if (self.schedule_.Current() == hwnd) self.Apply(self.schedule_.Leave());
            break;
        case WM_NCDESTROY:
            // Dropping the hook and the text here means hints_ and tracked_ never keep the handle
            // of a destroyed control.
            RemoveWindowSubclass(hwnd, &ControlProc, UINT_PTR(&self));
            self.hints_.erase(hwnd);
            if (self.tracked_ == hwnd) self.tracked_ = nullptr;
            break;
        default:
            break;
    }
    // Every message still reaches the control's own procedure.
    return DefSubclassProc(hwnd, msg, wp, lp);
}

}  // namespace vemora::skin
