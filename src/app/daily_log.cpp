#include "app/daily_log.h"

#include "app/event_line.h"
#include "app/event_paths.h"

namespace vemora {

void DailyLog::Add(const EventRow& row, const LocalTime& time) {
    fileName_ = DailyLogPath(appDir_, time);
    pending_.Add(fileName_, FormatEventLine(row) + "\r\n");
}

std::string DailyLog::Directory() const {
    return LogDirectory(appDir_);
}

}  // namespace vemora
