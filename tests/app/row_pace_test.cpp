/*
 * Checks that ShowRowsInterval gives ten times an update's duration, held between 200 and 1000 ms:
 * 21 ms gives 210, 19 gives 200, and the largest uint64_t gives 1000.
 */
#include "app/row_pace.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TEST(ShowRowsIntervalTest, KeepsUpdatesToATenthWithinTheBounds) {
    const struct {
        uint64_t updateMs, intervalMs;
    } cases[] = {
        {0, 200},    {1, 200},
        {19, 200},   {20, 200},
        {21, 210},   {55, 550},
        {99, 990},   {100, 1000},
        {101, 1000}, {~uint64_t{0}, 1000},  // no wrap-around for an absurd duration
    };
    for (const auto& c : cases) EXPECT_EQ(ShowRowsInterval(c.updateMs), c.intervalMs) << c.updateMs << " ms";
}

}  // namespace
}  // namespace vemora
