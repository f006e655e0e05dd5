#include "app/reconnect.h"

#include <algorithm>
#include <array>

namespace vemora {

bool IsNetworkError(uint32_t error) {
    // Win32 error codes; this file cannot see their names.
    static constexpr std::array<uint32_t, 18> kTransient = {
        51,    // ERROR_REM_NOT_LIST
        53,    // ERROR_BAD_NETPATH
        54,    // ERROR_NETWORK_BUSY
        55,    // ERROR_DEV_NOT_EXIST
        58,    // ERROR_BAD_NET_RESP
        59,    // ERROR_UNEXP_NET_ERR
        64,    // ERROR_NETNAME_DELETED
        67,    // ERROR_BAD_NET_NAME
        71,    // ERROR_REQ_NOT_ACCEP
        121,   // ERROR_SEM_TIMEOUT: a server that stopped answering
        240,   // ERROR_VC_DISCONNECTED
        1203,  // ERROR_NO_NET_OR_BAD_PATH
        1225,  // ERROR_CONNECTION_REFUSED
        1231,  // ERROR_NETWORK_UNREACHABLE
        1232,  // ERROR_HOST_UNREACHABLE
        1234,  // ERROR_PORT_UNREACHABLE
        1236,  // ERROR_CONNECTION_ABORTED
        2250,  // ERROR_NOT_CONNECTED
    };
    return std::find(kTransient.begin(), kTransient.end(), error) != kTransient.end();
}

std::optional<uint32_t> ReconnectSchedule::NextDelay(uint32_t attempt, uint64_t elapsedMs) const {
    if (elapsedMs >= giveUpAfterMs) return std::nullopt;
    uint64_t delay = firstDelayMs;
    for (uint32_t i = 0; i < attempt && delay < maxDelayMs; ++i) delay *= 2;
    delay = std::min<uint64_t>({delay, maxDelayMs, giveUpAfterMs - elapsedMs});
    return static_cast<uint32_t>(delay);
}

}  // namespace vemora
