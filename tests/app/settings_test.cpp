#include "app/settings.h"
#include "core/integer_text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace vemora {
namespace {

TEST(ReadBoolSetting, IntegerRule) {
    const struct {
        std::optional<std::string_view> stored;
        bool defaultValue;
        bool expected;
    } cases[] = {
        {std::nullopt, true, true}, {std::nullopt, false, false},  // missing: the default
        {"1", false, true},         {"2", false, true},
        {"-1", false, true},        {"$1", false, true},
        {"0x1", false, true},       {"0X1f", false, true},
        {"01", false, true},        {" 1", false, true},  // leading blanks are skipped
        {"0", true, false},         {"$0", true, false},
        {"0x0", true, false},       {"abc", true, true},
        {"abc", false, false},  // not an integer: the default
        {"", true, true},           {"", false, false},
        {"1 ", false, false},       {"1x", false, false},
        {"$", false, false},        {"0x", true, true},
        {"$g", false, false},       {"99999999999", false, false},
        {"true", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadBoolSetting(c.stored, c.defaultValue), c.expected)
            << (c.stored ? std::string(*c.stored) : "<missing>") << " default " << c.defaultValue;
    }
}

TEST(ParseInteger, RangeAndSign) {
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483648", INT32_MIN},
        {"$FFFFFFFF", -1},
        {"$100000000", std::nullopt},
        {"0x7fffffff", 2147483647},
        {"+7", 7},
        {"-$10", -16},
        {"--1", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
}

// The table maps each check box's Tag to its place in Vemora.ini (the stored names themselves
// are checked against a real file by the Windows tests): one place per box, found by its number.
TEST(Settings, EachNumberHasItsOwnPlaceInTheFile) {
    std::set<std::pair<std::string, std::string>> places;
    for (const Setting& setting : kSettings) {
        EXPECT_EQ(FindSetting(setting.number), &setting) << setting.number;
        EXPECT_TRUE(places.emplace(setting.section, setting.key).second)
            << setting.section << "." << setting.key << " is used twice";
    }
    for (int missing : {-1, 10, 16, 100}) EXPECT_EQ(FindSetting(missing), nullptr) << missing;
}

TEST(Settings, ThePathIsReadFirstThenTheBoxesByNumber) {
    // Setting the path's text runs its change handler, which the boxes' values must not precede.
    ASSERT_TRUE(kSettings[0].isText);
    int previous = -1;
    for (const Setting& setting : kSettings) {
        EXPECT_GT(setting.number, previous);
        EXPECT_EQ(setting.isText, &setting == &kSettings[0]) << setting.number << ": only the path is text";
        previous = setting.number;
    }
}

}  // namespace
}  // namespace vemora
