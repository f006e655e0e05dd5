/*
 * Picks a link's target from its URL or caption after trimming blanks, and tests without regard to
 * ASCII case for a ".htm" extension.
 */
#include "core/url_target.h"

#include "core/blank_trim.h"

namespace vemora {
namespace {

// ASCII only; bytes of UTF-8 sequences pass unchanged.
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string UrlTarget(std::string_view url, std::string_view caption) {
    const std::string_view target = TrimBlanks(url);
    return std::string(target.empty() ? TrimBlanks(caption) : target);
}

bool IsHtmTarget(std::string_view target) {
    // When the last dot, slash, backslash or colon is not a dot, the last element has no
    // extension: "a.htm\b" is false, and ".html" fails on length.
    const size_t dot = target.find_last_of(".\\/:");
    if (dot == std::string_view::npos || target[dot] != '.') return false;
    const std::string_view extension = target.substr(dot);
    constexpr std::string_view kHtm = ".HTM";
    if (extension.size() != kHtm.size()) return false;
    for (size_t i = 0; i < kHtm.size(); ++i) {
        if (Upper(extension[i]) != kHtm[i]) return false;
    }
    return true;
}

}  // namespace vemora
