/*
 * Binds Win32 windows to Window objects. Create registers the class on first use and passes the
 * object through CreateWindowExW. The shared Proc then finds the object in the window's user data
 * and sends every message to HandleMessage. ReflectToControl routes the messages a child control
 * sends its parent back to the Control behind that child. Exceptions from handlers are stopped at
 * the system boundary and shown in a message box.
 */
#include "win/window.h"

#include <exception>
#include <string>

#include "win/controls/control.h"
#include "win/text.h"

namespace vemora::win {

Window::~Window() {
    Destroy();
}

void Window::Destroy() {
    // The window may already be gone, for example destroyed along with its parent. Proc then
    // clears hwnd_ on WM_NCDESTROY, so DestroyWindow is never called twice.
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

bool Window::Create(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y,
                    int w, int h, HWND parent, HICON icon, UINT classStyle) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{sizeof(wc)};
    // A class name is registered once per module. Later Create calls with the same name reuse it,
    // and their icon and classStyle are ignored.
    if (!GetClassInfoExW(instance, className, &wc)) {
        wc = {sizeof(wc)};
        wc.lpfnWndProc = &Window::Proc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        // System colour brushes are given as the colour index plus one.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = className;
        wc.hIcon = icon;
        wc.hIconSm = icon;
        wc.style = classStyle;
        if (!RegisterClassExW(&wc)) return false;
    }
    // Passing this as the creation parameter is what lets Proc bind the object on WM_NCCREATE.
    return CreateWindowExW(exStyle, className, title, style, x, y, w, h, parent, nullptr, instance, this) !=
           nullptr;
}

LRESULT Window::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    // Messages a child control handles itself are answered here, and everything else gets the
    // default processing.
    if (ReflectToControl(msg, wp, lp, result)) return result;
    return Default(msg, wp, lp);
}

LRESULT CALLBACK Window::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    Window* self = nullptr;
    // Messages that come before WM_NCCREATE find no user data and go to DefWindowProcW. hwnd_ is
    // set before HandleMessage, so handlers during creation can already use it.
    if (msg == WM_NCCREATE) {
        self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    }
    if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
    LRESULT result = 0;
    try {
        result = self->HandleMessage(msg, wp, lp);
    } catch (const std::exception& e) {
        // Nothing may unwind through the system's frames; the user hears of it instead.
        MessageBoxW(hwnd, Widen(std::string("程序内部错误: ") + e.what()).c_str(), L"Vemora",
                    MB_OK | MB_ICONERROR);
        // After a failed handler, default processing still gives the system an answer for the
        // message.
        result = DefWindowProcW(hwnd, msg, wp, lp);
    }
    // Unlinking after the last message means a stray later message finds no object, and Destroy
    // sees no window to destroy.
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
    }
    return result;
}

// The same exception boundary as Proc, for callbacks that do not go through Window::Proc. fallback
// supplies the result the system gets instead.
LRESULT Guarded(HWND hwnd, const std::function<LRESULT()>& handler,
                const std::function<LRESULT()>& fallback) {
    try {
        return handler();
    } catch (const std::exception& e) {
        // Nothing may unwind through the system's frames; the user hears of it instead.
        MessageBoxW(hwnd, Widen(std::string("程序内部错误: ") + e.what()).c_str(), L"Vemora",
                    MB_OK | MB_ICONERROR);
        return fallback();
    }
}

bool ReflectToControl(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    Control* control = nullptr;
    switch (msg) {
        case WM_COMMAND:
            // lp is 0 for menu and accelerator commands, so only control notifications are
            // reflected. HIWORD(wp) is the notification code.
            if (lp) control = Control::FromHwnd(reinterpret_cast<HWND>(lp));
            if (control) return control->OnCommand(HIWORD(wp), result);
            return false;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lp);
            control = Control::FromHwnd(header->hwndFrom);
            return control && control->OnNotify(*header, result);
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            control = Control::FromHwnd(reinterpret_cast<HWND>(lp));
            return control && control->OnColor(reinterpret_cast<HDC>(wp), result);
        case WM_DRAWITEM: {
            const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            // Only owner-drawn buttons are reflected. Returning TRUE tells the system the item was
            // drawn.
            if (item->CtlType != ODT_BUTTON) return false;
            control = Control::FromHwnd(item->hwndItem);
            if (!control || !control->OnDrawItem(*item)) return false;
            result = TRUE;
            return true;
        }
        default:
            return false;
    }
}

// Clipping children and siblings keeps the container and its neighbours from painting over each
// other.
bool ContainerWindow::Create(HWND parent, int x, int y, int w, int h, DWORD exStyle) {
    return Window::Create(L"VemoraContainer", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                          exStyle, x, y, w, h, parent);
}

}  // namespace vemora::win
