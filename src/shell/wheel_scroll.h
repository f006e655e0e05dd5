// How far one turn of the mouse wheel scrolls a view of lines, by the user's setting.
#pragma once

namespace vemora::shell {

// The setting's value for "one screen per notch".
inline constexpr unsigned kWheelPageScroll = 0xFFFFFFFFu;
inline constexpr int kWheelDelta = 120;

struct WheelScroll {
    int lines = 0;  // positive: towards the top
    int pages = 0;
};

// Takes the whole notches out of `delta` (the wheel's movement not yet scrolled; what is left
// of a notch stays for the next message). A setting of a screen per notch, or of at least as
// many lines as the view shows, scrolls by pages; a setting of 0 scrolls nothing.
WheelScroll TakeWheelScroll(int& delta, unsigned linesPerNotch, int visibleLines);

}  // namespace vemora::shell
