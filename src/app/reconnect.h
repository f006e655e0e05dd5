// A watched network folder whose share drops for a moment: which failures are worth another
// try, and how long to keep trying before the watch ends.
#pragma once

#include <cstdint>
#include <optional>

namespace vemora {

// True when a read or an open failed because the network path is unreachable for now (the
// share went away, the server or the link is down), so the same call may succeed later.
// Failures that stay (access denied, a folder that is not there) are not among them.
bool IsNetworkError(uint32_t error);

// Tries again after growing waits, up to a bound, so a share that comes back in seconds is
// found quickly and one that stays away costs little.
struct ReconnectSchedule {
    uint32_t firstDelayMs = 500;
    uint32_t maxDelayMs = 8000;
    uint32_t giveUpAfterMs = 120000;

    // The wait before try number attempt (from 0), elapsedMs after the path was lost; none
    // once the bound is reached. The last wait ends at the bound, not past it.
    std::optional<uint32_t> NextDelay(uint32_t attempt, uint64_t elapsedMs) const;
};

}  // namespace vemora
