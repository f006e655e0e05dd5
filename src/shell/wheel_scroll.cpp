/*
 * Splits wheel movement into whole notches and turns them into lines or pages by the user's
 * setting. For example, a delta of 250 gives 2 notches and leaves 10 for the next message.
 */
#include "shell/wheel_scroll.h"

namespace vemora::shell {

WheelScroll TakeWheelScroll(int& delta, unsigned linesPerNotch, int visibleLines) {
    const int notches = delta / kWheelDelta;
    delta -= notches * kWheelDelta;
    WheelScroll scroll;
    if (linesPerNotch == 0) {
        delta = 0;
    } else if (linesPerNotch == kWheelPageScroll ||
               (visibleLines > 0 && linesPerNotch >= static_cast<unsigned>(visibleLines))) {
        scroll.pages = notches;
    } else {
        scroll.lines = notches * static_cast<int>(linesPerNotch);
    }
    return scroll;
}

}  // namespace vemora::shell
