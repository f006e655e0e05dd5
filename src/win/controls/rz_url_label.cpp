/*
 * Opens a link label's target through the shell, and keeps the label's colour in step with whether
 * it was followed. A click runs onClick, builds the target from the URL and caption, and asks the
 * launcher to open it. On success the label is marked visited. A failed .htm target starts the
 * system's Open With dialog for .htm files. Any other failure goes to onOpenFailed with the
 * system's error code.
 */
#include "win/controls/rz_url_label.h"

#include <shellapi.h>

#include "core/url_target.h"
#include "win/gdi.h"
#include "win/text.h"

namespace vemora::win {
namespace {

class SystemLauncher : public UrlLauncher {
  public:
    DWORD Open(const std::wstring& target) override {
        SHELLEXECUTEINFOW info{sizeof(info)};
        // No error boxes from the shell (the owner reports failures), wait for a DDE
        // conversation to finish, and hand back the process.
        info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_FLAG_DDEWAIT | SEE_MASK_NOCLOSEPROCESS;
        info.lpVerb = L"Open";
        info.lpFile = target.c_str();
        info.nShow = SW_SHOWNORMAL;
        const bool opened = ShellExecuteExW(&info) != FALSE;
        // Read straight after the call, before anything else can change the thread's last error.
        const DWORD error = opened ? ERROR_SUCCESS : GetLastError();
        const UniqueHandle process(info.hProcess);  // not waited for, so closed at once
        if (opened) return ERROR_SUCCESS;
        return error != ERROR_SUCCESS ? error : ERROR_GEN_FAILURE;  // never a failure that reads as success
    }

    void RunOpenAsForHtm() override {
        // By its full path, from the system folder: a bare program name is looked for beside
        // Vemora.exe and in the current directory first.
        wchar_t system[MAX_PATH];
        // 0 means failure. A value of MAX_PATH or more is the size a larger buffer would need, so
        // that also stops here.
        const UINT length = GetSystemDirectoryW(system, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return;
        const std::wstring folder(system, length);
        const std::wstring program = folder + L"\\rundll32.exe";
        // Kept in a mutable string because CreateProcessW may write into its command line.
        std::wstring commandLine = L"\"" + program + L"\" shell32.dll,OpenAs_RunDLL *.htm";
        STARTUPINFOW startup{sizeof(startup)};
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           folder.c_str(), &startup, &process)) {
            // Both handles close as the block ends; the started program is not waited for.
            const UniqueHandle thread(process.hThread), owned(process.hProcess);
        }
    }
};

}  // namespace

UrlLauncher& SystemUrlLauncher() {
    static SystemLauncher launcher;
    return launcher;
}

TRzURLLabel::TRzURLLabel(UrlLauncher& launcher)
    : launcher_(launcher), unvisitedColor_(GetSysColor(COLOR_HIGHLIGHT)) {
    ApplyColor();
}

bool TRzURLLabel::Create(HWND parent, int x, int y, int w, int h, std::string_view caption) {
    if (!Label::Create(parent, x, y, w, h, caption, SS_NOTIFY)) {
        return false;
    }
    // Eleven pixels at 96 dpi, scaled to the screen. At 120 dpi MulDiv gives 14, so the height is
    // -14, a character height in pixels.
    font_ = MakeFont({.face = L"Verdana", .height = -MulDiv(11, ScreenDpi(), 96), .underline = true});
    // font_ keeps the font alive for as long as the label may draw with it.
    SetFont(font_.get());
    return true;
}

void TRzURLLabel::SetVisited(bool visited) {
    visited_ = visited;
    ApplyColor();
}

void TRzURLLabel::SetVisitedColor(COLORREF color) {
    visitedColor_ = color;
    ApplyColor();
}

void TRzURLLabel::SetUnvisitedColor(COLORREF color) {
    unvisitedColor_ = color;
    ApplyColor();
}

void TRzURLLabel::ApplyColor() {
    SetColor(visited_ ? visitedColor_ : unvisitedColor_);
    // Repaints so a colour change shows at once; before Create there is nothing to repaint.
    if (hwnd()) InvalidateRect(hwnd(), nullptr, TRUE);
}

void TRzURLLabel::Click() {
    if (onClick) onClick();
    const std::string target = UrlTarget(url_, Text());
    // An empty target opens nothing and leaves the label's colour as it is.
    if (target.empty()) return;
    const DWORD error = launcher_.Open(Widen(target));
    if (error == ERROR_SUCCESS) {
        SetVisited(true);
    } else if (IsHtmTarget(target)) {
        launcher_.RunOpenAsForHtm();
    } else if (onOpenFailed) {
        onOpenFailed(target, error);
    }
}

bool TRzURLLabel::OnCommand(WORD code, LRESULT& result) {
    // STN_CLICKED arrives only because Create gave the static control SS_NOTIFY.
    if (code != STN_CLICKED) return false;
    Click();
    result = 0;
    return true;
}

LRESULT TRzURLLabel::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    // The low word of lParam is the hit-test code. Returning TRUE stops the default handling from
    // putting the arrow cursor back.
    if (msg == WM_SETCURSOR && LOWORD(lp) == HTCLIENT) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
    }
    return Label::SubclassMessage(msg, wp, lp);
}

}  // namespace vemora::win
