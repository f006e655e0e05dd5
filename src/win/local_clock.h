/*
 * Reads the local wall-clock time into the program's LocalTime, and asks the system time zone how
 * far a given LocalTime is from UTC, with daylight saving taken into account. LocalTime is
 * converted to and from SYSTEMTIME field by field.
 */
#pragma once

#include <windows.h>

#include "core/local_time.h"

namespace vemora::win {

inline LocalTime LocalNow() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    // Milliseconds and the day of the week are dropped.
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

// The offset from UTC that the system's time zone gives a local time, daylight saving included.
inline int UtcOffsetMinutes(const LocalTime& t) {
    // The day of the week and milliseconds stay 0; the conversions below go by the date fields.
    const SYSTEMTIME local{static_cast<WORD>(t.year),
                           static_cast<WORD>(t.month),
                           0,
                           static_cast<WORD>(t.day),
                           static_cast<WORD>(t.hour),
                           static_cast<WORD>(t.minute),
                           static_cast<WORD>(t.second),
                           0};
    SYSTEMTIME utc{};
    FILETIME localFile{}, utcFile{};
    if (!TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) ||
        !SystemTimeToFileTime(&local, &localFile) || !SystemTimeToFileTime(&utc, &utcFile)) {
        TIME_ZONE_INFORMATION zone{};
        GetTimeZoneInformation(&zone);
        // If any conversion fails, the zone's current bias is used. Bias is UTC minus local, hence
        // the negation, and the daylight-saving part is left out.
        return -static_cast<int>(zone.Bias);
    }
    const auto ticks = [](const FILETIME& f) {
        return static_cast<long long>((static_cast<unsigned long long>(f.dwHighDateTime) << 32) |
                                      f.dwLowDateTime);
    };
    // FILETIME counts 100 ns ticks, which makes 600,000,000 ticks a minute. For example, local
    // time eight hours ahead of UTC differs by 288,000,000,000 ticks, and dividing gives 480.
    return static_cast<int>((ticks(localFile) - ticks(utcFile)) / 600'000'000LL);
}

}  // namespace vemora::win
