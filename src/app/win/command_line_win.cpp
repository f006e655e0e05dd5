/*
 * Turns the process's command line into UTF-8 arguments and passes a watch path to an instance
 * that is already running. SendWatchPathToRunningProgram finds that instance's main window by its
 * class, retrying every 100 ms for at most 50 tries, and delivers the path in a WM_COPYDATA
 * message.
 */
#include "app/win/command_line_win.h"

#include <shellapi.h>

#include "win/text.h"

namespace vemora {

std::vector<std::string> CommandLineArguments() {
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> out;
    if (!args) return out;
    for (int i = 1; i < count; ++i) out.push_back(win::Narrow(args[i]));
    LocalFree(args);
    return out;
}

bool SendWatchPathToRunningProgram(const std::string& path) {
    const std::wstring wide = win::Widen(path);
    // The first program may still be creating its window: wait for it a little, never for ever.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (const HWND running = FindWindowW(L"TFormVemora", nullptr)) {
            COPYDATASTRUCT data{kCopyDataWatchPath, static_cast<DWORD>(wide.size() * sizeof(wchar_t)),
                                const_cast<wchar_t*>(wide.data())};
            DWORD_PTR answer = 0;
            // Success needs both a delivered message and a reply of TRUE from the receiver; a hung
            // receiver or the 10-second timeout returns false at once, with no further attempt.
            return SendMessageTimeoutW(running, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data),
                                       SMTO_ABORTIFHUNG, 10'000, &answer) != 0 &&
                   answer == TRUE;
        }
        Sleep(100);
    }
    return false;
}

}  // namespace vemora
