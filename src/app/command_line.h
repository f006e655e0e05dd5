// The program's command line: "/watch PATH" starts a watch at launch, "/minimized" starts
// in the tray. Switches may start with "/" or "-" and ignore letter case.
#pragma once

#include <optional>
#include <span>
#include <string>

namespace vemora {

inline constexpr char kCommandLineUsage[] =
    "用法: Vemora.exe [/watch 目录] [/minimized]\n\n"
    "/watch 目录\t启动后立即监视该目录(按当前选中的监视选项);\n"
    "\t\t程序已在运行时,由运行中的程序开始监视该目录\n"
    "/minimized\t启动时只显示托盘图标,不显示窗口";

struct CommandLine {
    std::optional<std::string> watchPath;
    bool minimized = false;
    std::string error;  // what was wrong, for the message above the usage; empty when all is well
};

// args: the arguments after the program's name, UTF-8.
CommandLine ParseCommandLine(std::span<const std::string> args);

}  // namespace vemora
