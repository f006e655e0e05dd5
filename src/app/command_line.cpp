/*
 * Walks the arguments once, matching each with SwitchIs; "/watch" also takes the next argument as
 * its path. The first problem stops the walk and returns what was parsed so far, with error set.
 */
#include "app/command_line.h"

namespace vemora {
namespace {

bool SwitchIs(const std::string& arg, std::string_view name) {
    // The length must be exactly one prefix character plus the name, so "/watchx" and "/w" fail;
    // only ASCII capitals are folded, and name is compared as given.
    if (arg.size() != name.size() + 1 || (arg[0] != '/' && arg[0] != '-')) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = arg[i + 1];
        if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != name[i]) return false;
    }
    return true;
}

}  // namespace

CommandLine ParseCommandLine(std::span<const std::string> args) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (SwitchIs(arg, "watch")) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                line.error = "/watch 后面缺少要监视的目录";
            } else if (line.watchPath) {
                line.error = "只能指定一个要监视的目录";
            } else {
                line.watchPath = args[++i];
                continue;
            }
        } else if (SwitchIs(arg, "minimized")) {
            line.minimized = true;
            continue;
        } else {
            line.error = "无法识别的参数: " + arg;
        }
        // Reached only through an error branch; the arguments after the bad one are not looked at.
        return line;
    }
    return line;
}

}  // namespace vemora
