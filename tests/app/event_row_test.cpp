/*
 * Checks that BuildNotifyFilter gives each event box its own bit and no boxes zero; all boxes give
 * 0x17F, the seven low bits plus 0x100, with 0x80 unused.
 */
#include <gtest/gtest.h>

#include "app/watch_options.h"

namespace vemora {
namespace {

TEST(BuildNotifyFilter, EachBoxAddsItsBit) {
    std::array<bool, kEventBoxCount> checked{};
    EXPECT_EQ(BuildNotifyFilter(checked), 0u);
    const uint32_t expectedBits[] = {0x1, 0x2, 0x4, 0x8, 0x10, 0x20, 0x40, 0x100};
    for (int i = 0; i < kEventBoxCount; ++i) {
        checked.fill(false);
        checked[i] = true;
        EXPECT_EQ(BuildNotifyFilter(checked), expectedBits[i]) << kEventBoxes[i].name;
    }
    checked.fill(true);
    EXPECT_EQ(BuildNotifyFilter(checked), 0x17Fu);
}

}  // namespace
}  // namespace vemora
