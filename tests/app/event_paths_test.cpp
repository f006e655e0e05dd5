/*
 * Tests the path helpers for watched events and the app's own log: joining a folder and a relative
 * name, spotting records about the current log file, upper-casing UTF-16 units, defaulting an
 * extension and naming the dated log. The log-record cases expect letter case folded across
 * scripts, and forward, doubled or trailing separators treated like one backslash.
 */
#include "app/event_paths.h"

#include "app/path_compare.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TEST(JoinWatchedPath, OneBackslash) {
    EXPECT_EQ(JoinWatchedPath("C:\\data", "a.txt"), "C:\\data\\a.txt");
    // A root already ending in a backslash gets none added; an empty root still gets one.
    EXPECT_EQ(JoinWatchedPath("C:\\", "a.txt"), "C:\\a.txt");
    EXPECT_EQ(JoinWatchedPath("C:\\data", "sub\\a.txt"), "C:\\data\\sub\\a.txt");
    EXPECT_EQ(JoinWatchedPath("", "a"), "\\a");
}

TEST(IsOwnLogRecord, PathsAsWindowsComparesThem) {
    const std::string log = "C:\\app\\Log\\20260307.log";
    const struct {
        const char* fullPath;
        const char* logFile;
        bool own;
    } cases[] = {
        {"C:\\app\\Log\\20260307.log", log.c_str(), true},
        {"C:\\app\\Log\\20260307.logx", log.c_str(), true},  // the prefix rule, as the log writer sees it
        {"C:\\app\\Log\\20260306.log", log.c_str(), false},
        {"C:\\app\\Log", log.c_str(), false},               // the directory itself is shown
        {"c:\\APP\\log\\20260307.LOG", log.c_str(), true},  // letter case does not count
        {"C:/app/Log/20260307.log", log.c_str(), true},
        {"C:\\\\app\\\\Log\\/20260307.log", log.c_str(), true},
        {"C:\\app\\Log\\20260307.log\\", log.c_str(), true},
        {"C:\\app\\Log\\20260307_log", log.c_str(), false},
        {"C:\\日志\\ÄÉ\\Я.log", "c:\\日志\\äé\\я.LOG", true},
        {"C:\\app\\Log\\20260307.log", "", false},
    };
    // An empty log file name never claims a record, even for the real log path.
    for (const auto& c : cases) EXPECT_EQ(IsOwnLogRecord(c.fullPath, c.logFile), c.own) << c.fullPath;
}

TEST(PathCompareKey, UpperCaseOfCommonScripts) {
    const struct {
        char16_t lower, upper;
    } pairs[] = {{u'a', u'A'},           {u'z', u'Z'},           {u'\u00E9', u'\u00C9'},
                 {u'\u00FF', u'\u0178'}, {u'\u0101', u'\u0100'}, {u'\u017E', u'\u017D'},
                 {u'\u03C9', u'\u03A9'}, {u'\u03C2', u'\u03A3'}, {u'\u044F', u'\u042F'},
                 {u'\u0451', u'\u0401'}, {u'\uFF41', u'\uFF21'}};
    for (const auto& p : pairs) {
        // Each upper-case unit maps to itself; final sigma and U+00FF show the mapping is no fixed
        // offset.
        EXPECT_EQ(UpcaseUnit(p.lower), p.upper) << static_cast<int>(p.lower);
        EXPECT_EQ(UpcaseUnit(p.upper), p.upper) << static_cast<int>(p.upper);
    }
    // The division sign, sharp s and a CJK ideograph stay as they are.
    for (const char16_t same : {u'1', u'_', u'\u00F7', u'\u00DF', u'\u4E2D'})
        EXPECT_EQ(UpcaseUnit(same), same);
}

TEST(WithDefaultExtension, OnlyWhenTheNameHasNone) {
    const struct {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"C:\\logs\\today", "C:\\logs\\today.log"},     {"C:\\logs\\today.log", "C:\\logs\\today.log"},
        {"C:\\logs\\today.txt", "C:\\logs\\today.txt"}, {"C:\\v1.2\\today", "C:\\v1.2\\today.log"},
        {"C:\\logs\\today.", "C:\\logs\\today.log"},    {"today", "today.log"},
    };
    // Only the last component counts: a dot in a folder name does not stop the default, and a bare
    // trailing dot is replaced by the extension.
    for (const auto& c : cases) EXPECT_EQ(WithDefaultExtension(c.typed, ".log"), c.saved) << c.typed;
}

TEST(DailyLogPath, DatedFileInLogDirectory) {
    // The time of day never shows; the date becomes an eight-digit stamp under a Log folder, which
    // LogDirectory returns without a trailing backslash.
    EXPECT_EQ(DailyLogPath("C:\\app\\", {2026, 3, 7, 23, 59, 59}), "C:\\app\\Log\\20260307.log");
    EXPECT_EQ(DailyLogPath("C:\\app\\", {2026, 11, 28, 0, 0, 0}), "C:\\app\\Log\\20261128.log");
    EXPECT_EQ(LogDirectory("C:\\app\\"), "C:\\app\\Log");
}

}  // namespace
}  // namespace vemora
