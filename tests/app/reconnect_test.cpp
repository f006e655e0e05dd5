/*
 * Checks which error codes IsNetworkError treats as a lost connection worth retrying, and the
 * waits ReconnectSchedule gives between reconnect attempts.
 */
#include "app/reconnect.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

// Codes for a share that is gone, unreachable or timed out must retry. Codes the share itself
// answered must not, such as access denied or an overflowed change buffer.
TEST(IsNetworkErrorTest, RetriesALostShareButNotWhatStays) {
    const struct {
        uint32_t error;
        const char* name;
        bool network;
    } cases[] = {
        {64, "ERROR_NETNAME_DELETED", true},
        {59, "ERROR_UNEXP_NET_ERR", true},
        {53, "ERROR_BAD_NETPATH", true},
        {67, "ERROR_BAD_NET_NAME", true},
        {1231, "ERROR_NETWORK_UNREACHABLE", true},
        {1232, "ERROR_HOST_UNREACHABLE", true},
        {1236, "ERROR_CONNECTION_ABORTED", true},
        {240, "ERROR_VC_DISCONNECTED", true},
        {121, "ERROR_SEM_TIMEOUT", true},
        {2250, "ERROR_NOT_CONNECTED", true},
        {0, "no error", false},
        {2, "ERROR_FILE_NOT_FOUND", false},
        {3, "ERROR_PATH_NOT_FOUND", false},
        {5, "ERROR_ACCESS_DENIED", false},
        {65, "ERROR_NETWORK_ACCESS_DENIED", false},  // the share is there and says no
        {995, "ERROR_OPERATION_ABORTED", false},
        {1022, "ERROR_NOTIFY_ENUM_DIR", false},  // an overflow, not a lost share
        {1, "ERROR_INVALID_FUNCTION", false},
    };
    // The name column is only printed when a case fails, so a failing code can be read without
    // looking it up.
    for (const auto& c : cases) EXPECT_EQ(IsNetworkError(c.error), c.network) << c.name;
}

TEST(ReconnectScheduleTest, WaitsGrowToTheCapAndStopAtTheBound) {
    // From the cases, the first wait is 500 ms and each attempt doubles it up to 8000 ms. A wait
    // never runs past 60000 ms elapsed: attempt 9 at 55000 ms gets 5000 instead of 8000. At 60000
    // ms or later NextDelay returns nullopt, meaning stop retrying.
    const ReconnectSchedule schedule{500, 8000, 60000};
    const struct {
        uint32_t attempt;
        uint64_t elapsedMs;
        std::optional<uint32_t> delayMs;
    } cases[] = {
        {0, 0, 500},
        {1, 500, 1000},
        {2, 1500, 2000},
        {4, 7500, 8000},
        {5, 15500, 8000},   // capped
        {40, 30000, 8000},  // no overflow of the doubling
        {9, 55000, 5000},   // the last wait ends at the bound
        {9, 59999, 1},
        {10, 60000, std::nullopt},
        {10, 90000, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(schedule.NextDelay(c.attempt, c.elapsedMs), c.delayMs)
            << "attempt " << c.attempt << " at " << c.elapsedMs << " ms";
    }
}

}  // namespace
}  // namespace vemora
