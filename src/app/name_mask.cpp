/*
 * Matches relative names against ";"-separated wildcard lists. NameMask splits and trims the list
 * once, WildcardMatch compares one pattern with one name, and NameFilter joins an include mask and
 * an exclude mask. Case is folded for ASCII only, and "?" steps over a whole UTF-8 character, not
 * a byte.
 */
#include "app/name_mask.h"

namespace vemora {
namespace {

char Fold(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The bytes of the UTF-8 character starting at text[i]: "?" stands for a character, not a byte.
size_t CharacterLength(std::string_view text, size_t i) {
    size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

std::string_view LastComponent(std::string_view name) {
    const size_t slash = name.find_last_of("\\/");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

}  // namespace

// Greedy with one backtrack point, the last star: linear for the usual patterns and never
// worse than pattern × text.
bool WildcardMatch(std::string_view pattern, std::string_view text) {
    size_t p = 0, t = 0;
    size_t starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            // Remembers where the star's match begins; the star first matches nothing, and each
            // later mismatch retries with it taking one more character.
            starP = ++p;
            starT = t;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            t += CharacterLength(text, t);
        } else if (p < pattern.size() && Fold(pattern[p]) == Fold(text[t])) {
            ++p;
            ++t;
        } else if (starP != std::string_view::npos) {
            p = starP;
            // E.g. "*b" against "ab": "b" fails on "a", so the star takes "a", and "b" then
            // matches at t=1.
            starT += CharacterLength(text, starT);
            t = starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

NameMask::NameMask(std::string_view patterns) {
    while (!patterns.empty()) {
        const size_t end = patterns.find(';');
        const std::string_view one = Trimmed(patterns.substr(0, end));
        // Entries that are empty or blank, as from ";;", add no pattern, so such a mask stays
        // empty.
        if (!one.empty()) patterns_.emplace_back(one);
        if (end == std::string_view::npos) break;
        patterns.remove_prefix(end + 1);
    }
}

bool NameMask::Matches(std::string_view relativeName) const {
    const std::string_view last = LastComponent(relativeName);
    for (const std::string& pattern : patterns_) {
        if (WildcardMatch(pattern, relativeName) || WildcardMatch(pattern, last)) return true;
    }
    return false;
}

bool NameFilter::Keeps(std::string_view relativeName) const {
    if (relativeName.empty()) return true;
    if (!include_.empty() && !include_.Matches(relativeName)) return false;
    return !exclude_.Matches(relativeName);
}

}  // namespace vemora
