/*
 * Resolves the uxtheme functions once, on first use, into a table held for the whole process. Each
 * exported wrapper calls through its pointer. When the pointer is missing, it gives a neutral
 * answer instead: null, E_NOTIMPL, or nothing at all.
 */
#include "win/theme_api.h"

#include "win/system_library.h"

namespace vemora::win {
namespace {

// A member stays null when the DLL does not export that name, and every member stays null when the
// DLL did not load, because Find returns null then.
struct ThemeApi {
    BOOL(WINAPI* isThemeActive)() = nullptr;
    BOOL(WINAPI* isAppThemed)() = nullptr;
    HTHEME(WINAPI* openThemeData)(HWND, LPCWSTR) = nullptr;
    HRESULT(WINAPI* closeThemeData)(HTHEME) = nullptr;
    HRESULT(WINAPI* drawThemeBackground)(HTHEME, HDC, int, int, const RECT*, const RECT*) = nullptr;
    HRESULT(WINAPI* setWindowTheme)(HWND, LPCWSTR, LPCWSTR) = nullptr;
};

const ThemeApi& Api() {
    // Held for the process: theme handles and the pointers below live as long as it does.
    static const SystemLibrary uxtheme(L"uxtheme.dll");
    // As a function-local static, the table is filled exactly once, even when the first calls come
    // from several threads.
    static const ThemeApi api = [] {
        ThemeApi found;
        found.isThemeActive = uxtheme.Find<decltype(found.isThemeActive)>("IsThemeActive");
        found.isAppThemed = uxtheme.Find<decltype(found.isAppThemed)>("IsAppThemed");
        found.openThemeData = uxtheme.Find<decltype(found.openThemeData)>("OpenThemeData");
        found.closeThemeData = uxtheme.Find<decltype(found.closeThemeData)>("CloseThemeData");
        found.drawThemeBackground = uxtheme.Find<decltype(found.drawThemeBackground)>("DrawThemeBackground");
        found.setWindowTheme = uxtheme.Find<decltype(found.setWindowTheme)>("SetWindowTheme");
        return found;
    }();
    return api;
}

}  // namespace

// openThemeData must also be present, so a caller told "true" can open theme data. The pointer
// tests come first, so short-circuiting never calls through a null pointer.
bool ThemesActive() {
    const ThemeApi& api = Api();
    return api.isThemeActive && api.isAppThemed && api.openThemeData && api.isThemeActive() &&
           api.isAppThemed();
}

HTHEME OpenThemeData(HWND hwnd, LPCWSTR classList) {
    return Api().openThemeData ? Api().openThemeData(hwnd, classList) : nullptr;
}

void CloseThemeData(HTHEME theme) {
    // A null theme is skipped, so closing what a failed OpenThemeData returned does nothing.
    if (theme && Api().closeThemeData) Api().closeThemeData(theme);
}

HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip) {
    return Api().drawThemeBackground ? Api().drawThemeBackground(theme, dc, part, state, rect, clip)
                                     : E_NOTIMPL;
}

HRESULT SetWindowTheme(HWND hwnd, LPCWSTR appName, LPCWSTR idList) {
    return Api().setWindowTheme ? Api().setWindowTheme(hwnd, appName, idList) : E_NOTIMPL;
}

}  // namespace vemora::win
