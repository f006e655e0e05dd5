#include "app/name_mask.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TEST(WildcardMatch, StarsQuestionMarksAndCase) {
    const struct {
        const char* pattern;
        const char* text;
        bool matches;
    } cases[] = {
        {"*.tmp", "a.tmp", true},
        {"*.tmp", "a.TMP", true},  // letter case is ignored
        {"*.TMP", "a.tmp", true},
        {"*.tmp", "a.tmpx", false},
        {"*.tmp", ".tmp", true},  // a star takes nothing too
        {"~$*.docx", "~$报告.docx", true},
        {"~$*.docx", "报告.docx", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a?c", "a报c", true},  // "?" is one character, not one byte
        {"a??c", "a报c", false},
        {"*a*b*c", "xaybzc", true},
        {"*a*b*c", "xaybz", false},
        {"*ab", "aab", true},  // the star gives back what the rest needs
        {"**", "", true},
        {"", "", true},
        {"", "a", false},
        {"*", "sub\\a.txt", true},  // a star crosses folders
        {"报告*", "报告.txt", true},
        {"Ä*", "ä", false},  // only ASCII letters fold
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WildcardMatch(c.pattern, c.text), c.matches) << c.pattern << " / " << c.text;
    }
}

TEST(NameMask, SeveralPatternsAgainstRelativeNameAndLastComponent) {
    const struct {
        const char* mask;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.tmp;~$*", "a.tmp", true},
        {"*.tmp;~$*", "~$a.docx", true},
        {"*.tmp;~$*", "a.docx", false},
        {" *.tmp ; *.bak ", "a.bak", true},  // blanks around patterns go
        {"*.tmp;;", "a.tmp", true},          // empty patterns are no patterns
        {";;", "a.tmp", false},
        {"", "a.tmp", false},
        {"a.tmp", "sub\\a.tmp", true},         // the last component
        {"sub\\*", "sub\\deep\\a.txt", true},  // the relative name
        {"sub\\*", "other\\a.txt", false},
        {"SUB\\A.TXT", "sub\\a.txt", true},
        {"sub", "sub\\a.txt", false},  // a folder's name is no prefix mask
        {"nomatch", "a.tmp", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameMask(c.mask).Matches(c.name), c.matches) << c.mask << " / " << c.name;
    }
    EXPECT_TRUE(NameMask(";; ").empty());
}

TEST(NameFilter, IncludeThenExclude) {
    const struct {
        const char* include;
        const char* exclude;
        const char* name;
        bool keeps;
    } cases[] = {
        {"", "", "a.txt", true},  // no masks: everything
        {"", "*.tmp", "a.tmp", false},
        {"", "*.tmp", "a.txt", true},
        {"*.docx", "", "a.docx", true},
        {"*.docx", "", "a.txt", false},
        {"*.docx", "~$*", "~$a.docx", false},  // an exclude wins
        {"nothing-matches-this", "", "a.txt", false},
        {"*.docx", "*", "", true},  // the lost-changes record always stays
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameFilter(c.include, c.exclude).Keeps(c.name), c.keeps)
            << c.include << " / " << c.exclude << " / " << c.name;
    }
}

}  // namespace
}  // namespace vemora
