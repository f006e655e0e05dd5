// The command line at the Win32 boundary: reading it, and handing /watch to the program
// that already runs.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace vemora {

// WM_COPYDATA's dwData for a path to watch, sent by a second start; the data is the path in
// UTF-16 without its terminator.
inline constexpr ULONG_PTR kCopyDataWatchPath = 0x56574154;  // "VWAT"

std::vector<std::string> CommandLineArguments();  // UTF-8, without the program's name

// Sends the path to the running program's main window; false when there is none that
// answered in time.
bool SendWatchPathToRunningProgram(const std::string& path);

}  // namespace vemora
