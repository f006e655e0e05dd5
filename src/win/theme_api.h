// The few uxtheme.dll functions the program draws with, reached through a table filled at run time
// from the system folder (win/system_library.h): uxtheme is not one of the system's known DLLs, so a
// static import of it would be looked for beside Vemora.exe first. A system without the DLL or one
// of its functions reads as one with themes off.
#pragma once

#include <windows.h>
#include <uxtheme.h>

namespace vemora::win {

bool ThemesActive();  // the system's themes are on and apply to this program
HTHEME OpenThemeData(HWND hwnd, LPCWSTR classList);
void CloseThemeData(HTHEME theme);
HRESULT DrawThemeBackground(HTHEME theme, HDC dc, int part, int state, const RECT* rect, const RECT* clip);
HRESULT SetWindowTheme(HWND hwnd, LPCWSTR appName, LPCWSTR idList);

}  // namespace vemora::win
