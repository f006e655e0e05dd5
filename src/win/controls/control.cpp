/*
 * Tracks each Control by its window handle in a process-wide map, and subclasses the window so the
 * object sees its messages first. CreateControl makes the window, registers it and installs the
 * subclass. WM_NCDESTROY undoes both and clears hwnd_. The destructor destroys any window still
 * alive and drops its entry.
 */
#include "win/controls/control.h"

#include <commctrl.h>

#include <mutex>
#include <unordered_map>

#include "win/text.h"
#include "win/window.h"

namespace vemora::win {
namespace {
// Names this subclass so the removal at WM_NCDESTROY takes off the one that CreateControl
// installed.
constexpr UINT_PTR kSubclassId = 0x56454D;

// The control objects by window. Kept in the process rather than as window properties:
// under Wine every property read is a request to the window server, and a parent looks up
// the sender of every notification, the list's row callbacks included.
class ControlRegistry {
  public:
    void Add(HWND hwnd, Control* control) {
        const std::lock_guard lock(mutex_);
        controls_[hwnd] = control;
    }
    void Remove(HWND hwnd) {
        const std::lock_guard lock(mutex_);
        controls_.erase(hwnd);
    }
    Control* Find(HWND hwnd) const {
        const std::lock_guard lock(mutex_);
        const auto found = controls_.find(hwnd);
        return found != controls_.end() ? found->second : nullptr;
    }

  private:
    // Every call locks this, since controls can be made and ended on more than one thread.
    mutable std::mutex mutex_;
    std::unordered_map<HWND, Control*> controls_;
};

ControlRegistry& Registry() {
    static ControlRegistry registry;
    return registry;
}
}  // namespace

Control::~Control() {
    if (!hwnd_) return;
    if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
    // hwnd_ is tested again because DestroyWindow on this thread reaches WM_NCDESTROY, which has
    // already removed the entry and cleared hwnd_.
    if (hwnd_) Registry().Remove(hwnd_);  // a window of another thread outlives its object
}

Control* Control::FromHwnd(HWND hwnd) {
    return hwnd ? Registry().Find(hwnd) : nullptr;
}

bool Control::CreateControl(const wchar_t* className, std::string_view text, DWORD style, DWORD exStyle,
                            int x, int y, int w, int h, HWND parent) {
    hwnd_ = CreateWindowExW(exStyle, className, Widen(text).c_str(), style | WS_CHILD | WS_VISIBLE, x, y, w,
                            h, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!hwnd_) return false;
    // Registered before the subclass goes on, so FromHwnd finds the object in the messages that
    // follow.
    Registry().Add(hwnd_, this);
    SetWindowSubclass(hwnd_, &Control::SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    // Takes the parent's font. A parent with none answers null, which SetFont ignores, so the
    // control keeps its default.
    SetFont(reinterpret_cast<HFONT>(SendMessageW(parent, WM_GETFONT, 0, 0)));
    return true;
}

std::string Control::Text() const {
    const int n = GetWindowTextLengthW(hwnd_);
    // One extra character holds the terminator GetWindowTextW writes. The string is then cut to
    // the count actually copied, which can be below the reported length.
    std::wstring text(n + 1, L'\0');
    text.resize(GetWindowTextW(hwnd_, text.data(), n + 1));
    return Narrow(text);
}

void Control::SetText(std::string_view text) {
    SetWindowTextW(hwnd_, Widen(text).c_str());
}

void Control::SetEnabled(bool enabled) {
    EnableWindow(hwnd_, enabled);
}

void Control::SetFont(HFONT font) {
    if (font) SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

LRESULT Control::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    return DefSubclassProc(hwnd_, msg, wp, lp);
}

LRESULT CALLBACK Control::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR data) {
    auto* self = reinterpret_cast<Control*>(data);
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, &Control::SubclassProc, kSubclassId);
        Registry().Remove(hwnd);
        // Cleared so the destructor neither destroys nor unregisters a window that is gone.
        self->hwnd_ = nullptr;
        return DefSubclassProc(hwnd, msg, wp, lp);
    }
    // Every other message goes to the virtual SubclassMessage, whose base passes it unchanged to
    // DefSubclassProc.
    return Guarded(
        hwnd, [&] { return self->SubclassMessage(msg, wp, lp); },
        [&] { return DefSubclassProc(hwnd, msg, wp, lp); });
}

}  // namespace vemora::win
