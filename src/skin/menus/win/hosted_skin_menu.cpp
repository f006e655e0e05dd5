/*
 * Implements the menu platform for a real host window: each menu level gets its own popup window,
 * and text is measured on the screen with fonts kept in a cache. The work area comes from the
 * host's monitor, or from the desktop when there is no host. The engine's timers run on a hidden
 * message-only window, with ids shifted by one on the way in and back on the way out. The host
 * learns that a menu closed through WM_SKINMENU_CLOSED.
 */
#include "skin/menus/win/hosted_skin_menu.h"

#include "skin/draw/win/screen.h"
#include "skin/menus/win/popup_window.h"
#include "win/gdi.h"
#include "win/text.h"

namespace vemora::skin {

// Finds a font by value among those already made and creates a GDI font only on a miss, so
// measuring and painting with the same MenuFont share one handle; the cache keeps ownership of the
// handle it returns.
HFONT MenuFonts::Get(const MenuFont& font) {
    for (const Entry& entry : fonts_) {
        if (entry.font == font) return entry.handle.get();
    }
    // Skin texts are in the system's ANSI code page.
    fonts_.push_back({font, win::MakeFont({.face = win::Widen(win::FromAnsi(font.font.Name)),
                                           .height = font.font.Height,
                                           .bold = font.font.Style.bold,
                                           .italic = font.font.Style.italic,
                                           .underline = font.font.Style.underline,
                                           .strikeOut = font.font.Style.strikeOut,
                                           .charSet = BYTE(font.charSet)})});
    return fonts_.back().handle.get();
}

HostedSkinMenu::TimerWindow::TimerWindow(TspSkinMenu& engine) : engine_(engine) {
    Create(L"VemoraSkinMenuTimers", L"", 0, 0, 0, 0, 0, 0, HWND_MESSAGE);
}

LRESULT HostedSkinMenu::TimerWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER) {
        // Undoes the +1 that SetTimer adds, so the engine sees its own ids; the submenu timer, for
        // example, arrives here as 1 and is passed on as 0.
        engine_.TimerFired(int(wp) - 1);
        return 0;
    }
    return Window::HandleMessage(msg, wp, lp);
}

HostedSkinMenu::HostedSkinMenu(HWND host) : host_(host) {}

HostedSkinMenu::~HostedSkinMenu() {
    // Closes the whole chain from the first window, so no popup view, which holds references to
    // the engine and the font cache, is left open.
    engine_.CloseFrom(0);
}

std::unique_ptr<PopupView> HostedSkinMenu::CreateView(PopupLevel& level) {
    return std::make_unique<TspSkinPopupWindow>(engine_, level, fonts_);
}

int HostedSkinMenu::TextWidth(const MenuFont& font, std::string_view text) {
    const win::ClientDc screen;
    const win::ScopedSelect select(screen.get(), fonts_.Get(font));
    const std::wstring wide = win::Widen(text);
    SIZE size{};
    GetTextExtentPoint32W(screen.get(), wide.c_str(), int(wide.size()), &size);
    return int(size.cx);
}

Rect HostedSkinMenu::WorkArea() {
    return host_ ? GetMonitorArea(host_, true) : GetDesktopArea(true);
}

// Timer ids are one more than the engine's: a window timer id of 0 is legal but easy to mistake.
void HostedSkinMenu::SetTimer(int id, int ms) {
    ::SetTimer(timers_.hwnd(), UINT_PTR(id + 1), UINT(ms), nullptr);
}

void HostedSkinMenu::KillTimer(int id) {
    ::KillTimer(timers_.hwnd(), UINT_PTR(id + 1));
}

void HostedSkinMenu::HostMenuClosed() {
    if (host_) SendMessageW(host_, WM_SKINMENU_CLOSED, 0, 0);
}

}  // namespace vemora::skin
