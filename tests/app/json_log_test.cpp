#include "app/json_log.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TEST(JsonLog, PathLineAndOwnWrites) {
    EXPECT_EQ(JsonLogPath("C:\\V\\Log\\20261213.log"), "C:\\V\\Log\\20261213.jsonl");
    EXPECT_EQ(
        JsonLogLine({0, "2026/12/13 15:09:26", "文件", "新建", "a.txt"}, {2026, 12, 13, 15, 9, 26}, 480),
        "{\"time\":\"2026-12-13T15:09:26+08:00\",\"type\":\"文件\",\"action\":\"新建\",\"path\":\"a.txt\"}"
        "\n");

    const struct {
        const char* fullPath;
        const char* dailyLog;
        bool jsonLog;
        bool own;
    } cases[] = {
        {"C:\\V\\Log\\20261213.log", "C:\\V\\Log\\20261213.log", false, true},
        {"C:\\V\\Log\\20261213.jsonl", "C:\\V\\Log\\20261213.log", true, true},
        {"C:\\V\\Log\\20261213.jsonl", "C:\\V\\Log\\20261213.log", false, false},  // someone else's file then
        {"C:\\V\\Log\\other.jsonl", "C:\\V\\Log\\20261213.log", true, false},
        {".jsonl", "", true, false},  // no daily log written yet
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsOwnLogsRecord(c.fullPath, c.dailyLog, c.jsonLog), c.own)
            << c.fullPath << " " << c.jsonLog;
    }
}

}  // namespace
}  // namespace vemora
