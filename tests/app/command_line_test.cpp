/*
 * Checks ParseCommandLine against a table of argument lists, each giving the expected watch path,
 * minimized flag and a fragment the error text must contain. The rows show several rules. Switch
 * names match without regard to case and take a slash or a dash. The word after /watch is the path
 * even when it looks like a switch. Switches read before an error still count.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace vemora {
namespace {

TEST(ParseCommandLine, SwitchesAndErrors) {
    const struct {
        std::vector<std::string> args;
        std::optional<std::string> watchPath;
        bool minimized;
        const char* error;  // a part of it; empty for none
    } cases[] = {
        {{}, std::nullopt, false, ""},
        {{"/watch", "C:\\a b"}, "C:\\a b", false, ""},
        {{"-WATCH", "D:\\"}, "D:\\", false, ""},
        {{"/minimized"}, std::nullopt, true, ""},
        {{"/Minimized", "/watch", "C:\\x"}, "C:\\x", true, ""},
        {{"/watch"}, std::nullopt, false, "缺少"},
        {{"/watch", ""}, std::nullopt, false, "缺少"},
        {{"/watch", "a", "/watch", "b"}, "a", false, "只能"},
        {{"/w", "a"}, std::nullopt, false, "/w"},
        {{"C:\\a"}, std::nullopt, false, "C:\\a"},  // a path without its switch
        {{"/minimized", "/x"}, std::nullopt, true, "/x"},
        {{"/watch", "/minimized"}, "/minimized", false, ""},  // the word after /watch is the path
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        const std::string label = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(line.watchPath, c.watchPath) << label;
        EXPECT_EQ(line.minimized, c.minimized) << label;
        if (*c.error == '\0') {
            EXPECT_EQ(line.error, "") << label;
        } else {
            // A substring test, so a row names only a fragment, often the offending argument
            // itself.
            EXPECT_NE(line.error.find(c.error), std::string::npos) << label << ": " << line.error;
        }
    }
}

}  // namespace
}  // namespace vemora
