/*
 * Parses INI-style text into named sections of key=value entries and serves string and integer
 * reads and writes on them. Sections and keys are found through index maps keyed by the
 * ASCII-lowercased name, which hold positions into ordered lists, so lookups ignore case while
 * Text() keeps first-seen order and spelling. A cleared section keeps its slot: HasSection reports
 * it absent, Text() omits it, and later writes refill it in place.
 */
#include "skin/data/skin_ini.h"

#include "core/blank_trim.h"
#include "core/integer_text.h"

namespace vemora::skin {

namespace {

// Only ASCII A-Z are lowered; every other byte, non-ASCII letters included, is compared as is.
std::string Fold(std::string_view s) {
    std::string folded(s);
    for (char& c : folded) {
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    }
    return folded;
}

}  // namespace

SkinIni::SkinIni(std::string_view text) {
    if (const size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
    Section* current = nullptr;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = TrimBlanks(text.substr(pos, end - pos));
        pos = end;
        // A CR, an LF or a CR LF pair each end one line, and the pair is consumed as one break.
        if (pos < text.size() && text[pos] == '\r') ++pos;
        if (pos < text.size() && text[pos] == '\n' && (pos == end || text[pos - 1] == '\r')) ++pos;

        // Comments are recognised only at the start of a trimmed line; a ';' later in a line stays
        // in the value.
        if (line.empty() || line.front() == ';') continue;
        // A header needs brackets at both trimmed ends, so "[a] x" is treated as an ordinary line.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string_view name = TrimBlanks(line.substr(1, line.size() - 2));
            // A repeated header reuses the slot of the first one, keeping its first spelling and
            // position.
            current = &SectionFor(name);
            // Only the last occurrence of a section is seen.
            current->entries.clear();
            current->index.clear();
            continue;
        }
        // Entries that come before the first header are dropped.
        if (!current) continue;
        // The split is at the first '=', so "a=b=c" gives key "a" and value "b=c".
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;  // a key without a value matches nothing
        const std::string_view key = TrimBlanks(line.substr(0, eq));
        const std::string_view value = TrimBlanks(line.substr(eq + 1));
        const std::string folded = Fold(key);
        // A repeated key takes the later value but keeps its first spelling and position.
        if (auto it = current->index.find(folded); it != current->index.end()) {
            current->entries[it->second].value = std::string(value);
        } else {
            current->index.emplace(folded, current->entries.size());
            current->entries.push_back({std::string(key), std::string(value)});
        }
    }
}

SkinIni::Section* SkinIni::FindSection(std::string_view name) {
    auto it = sectionIndex_.find(Fold(name));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const SkinIni::Section* SkinIni::FindSection(std::string_view name) const {
    auto it = sectionIndex_.find(Fold(name));
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

SkinIni::Section& SkinIni::SectionFor(std::string_view name) {
    if (Section* section = FindSection(name)) return *section;
    sectionIndex_.emplace(Fold(name), sections_.size());
    sections_.push_back({std::string(name), {}, {}});
    return sections_.back();
}

const std::string* SkinIni::Find(std::string_view section, std::string_view key) const {
    const Section* s = FindSection(section);
    if (!s) return nullptr;
    auto it = s->index.find(Fold(key));
    return it == s->index.end() ? nullptr : &s->entries[it->second].value;
}

// A section with no entries, whether erased or never filled, counts as absent.
bool SkinIni::HasSection(std::string_view section) const {
    const Section* s = FindSection(section);
    return s && !s->entries.empty();
}

std::string SkinIni::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
    const std::string* value = Find(section, key);
    return value ? *value : std::string(fallback);
}

int32_t SkinIni::ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const {
    const std::string* value = Find(section, key);
    if (!value) return fallback;
    // The fallback also answers a stored value that ParseInteger rejects.
    return ParseInteger(*value).value_or(fallback);
}

// The slot and name stay, so a later write brings the section back at its old position.
void SkinIni::EraseSection(std::string_view section) {
    if (Section* s = FindSection(section)) {
        s->entries.clear();
        s->index.clear();
    }
}

// Creates the section when needed; a key already present in any letter case takes the new value
// and keeps its spelling and position.
void SkinIni::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    Section& s = SectionFor(section);
    const std::string folded = Fold(key);
    if (auto it = s.index.find(folded); it != s.index.end()) {
        s.entries[it->second].value = std::string(value);
    } else {
        s.index.emplace(folded, s.entries.size());
        s.entries.push_back({std::string(key), std::string(value)});
    }
}

void SkinIni::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
    WriteString(section, key, std::to_string(value));
}

// Each header and entry ends in CR LF, and a blank line follows each section.
std::string SkinIni::Text() const {
    std::string text;
    for (const Section& s : sections_) {
        if (s.entries.empty()) continue;
        text += "[" + s.name + "]\r\n";
        for (const Entry& e : s.entries) text += e.key + "=" + e.value + "\r\n";
        text += "\r\n";
    }
    return text;
}

// Splits at the first colon: "a:b:c" gives "a", "b:c" and true; with no colon the whole text comes
// first, then an empty part and false.
SplitResult SplitEntry(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {std::string(text), {}, false};
    return {std::string(text.substr(0, colon)), std::string(text.substr(colon + 1)), true};
}

}  // namespace vemora::skin
