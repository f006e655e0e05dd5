/*
 * Builds paths from plain string work on the watched folder and the program's directory, with path
 * comparison left to PathCompareKey.
 */
#include "app/event_paths.h"

#include "app/path_compare.h"
#include "core/date_format.h"

namespace vemora {

std::string JoinWatchedPath(std::string_view watchedPath, std::string_view name) {
    std::string full(watchedPath);
    if (full.empty() || full.back() != '\\') full += '\\';
    full += name;
    return full;
}

bool IsOwnLogRecord(std::string_view fullPath, std::string_view logFileName) {
    // A prefix test on the compare keys, so a path that merely extends the log's file name counts
    // as the log too.
    return !logFileName.empty() && PathCompareKey(fullPath).starts_with(PathCompareKey(logFileName));
}

std::string LogDirectory(std::string_view appDir) {
    return std::string(appDir) + "Log";
}

std::string DailyLogPath(std::string_view appDir, const LocalTime& now) {
    return LogDirectory(appDir) + "\\" + FormatDateTime("yyyyMMdd", now) + ".log";
}

std::string WithDefaultExtension(std::string_view path, std::string_view extension) {
    const size_t part = path.find_last_of("\\/");
    const size_t dot = path.find_last_of('.');
    // An extension needs a dot after the last separator and at least one character after it: "a."
    // has none and ends as "a" plus the extension, and so does "dir.d\a", whose dot lies before
    // the separator.
    const bool hasExtension = dot != std::string_view::npos &&
                              (part == std::string_view::npos || dot > part) && dot + 1 < path.size();
    std::string result(path);
    if (!hasExtension) {
        if (!result.empty() && result.back() == '.') result.pop_back();  // Windows drops a trailing dot
        result += extension;
    }
    return result;
}

}  // namespace vemora
