// How often a burst tells the list of its new rows. Each time costs the list a layout of its
// header and scroll bars, which on a loaded machine under Wine takes tens of milliseconds;
// spacing the updates by the time the last one took keeps them to a small share of the
// window's time, and the bounds keep a burst's rows reaching the list within a second.
#pragma once

#include <cstdint>

namespace vemora {

inline constexpr uint64_t kShowRowsMinIntervalMs = 200;
inline constexpr uint64_t kShowRowsMaxIntervalMs = 1000;
inline constexpr uint64_t kShowRowsShareInverse = 10;  // updates take at most a tenth

// The wait before the next update, after one that took updateMs.
constexpr uint64_t ShowRowsInterval(uint64_t updateMs) {
    if (updateMs >= kShowRowsMaxIntervalMs / kShowRowsShareInverse) return kShowRowsMaxIntervalMs;
    const uint64_t interval = updateMs * kShowRowsShareInverse;
    return interval < kShowRowsMinIntervalMs ? kShowRowsMinIntervalMs : interval;
}

}  // namespace vemora
