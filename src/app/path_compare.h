// Paths compared as Windows compares names: ordinal and without regard to letter case, "/"
// and "\" alike, repeated and trailing separators ignored. Short (8.3) names are turned into
// their long form where the file system is at hand (the window, at Start), not here.
#pragma once

#include <string>
#include <string_view>

namespace vemora {

// The form of a path that compares equal exactly when Windows takes two paths for the same:
// one backslash between parts, none at the end, letters in upper case.
std::string PathCompareKey(std::string_view path);

// The upper case Windows compares a name's character in, for the letters of the common
// scripts (Latin, Greek, Cyrillic, full-width Latin); other units are their own.
char16_t UpcaseUnit(char16_t unit);

}  // namespace vemora
