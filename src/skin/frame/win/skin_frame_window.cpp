// Attachment, the message handler and the platform services of the frame.
#include "skin/frame/win/skin_frame_window.h"

#include <commctrl.h>

#include <algorithm>

#include "skin/data/skin_messages.h"
#include "skin/data/win/skin_change_relay.h"
#include "skin/draw/win/regions.h"
#include "skin/draw/win/screen.h"
#include "skin/hints/win/skin_hint.h"
#include "win/text.h"

namespace vemora::skin {
namespace {

constexpr UINT_PTR kSubclassId = 0x56534B46;  // "VSKF"

// Posted when the platform maximized the window behind the frame's back (ShowWindow, Win+Up):
// the frame takes the maximize over once that change has ended.
UINT AdoptMaximizeMessage() {
    // The id is registered on the first call and kept in the function-local static. The platform
    // returns the same id for the same name, so the post in WM_SIZE and the check in the default
    // branch agree.
    static const UINT message = RegisterWindowMessageW(L"VemoraSkinFrameAdoptMaximize");
    return message;
}

// For example, a low word of 0xFFF6 becomes x = -10 instead of 65526.
Point PointFromLParam(LPARAM lp) {
    // Signed 16-bit halves: a window on a monitor left of or above the primary one.
    return {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
}

// The fields are copied one for one: Rect keeps edges, not a width and height, so sizes come from
// RectWidth and RectHeight.
Rect FromRECT(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

}  // namespace

// form_ receives this object, which is how the form reaches the FramePlatform overrides further
// down.
SkinFrameWindow::SkinFrameWindow() : form_(*this) {}

SkinFrameWindow::~SkinFrameWindow() {
    // Detaching removes the subclass, so the host stops calling SubclassProc with a pointer to
    // this object.
    Detach();
}

bool SkinFrameWindow::Attach(HWND host, bool mainForm) {
    // Any earlier attachment is dropped first, so one object serves one host at a time; if
    // subclassing then fails, host_ stays null and false is returned.
    Detach();
    if (!SetWindowSubclass(host, &SkinFrameWindow::SubclassProc, kSubclassId,
                           reinterpret_cast<DWORD_PTR>(this))) {
        return false;
    }
    host_ = host;
    mainForm_ = mainForm;
    // Seeds active_, since the host may already have been activated before it was attached.
    active_ = GetActiveWindow() == host;
    // The menus are rebuilt for each attachment; their Context closure reads the form's state when
    // a menu asks for it.
    CreateMenus();
    // The Unique handles own the fonts, and reset frees any font from an earlier attachment; a
    // negative height asks for a 13-pixel character height.
    defCaptionFont_.reset(CreateFontW(-13, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                      L"MS Serif"));
    defInactiveCaptionFont_.reset(CreateFontW(-13, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                              DEFAULT_PITCH, L"MS Sans Serif"));
    // The platform draws no caption of its own from here on; the sizing border stays.
    SetWindowLongPtrW(host, GWL_STYLE, GetWindowLongPtrW(host, GWL_STYLE) & ~LONG_PTR(WS_CAPTION));
    // SWP_FRAMECHANGED makes the platform send WM_NCCALCSIZE now, so the form's ClientArea takes
    // effect without moving or resizing the host.
    SetWindowPos(host, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void SkinFrameWindow::Detach() {
    // Returns at once when not attached, so the destructor, Attach and WM_NCDESTROY can all call
    // it.
    if (!host_) return;
    // The timers go before the subclass does; a WM_TIMER arriving later would reach the host's own
    // procedure carrying the frame's ids.
    KillTimer(host_, kAlphaTimerId);
    KillTimer(host_, kMorphTimerId);
    KillTimer(host_, kMouseTimerId);
    // The flags are cleared so that SetTimerRunning's early return does not skip starting the
    // timers on a later attachment.
    morphTimer_ = mouseTimer_ = false;
    RemoveWindowSubclass(host_, &SkinFrameWindow::SubclassProc, kSubclassId);
    // Menus() dereferences menus_, so it must not be called between here and the next Attach.
    menus_.reset();
    host_ = nullptr;
}

void SkinFrameWindow::CreateMenus() {
    menus_ = std::make_unique<FrameMenuMode>(host_);
    // A new context is built on each call, so the menu sees the current border icons, frame and
    // roll-up state, and skin strings.
    menus_->Context = [this] {
        SystemMenuContext context;
        const TspBorderIcons& icons = form_.BorderIcons();
        context.frame.biMinimize = icons.biMinimize;
        context.frame.biMaximize = icons.biMaximize;
        context.frame.biRollUp = icons.biRollUp;
        context.frame.biMinimizeToTray = icons.biMinimizeToTray;
        context.frame.frameState = form_.FrameState();
        context.frame.rollUpState = form_.RollUpState();
        // Always-minimize-to-tray is offered only when a handler exists to carry it out.
        context.frame.alwaysMinimizeToTray = form_.AlwaysMinimizeToTray && form_.MinimizeToTrayHandler;
        context.commands.setFrameState = [this](int state) { form_.SetFrameState(state); };
        context.commands.setRollUpState = [this](bool rolledUp) { form_.SetRollUpState(rolledUp); };
        context.commands.minimizeToTray = [this] { form_.MinimizeToTray(); };
        // Close goes through CloseHost, so it is posted rather than run inside the menu.
        context.commands.close = [this] { CloseHost(); };
        context.strings = form_.SkinData() ? form_.SkinData()->ResourceStrData() : nullptr;
        context.decode = [](std::string_view text) { return win::FromAnsi(text); };
        return context;
    };
    menus_->ReleasePressedObject = [this] { form_.ReleaseMenuButton(); };
    // The hint is hidden only when the form shows object hints at all.
    menus_->HideObjectHint = [this] {
        if (form_.ShowObjectHint) HideObjectHint();
    };
}

LRESULT CALLBACK SkinFrameWindow::SubclassProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR,
                                               DWORD_PTR data) {
    // data is the this pointer that Attach handed to SetWindowSubclass.
    auto* self = reinterpret_cast<SkinFrameWindow*>(data);
    // WM_NCDESTROY is the last message a window gets: the subclass is removed here, and the
    // message still goes on down the chain.
    if (msg == WM_NCDESTROY) {
        self->Detach();
        return DefSubclassProc(hwnd, msg, wp, lp);
    }
    try {
        return self->HandleMessage(msg, wp, lp);
    } catch (const std::exception& e) {
        // Nothing may unwind through the system's frames; the user hears of it instead.
        MessageBoxW(hwnd, win::Widen(std::string("程序内部错误: ") + e.what()).c_str(), L"Vemora",
                    MB_OK | MB_ICONERROR);
        // After an exception the message goes on down the chain as if the frame had not handled
        // it.
        return DefSubclassProc(hwnd, msg, wp, lp);
    }
}

LRESULT SkinFrameWindow::Previous(UINT msg, WPARAM wp, LPARAM lp) {
    // Hands the message to the next subclass or to the host's own window procedure.
    return DefSubclassProc(host_, msg, wp, lp);
}

LRESULT SkinFrameWindow::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    // The menu-closing check comes first: a click, move or activation change ends a menu.
    LRESULT menuResult = 0;
    // When the menu mode consumes a message, menuResult is the answer and the frame does nothing
    // else with it.
    if (menus_ && menus_->OnMessage(msg, wp, lp, menuResult)) return menuResult;
    // Only the skin messages carry skin data in wParam; every other case ignores skinParam.
    const auto* skinParam = reinterpret_cast<const TspSkinData*>(wp);
    switch (msg) {
        case WM_DESTROY:
            KillTimer(host_, kMorphTimerId);
            KillTimer(host_, kMouseTimerId);
            morphTimer_ = mouseTimer_ = false;
            return Previous(msg, wp, lp);
        case WM_SIZE: {
            // Posted rather than handled here, so AdoptPlatformMaximize runs after the platform
            // has finished the maximize.
            if (wp == SIZE_MAXIMIZED) PostMessageW(host_, AdoptMaximizeMessage(), 0, 0);
            // During a full-window drag the form follows the size through WM_SIZING, so OnSize is
            // skipped here.
            if (form_.InSizeMove() && form_.FullDragSetting()) return Previous(msg, wp, lp);
            const LRESULT result = Previous(msg, wp, lp);
            // A minimized window's bounds are not passed on, so the form keeps the layout of its
            // last visible size.
            if (wp != SIZE_MINIMIZED) {
                const Rect b = WindowBounds();
                form_.OnSize(RectWidth(b), RectHeight(b));
            }
            return result;
        }
        case WM_ACTIVATE: {
            const LRESULT result = Previous(msg, wp, lp);
            // The low word is WA_ACTIVE, WA_CLICKACTIVE or WA_INACTIVE; the high word is not used.
            active_ = LOWORD(wp) != WA_INACTIVE;
            form_.OnActivate();
            return result;
        }
        case WM_SETTEXT: {
            const LRESULT result = Previous(msg, wp, lp);
            // The platform stores the text first; a null lParam reaches the form as an empty
            // caption.
            form_.OnSetText(win::Narrow(
                reinterpret_cast<const wchar_t*>(lp) ? reinterpret_cast<const wchar_t*>(lp) : L""));
            return result;
        }
        case WM_ERASEBKGND:
            PaintClientBackground(reinterpret_cast<HDC>(wp));
            // Returning 1 tells the platform the background is erased, so it paints none of its
            // own.
            return 1;
        case WM_SHOWWINDOW:
            if (wp) {
                form_.ForceResize();
                // A fixed alpha and the fade both need the layered style. The window starts fully
                // transparent, and the 1 ms timer runs FadeIn once the show has been processed; if
                // setting alpha 0 fails, no timer starts.
                if (alphaBlend_ || AlphaBlendAnimation) {
                    SetLayered(true);
                    if (SetWindowAlpha(host_, 0)) SetTimer(host_, kAlphaTimerId, 1, nullptr);
                }
            } else {
                // With only the animation set, FadeIn has already dropped the layered style on
                // reaching 255.
                if (alphaBlend_) SetLayered(false);
                form_.OnHide();
            }
            return Previous(msg, wp, lp);
        case WM_SETCURSOR:
            // The hit code in the low word is swapped for the form's choice, so the platform picks
            // the cursor for the form's edges and caption.
            return Previous(msg, wp,
                            MAKELPARAM(form_.CursorHitCode(static_cast<short>(LOWORD(lp))), HIWORD(lp)));
        case WM_GETMINMAXINFO: {
            auto* info = reinterpret_cast<MINMAXINFO*>(lp);
            // Both track limits come from the form and are set before the default handling sees
            // the structure.
            info->ptMinTrackSize = {form_.MinTrackWidth(), form_.MinTrackHeight()};
            info->ptMaxTrackSize = {form_.MaxTrackWidth(), form_.MaxTrackHeight()};
            return Previous(msg, wp, lp);
        }
        case WM_NCCALCSIZE: {
            // When wParam is true, lParam points to NCCALCSIZE_PARAMS, whose first rectangle is
            // the proposed window rect and is overwritten with the client rect; otherwise lParam
            // is a single RECT. Returning 0 skips the default handling, which would take off the
            // platform's own border.
            RECT* proposed =
                wp ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lp)->rgrc[0] : reinterpret_cast<RECT*>(lp);
            const Rect client = form_.ClientArea(FromRECT(*proposed));
            *proposed = RECT{client.left, client.top, client.right, client.bottom};
            return 0;
        }
        case WM_NCHITTEST:
            // lParam holds screen coordinates; the form alone decides the hit code, and the
            // platform's hit test is never consulted.
            return form_.FrameHitTest(PointFromLParam(lp));
        case WM_SYSCOMMAND:
            // The system uses the low four bits of wParam, so they are masked off before comparing
            // with the SC_ values.
            if (FrameSysCommand(wp & 0xFFF0)) return 0;
            return Previous(msg, wp, lp);
        case WM_INITMENUPOPUP: {
            const LRESULT result = Previous(msg, wp, lp);
            // A nonzero high word marks the window menu; the default handling runs first so the
            // frame's enable states are the ones that stay.
            if (HIWORD(lp)) MatchSystemMenu(reinterpret_cast<HMENU>(wp));
            return result;
        }
        case WM_NCLBUTTONDBLCLK:
            // The caption's double-click is the frame's alone: the platform would maximize
            // the window itself, beside the frame.
            if (wp == HTCAPTION) {
                // HandleMouse passes it to OnNcButtonDblClk, and returning 0 keeps the default
                // handling from seeing it.
                HandleMouse(msg, wp, lp);
                return 0;
            }
            break;
        case WM_NCPAINT:
            // Returning 0 afterwards means the platform's border is never painted on either path.
            if (form_.SkinApplied()) {
                PaintSkinFrame();
            } else {
                PaintDefaultFrame();
            }
            return 0;
        case WM_NCACTIVATE:
            // Returning TRUE lets the activation change go ahead while the frame repaints its own
            // caption instead of the default one.
            active_ = wp != FALSE;
            RepaintFrame();
            form_.UpdateCaptionObjects(true);
            return TRUE;
        case WM_SYNCPAINT:
            // While rolled up, the frame repaints the border itself and the default sync paint is
            // skipped.
            if (form_.RollUpState()) {
                RepaintFrame();
                return 0;
            }
            return Previous(msg, wp, lp);
        case WM_TIMER:
            if (wp == kMorphTimerId) {
                form_.OnMorphTimer();
                return 0;
            }
            if (wp == kAlphaTimerId) {
                // The timer is one-shot: it is killed before FadeIn, so the fade runs once per
                // show.
                KillTimer(host_, kAlphaTimerId);
                FadeIn();
                return 0;
            }
            if (wp == kMouseTimerId) {
                MouseTick();
                return 0;
            }
            return Previous(msg, wp, lp);
        case WM_SIZING: {
            // The form follows the size live only during a full-window drag; otherwise WM_SIZE
            // reports the final size.
            if (!form_.InSizeMove() || !form_.FullDragSetting()) return Previous(msg, wp, lp);
            const LRESULT result = Previous(msg, wp, lp);
            // The rectangle is read after the default handling, which may have changed it.
            const RECT& proposed = *reinterpret_cast<RECT*>(lp);
            form_.OnSizing(proposed.right - proposed.left, proposed.bottom - proposed.top);
            return result;
        }
        case WM_MOVING: {
            auto* proposed = reinterpret_cast<RECT*>(lp);
            Rect r = FromRECT(*proposed);
            // The form may move r; the result is written back, so the platform places the window
            // there.
            form_.OnMoving(r);
            *proposed = RECT{r.left, r.top, r.right, r.bottom};
            return Previous(msg, wp, lp);
        }
        case WM_ENTERSIZEMOVE: {
            BOOL fullDrag = FALSE;
            // Read once per drag: whether the system shows contents while dragging decides whether
            // WM_SIZING or WM_SIZE drives the layout.
            SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &fullDrag, 0);
            form_.OnEnterSizeMove(fullDrag != FALSE);
            return Previous(msg, wp, lp);
        }
        case WM_NCMOUSELEAVE:
            // Off the frame: the hover ends now rather than at the next tick, which stops.
            trackingNcLeave_ = false;
            if (mouseTimer_) MouseTick();
            return Previous(msg, wp, lp);
        case WM_EXITSIZEMOVE:
            form_.OnExitSizeMove();
            return Previous(msg, wp, lp);
        case WM_SKIN_CHANGING:
            form_.SkinChanging(skinParam);
            // Timers stop and the change is relayed only when the skin that is changing is this
            // form's own skin.
            if (skinParam == form_.SkinData()) {
                KillTimer(host_, kMorphTimerId);
                KillTimer(host_, kMouseTimerId);
                morphTimer_ = mouseTimer_ = false;
                RelaySkinChange(host_, msg, skinParam);
            }
            return Previous(msg, wp, lp);
        case WM_SKIN_CHANGED:
            form_.SkinChanged(skinParam);
            RelaySkinChange(host_, msg, skinParam);
            return Previous(msg, wp, lp);
        default:
            // A registered id is not a constant, so it cannot be a case label.
            if (msg == AdoptMaximizeMessage()) {
                AdoptPlatformMaximize();
                return 0;
            }
            break;
    }
    // The non-client range ends at WM_NCRBUTTONDBLCLK and the client range at WM_RBUTTONDBLCLK, so
    // middle and extra buttons fall outside. Default handling runs first, then the frame's.
    if ((msg >= WM_NCMOUSEMOVE && msg <= WM_NCRBUTTONDBLCLK) ||
        (msg >= WM_MOUSEMOVE && msg <= WM_RBUTTONDBLCLK)) {
        const LRESULT result = Previous(msg, wp, lp);
        HandleMouse(msg, wp, lp);
        return result;
    }
    return Previous(msg, wp, lp);
}

// Maximize and restore from the system (the taskbar's window menu, SC_MAXIMIZE, SC_RESTORE) go
// through the frame's state, as its button and caption do; a minimized window comes back the
// platform's way and keeps the frame's state.
bool SkinFrameWindow::FrameSysCommand(WPARAM command) {
    switch (command) {
        case SC_MAXIMIZE:
            // Returns true without maximizing when the skin has no maximize button, so the
            // platform cannot maximize either.
            if (!form_.BorderIcons().biMaximize) return true;
            // A minimized window is restored first, so the frame's maximize applies to a visible
            // window.
            if (IsIconic(host_)) ShowWindow(host_, SW_RESTORE);
            form_.SetFrameState(kFrameMaximized);
            return true;
        case SC_RESTORE:
            // Left to the platform when the window is minimized or platform-zoomed, or the frame
            // is not maximized; only the frame's own maximize is undone here.
            if (IsIconic(host_) || IsZoomed(host_) || form_.FrameState() != kFrameMaximized) return false;
            form_.SetFrameState(kFrameNormal);
            return true;
        default:
            return false;
    }
}

void SkinFrameWindow::AdoptPlatformMaximize() {
    // Nothing happens if the window was restored before the posted message ran.
    if (!IsZoomed(host_)) return;
    WINDOWPLACEMENT placement{sizeof(placement)};
    GetWindowPlacement(host_, &placement);
    placement.showCmd = SW_SHOWNORMAL;
    // Zero flags clear any restore-to-maximized setting before the placement is applied.
    placement.flags = 0;
    SetWindowPlacement(host_, &placement);  // back to the bounds the user had
    // Maximized by the frame already, the platform's normal bounds are the maximized ones.
    if (form_.FrameState() == kFrameMaximized) return;
    form_.SetFrameState(kFrameMaximized);
}

// The platform's own copy of the system menu (the taskbar's window menu) offers what the
// frame's state allows.
void SkinFrameWindow::MatchSystemMenu(HMENU menu) {
    // A minimized window's menu keeps the platform's defaults.
    if (IsIconic(host_)) return;
    const bool maximized = form_.FrameState() == kFrameMaximized;
    const UINT on = MF_BYCOMMAND | MF_ENABLED, off = MF_BYCOMMAND | MF_GRAYED;
    EnableMenuItem(menu, SC_MAXIMIZE, maximized || !form_.BorderIcons().biMaximize ? off : on);
    EnableMenuItem(menu, SC_RESTORE, maximized ? on : off);
    EnableMenuItem(menu, SC_SIZE, maximized ? off : on);
    EnableMenuItem(menu, SC_MOVE, maximized ? off : on);
}

bool SkinFrameWindow::HandleMouse(UINT msg, WPARAM wp, LPARAM lp) {
    const Point p = PointFromLParam(lp);
    // For non-client messages wParam is the hit code; the client cases ignore it.
    const int hit = static_cast<int>(wp);
    switch (msg) {
        case WM_NCMOUSEMOVE:
            // One leave request is made per hover over the frame; if TrackMouseEvent fails, the
            // flag stays false and the next move tries again.
            if (!trackingNcLeave_) {
                TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE | TME_NONCLIENT, host_, 0};
                trackingNcLeave_ = TrackMouseEvent(&track) != FALSE;
            }
            form_.OnNcMouseMove(p);
            return true;
        case WM_NCLBUTTONDOWN:
            form_.OnNcButtonDown(kLeftButton, p, hit);
            return true;
        case WM_NCRBUTTONDOWN:
            form_.OnNcButtonDown(kRightButton, p, hit);
            return true;
        case WM_NCLBUTTONUP:
            form_.OnNcButtonUp(kLeftButton, p);
            return true;
        case WM_NCRBUTTONUP:
            form_.OnNcButtonUp(kRightButton, p);
            return true;
        case WM_LBUTTONUP:
            form_.OnButtonUp(kLeftButton);
            return true;
        case WM_RBUTTONUP:
            form_.OnButtonUp(kRightButton);
            return true;
        case WM_NCLBUTTONDBLCLK:
            form_.OnNcButtonDblClk(kLeftButton, p, hit);
            return true;
        case WM_NCRBUTTONDBLCLK:
            form_.OnNcButtonDblClk(kRightButton, p, hit);
            return true;
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK: {
            // Client coordinates into window coordinates.
            POINT screen{p.x, p.y};
            ClientToScreen(host_, &screen);
            // The form converts the screen point into its own frame coordinates.
            const Point frame = form_.ScreenToFrame({screen.x, screen.y});
            form_.OnButtonDblClk(msg == WM_LBUTTONDBLCLK ? kLeftButton : kRightButton, frame);
            return true;
        }
        default:
            return false;
    }
}

void SkinFrameWindow::MouseTick() {
    // A hidden window is treated as on a hide through WM_SHOWWINDOW, instead of following the
    // cursor.
    if (!IsWindowVisible(host_)) {
        form_.OnHide();
        return;
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    // GetCursorPos gives screen coordinates.
    form_.OnMouseTimer({cursor.x, cursor.y});
}

void SkinFrameWindow::SetLayered(bool layered) {
    const LONG_PTR ex = GetWindowLongPtrW(host_, GWL_EXSTYLE);
    // Reading the style first keeps every other extended style bit as it was.
    SetWindowLongPtrW(host_, GWL_EXSTYLE, layered ? ex | WS_EX_LAYERED : ex & ~LONG_PTR(WS_EX_LAYERED));
}

void SkinFrameWindow::SetAlphaBlend(bool value) {
    alphaBlend_ = value;
    // The value is stored even while detached; the next WM_SHOWWINDOW show applies it.
    if (!host_) return;
    if (value) {
        SetLayered(true);
        SetWindowAlpha(host_, AlphaBlendValue);
    } else {
        SetLayered(false);
    }
}

void SkinFrameWindow::FadeIn() {
    // For example, with AlphaBlendValue 200 and alphaBlend_ set, the target is 200 and the window
    // stays layered. With only the animation set, the target is 255 and the layered style is
    // dropped at the end. With alphaBlend_ and no animation, alpha is set to 200 directly.
    const int target = alphaBlend_ || !AlphaBlendAnimation ? AlphaBlendValue : 255;
    if (AlphaBlendAnimation) {
        // What is waiting (the first paint above all) comes before the fade.
        MSG msg{};
        // A null window pumps every queued message of the thread, not only the host's.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        for (int alpha = 0; alpha < target;) {
            // Steps of 5 are clipped to the target: for a target of 200 that is 40 calls, from 5
            // up to 200.
            alpha = std::min(alpha + 5, target);
            SetWindowAlpha(host_, alpha);
        }
    } else if (target != 255) {
        SetWindowAlpha(host_, target);
    }
    // A fully opaque window needs no layered style.
    if (target == 255) SetLayered(false);
}

Rect SkinFrameWindow::WindowBounds() const {
    RECT r{};
    GetWindowRect(host_, &r);
    return FromRECT(r);
}

void SkinFrameWindow::SetWindowBounds(const Rect& b) {
    SetWindowPos(host_, nullptr, b.left, b.top, RectWidth(b), RectHeight(b), SWP_NOZORDER | SWP_NOACTIVATE);
}

Rect SkinFrameWindow::MonitorArea(bool workArea) const {
    return GetMonitorArea(host_, workArea);
}

Rect SkinFrameWindow::DesktopArea(bool workArea) const {
    return GetDesktopArea(workArea);
}

bool SkinFrameWindow::IsFormActive() const {
    return active_;
}

bool SkinFrameWindow::IsToolWindow() const {
    return (GetWindowLongPtrW(host_, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) != 0;
}

std::string SkinFrameWindow::CaptionText() const {
    const int length = GetWindowTextLengthW(host_);
    // The extra character is room for the terminator that GetWindowTextW writes; the string is
    // then cut to the count actually copied.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(host_, text.data(), length + 1)));
    return win::Narrow(text);
}

void SkinFrameWindow::MinimizeApplication() {
    ShowWindow(host_, SW_MINIMIZE);
}

void SkinFrameWindow::CloseHost() {
    // Posted: the close query may open a dialog, which must not run inside the button's release.
    PostMessageW(host_, WM_CLOSE, 0, 0);
}

void SkinFrameWindow::SetMouseCapture(bool capture) {
    if (capture) {
        SetCapture(host_);
    } else if (GetCapture() == host_) {
        ReleaseCapture();
    }
}

void SkinFrameWindow::SetTimerRunning(FrameTimer timer, bool running) {
    const UINT_PTR id = timer == FrameTimer::kMorph ? kMorphTimerId : kMouseTimerId;
    bool& flag = timer == FrameTimer::kMorph ? morphTimer_ : mouseTimer_;
    // Does nothing if the timer is already in the requested state; the flag records whether
    // SetTimer succeeded, so a failed start can be tried again. The morph timer ticks every 20 ms
    // and the mouse timer every 50 ms.
    if (running == flag) return;
    if (running) {
        flag = SetTimer(host_, id, timer == FrameTimer::kMorph ? 20 : 50, nullptr) != 0;
    } else {
        KillTimer(host_, id);
        flag = false;
    }
}

bool SkinFrameWindow::TimerRunning(FrameTimer timer) const {
    return timer == FrameTimer::kMorph ? morphTimer_ : mouseTimer_;
}

void SkinFrameWindow::RepaintFrame() {
    // Sent rather than posted, so the WM_NCPAINT case paints the frame before this returns.
    SendMessageW(host_, WM_NCPAINT, 0, 0);
}

void SkinFrameWindow::RepaintHost() {
    RedrawWindow(host_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void SkinFrameWindow::SetWindowRegion(const std::vector<MaskRegion>* parts) {
    // A null list removes the window region, and the window goes back to its rectangle.
    if (!parts) {
        SetWindowRgn(host_, nullptr, TRUE);
        return;
    }
    UniqueRegion united;
    for (const MaskRegion& part : *parts) {
        UniqueRegion region = gdi::RegionFromRects(part);
        // Parts that yield no region are skipped; if none yields one, the current region is left
        // as it is.
        if (!region) continue;
        if (!united) {
            united = std::move(region);
        } else {
            CombineRgn(united.get(), united.get(), region.get(), RGN_OR);
        }
    }
    // The window owns the region it is given.
    if (united) SetWindowRgn(host_, united.release(), TRUE);
}

bool SkinFrameWindow::ShowSystemMenu(const Rect& anchor) {
    if (!menus_) return false;
    // The skin data is refreshed on each call because the skin can change while attached.
    menus_->SkinData = form_.SkinData();
    return menus_->ShowSystemMenuAt(anchor);
}

void SkinFrameWindow::ShowObjectHint(const std::string& text) {
    if (SkinHint) SkinHint->ShowHintText(text);
}

void SkinFrameWindow::HideObjectHint() {
    if (SkinHint) SkinHint->HideHint();
}

std::string SkinFrameWindow::SkinText(std::string_view text) const {
    // Skin text is ANSI and is converted the same way as the menus' decode.
    return win::FromAnsi(text);
}

}  // namespace vemora::skin
