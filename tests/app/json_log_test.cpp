/*
 * Checks that the JSON log takes the daily log's name with .jsonl, and that a line's time comes
 * from the date fields and a 480-minute offset.
 */
#include "app/json_log.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TEST(JsonLog, PathAndLine) {
    EXPECT_EQ(JsonLogPath("C:\\V\\Log\\20261213.log"), "C:\\V\\Log\\20261213.jsonl");
    EXPECT_EQ(
        JsonLogLine({0, "2026/12/13 15:09:26", "文件", "新建", "a.txt"}, {2026, 12, 13, 15, 9, 26}, 480),
        "{\"time\":\"2026-12-13T15:09:26+08:00\",\"type\":\"文件\",\"action\":\"新建\",\"path\":\"a.txt\"}"
        "\n");
}

}  // namespace
}  // namespace vemora
