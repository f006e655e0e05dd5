/*
 * Checks that ParseTimeText reads back what TimeText writes for several format pairs, and that it
 * refuses malformed or impossible dates and times. Also checks that Iso8601 writes a UTC offset
 * given in minutes.
 */
#include "core/date_parse.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TEST(ParseTimeText, ReadsWhatTimeTextWrote) {
    const DateTimeFormats chinese;  // "yyyy/M/d", "H:mm:ss"
    const DateTimeFormats us{"M/d/yyyy", "h:mm:ss tt", "AM", "PM"};
    const DateTimeFormats quoted{"yyyy'年'M'月'd'日'", "HH'时'mm'分'ss'秒'", "上午", "下午"};
    const DateTimeFormats spaced{"dd MM yy", "tt hh:mm:ss", "上午", "下午"};
    // These times include a leap day, midnight, one second past noon and half past midnight, which
    // test the AM/PM choice in the 12-hour formats.
    const LocalTime times[] = {
        {2026, 12, 13, 15, 9, 26}, {2024, 2, 29, 0, 0, 0}, {2001, 1, 1, 12, 0, 1}, {2049, 7, 4, 0, 30, 0}};
    for (const DateTimeFormats* formats : {&chinese, &us, &quoted, &spaced}) {
        for (const LocalTime& t : times) {
            const std::string text = TimeText(t, *formats);
            const std::optional<LocalTime> back = ParseTimeText(text, *formats);
            ASSERT_TRUE(back) << text;
            EXPECT_EQ(TimeText(*back, *formats), text);
            // The ISO text compares every field. With "yy", the years 2001 to 2049 must come back
            // in the same century.
            EXPECT_EQ(Iso8601(*back, 0), Iso8601(t, 0)) << text;
        }
    }
}

TEST(ParseTimeText, RefusesWhatIsNoTime) {
    const DateTimeFormats formats;
    // Refused are an empty string, month 13, February 30 of 2026 and hour 24. So are missing
    // seconds, text before or after the time, a different separator and letters where digits
    // belong.
    for (const char* text : {"", "2026/13/1", "2026/2/30 1:00:00", "2026/1/1 24:00:00", "2026/1/1 1:00",
                             "2026/1/1 1:00:00 x", "x2026/1/1", "2026-1-1", "a/b/c"}) {
        EXPECT_FALSE(ParseTimeText(text, formats)) << text;
    }
}

TEST(Iso8601, OffsetSignsAndMinutes) {
    const LocalTime t{2026, 1, 2, 3, 4, 5};
    EXPECT_EQ(Iso8601(t, 480), "2026-01-02T03:04:05+08:00");
    EXPECT_EQ(Iso8601(t, 0), "2026-01-02T03:04:05+00:00");
    // Negative minutes give a minus sign: -330 is 5 hours 30 minutes behind UTC.
    EXPECT_EQ(Iso8601(t, -330), "2026-01-02T03:04:05-05:30");
    EXPECT_EQ(Iso8601(t, 345), "2026-01-02T03:04:05+05:45");
}

}  // namespace
}  // namespace vemora
