// Include and exclude masks: which changes are worth a row and a log line. A mask holds
// wildcard patterns separated by ";" ("*" any run of characters, "?" one character),
// matched without regard to ASCII letter case against the name relative to the watched
// folder and against its last component, so "*.tmp" catches "sub\a.tmp" and
// "sub\*" catches everything below "sub".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vemora {

bool WildcardMatch(std::string_view pattern, std::string_view text);

class NameMask {
  public:
    NameMask() = default;
    explicit NameMask(std::string_view patterns);

    bool empty() const { return patterns_.empty(); }
    bool Matches(std::string_view relativeName) const;

  private:
    std::vector<std::string> patterns_;
};

class NameFilter {
  public:
    NameFilter() = default;
    NameFilter(std::string_view include, std::string_view exclude) : include_(include), exclude_(exclude) {}

    // An empty include keeps everything; an exclude wins over an include. A record without a
    // name (the system lost changes) is always kept: hiding it would hide the gap.
    bool Keeps(std::string_view relativeName) const;

  private:
    NameMask include_, exclude_;
};

}  // namespace vemora
