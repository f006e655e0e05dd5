/*
 * Shows one menu level in a top-most popup window that never takes activation. It shapes itself
 * from the skin's mask picture, can fade in, paints through PaintPopupLevel, and turns pointer
 * activity into engine calls. It looks up its own level index in the engine's chain on each event
 * instead of storing it. A 50 ms poll timer, started in Show, reports moves and departures, so
 * hovering is tracked without mouse capture.
 */
#include "skin/menus/win/popup_window.h"

#include "skin/draw/win/regions.h"
#include "skin/draw/win/screen.h"
#include "skin/draw/win/window_paint.h"
#include "win/gdi.h"

namespace vemora::skin {

TspSkinPopupWindow::TspSkinPopupWindow(TspSkinMenu& engine, PopupLevel& level, MenuFonts& fonts)
    : engine_(engine), level_(level), fonts_(fonts) {
    // The drop shadow is only asked of XP, where it was new; later systems draw it themselves.
    const UINT classStyle = CS_SAVEBITS | (IsWindowsXP() ? CS_DROPSHADOW : 0);
    // WS_EX_NOACTIVATE, together with MA_NOACTIVATE below, keeps activation on the window that
    // opened the menu.
    Create(kPopupWindowClass, L"", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE, 0, 0,
           level.size.width, level.size.height, nullptr, nullptr, classStyle);
}

TspSkinPopupWindow::~TspSkinPopupWindow() {
    // Stops the poll timer that Show started.
    if (hwnd()) KillTimer(hwnd(), kMouseTimer);
}

void TspSkinPopupWindow::Show(const PopupLevel& level) {
    if (!hwnd()) return;
    const PopupSkin& skin = level.skin;
    if (skin.window && level.skinData) {
        const int mask = skin.window->MaskPictureIndex;
        const auto& pictures = level.skinData->ActivePictures;
        // A negative or out-of-range mask index leaves the window rectangular.
        if (mask >= 0 && size_t(mask) < pictures.size()) {
            UniqueRegion region =
                gdi::RegionFromFrameMask(PopupSourcePoints(skin), level.size.points, pictures[size_t(mask)],
                                         level.size.width, level.size.height);
            if (region) gdi::SetWindowRegion(hwnd(), std::move(region), false);
        }
    }
    const MenuSettings& settings = engine_.Settings();
    // The layered style is added before the alpha is set, and only on the Windows 2000 family.
    const bool alpha = settings.alphaBlend && IsWindows2000Family();
    if (alpha) {
        SetWindowLongW(hwnd(), GWL_EXSTYLE, GetWindowLongW(hwnd(), GWL_EXSTYLE) | WS_EX_LAYERED);
        SetWindowAlpha(hwnd(), settings.alphaBlendAnimation ? 0 : settings.alphaBlendValue);
    }
    SetWindowPos(hwnd(), HWND_TOPMOST, level.position.x, level.position.y, level.size.width,
                 level.size.height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    if (alpha && settings.alphaBlendAnimation) {
        // Steps the alpha by 2 after the window is shown; a value of 201 stops the loop at 200, so
        // the final call sets the exact value.
        for (int a = 0; a <= settings.alphaBlendValue; a += 2) SetWindowAlpha(hwnd(), a);
        SetWindowAlpha(hwnd(), settings.alphaBlendValue);
    }
    // Records the current cursor position so the first poll reports only a real move.
    GetCursorPos(&lastMouse_);
    SetTimer(hwnd(), kMouseTimer, 50, nullptr);
}

void TspSkinPopupWindow::RedrawItem(int) {
    // The whole window is one blit: a single item costs the same.
    Redraw();
}

void TspSkinPopupWindow::Redraw() {
    if (!hwnd() || !IsWindowVisible(hwnd())) return;
    const win::ClientDc dc(hwnd());
    Paint(dc.get());
}

int TspSkinPopupWindow::LevelIndex() const {
    for (int i = 0; i < engine_.WindowCount(); ++i) {
        if (&engine_.Window(i) == &level_) return i;
    }
    return -1;
}

void TspSkinPopupWindow::PollMouse() {
    POINT p{};
    GetCursorPos(&p);
    if (p.x == lastMouse_.x && p.y == lastMouse_.y) return;
    lastMouse_ = p;
    // Takes the index before calling the engine, since either call may close this level.
    const int index = LevelIndex();
    // A point over any other window counts as leaving this one.
    if (WindowFromPoint(p) == hwnd()) {
        ScreenToClient(hwnd(), &p);
        engine_.MouseAt(index, {p.x, p.y});  // may destroy this window: nothing follows
    } else {
        engine_.MouseAway(index);
    }
}

void TspSkinPopupWindow::Paint(HDC dc) {
    PaintPopupLevel(dc, level_, fonts_);
}

LRESULT TspSkinPopupWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_ERASEBKGND:
            // Paints the whole window during erase and returns 1 to report the background as
            // handled.
            Paint(reinterpret_cast<HDC>(wp));
            return 1;
        case WM_PAINT:
        case WM_PRINTCLIENT: {
            LRESULT result = 0;
            HandleWholePaint(
                hwnd(), msg, wp, [this](HDC dc) { Paint(dc); }, result);
            return result;
        }
        case WM_TIMER:
            if (wp == kMouseTimer) PollMouse();
            return 0;
        case WM_MOUSEMOVE:
            // The poll takes it from here; a move also counts at once, so a quick click finds its item.
            PollMouse();
            return 0;
        case WM_LBUTTONUP: {
            const Point p{short(LOWORD(lp)), short(HIWORD(lp))};
            // Moves to the release point first so the item under the pointer is active, then
            // checks the index again because MouseAt may already have closed this level.
            engine_.MouseAt(LevelIndex(), p);
            if (LevelIndex() >= 0) engine_.MouseUp(LevelIndex(), p);  // may destroy this window
            return 0;
        }
        // Other buttons are swallowed so default handling never sees them.
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            return 0;
        default:
            return Window::HandleMessage(msg, wp, lp);
    }
}

}  // namespace vemora::skin
