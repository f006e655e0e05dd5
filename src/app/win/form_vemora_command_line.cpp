// Watching a path named on the command line, at launch or by a second start.
#include "app/win/command_line_win.h"
#include "app/win/form_vemora.h"
#include "win/text.h"

namespace vemora {

// With the boxes as they are; a watch that runs gives way to the new path. A path that
// cannot be watched says so as Start always does.
void TFormVemora::WatchPath(const std::string& path) {
    if (Watching()) bStopClick();
    ePath.SetText(path);
    bStartClick();
}

LRESULT TFormVemora::WMCopyData(const COPYDATASTRUCT& data) {
    if (data.dwData != kCopyDataWatchPath || data.cbData % sizeof(wchar_t) != 0 ||
        data.cbData > 32768 * sizeof(wchar_t)) {
        return FALSE;
    }
    const std::wstring path(static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t));
    // Answered first: the sender waits, and a message box of Start must not keep it waiting.
    ReplyMessage(TRUE);
    WatchPath(win::Narrow(path));
    return TRUE;
}

}  // namespace vemora
