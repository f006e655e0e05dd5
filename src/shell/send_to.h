// The send-to items the tree adds itself when the shell's menu leaves its send-to submenu
// empty: the files of the user's send-to folder, sorted, each with its small icon, and the
// command numbers below the shell's own that stand for them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "shell/shell_namespace.h"

namespace vemora::shell {

inline constexpr int kCsidlSendTo = 9;
inline constexpr char kUnableToSendTo[] = "Unable to send '%2' to '%3'\n\n%1";

struct SendToEntry {
    std::string name;  // the file name in the send-to folder
    int icon = -1;     // the small system icon; -1 when the file's path does not parse
};

class SendToList {
  public:
    // Command numbers 1 ... 999 are the tree's; the shell's start at 1000, so the list holds
    // no more than that.
    static constexpr std::size_t kMaxEntries = 999;

    // Reads the send-to folder again: its files (not folders, not hidden ones), sorted by
    // name ignoring case. Entries whose file went are dropped. False when the folder cannot
    // be read; the list is then empty.
    bool Fill(ShellNamespace& ns);
    const std::vector<SendToEntry>& Entries() const { return entries_; }
    // The entry a menu command stands for; null for numbers that are not ours.
    const SendToEntry* ForCommand(unsigned command) const;

  private:
    std::vector<SendToEntry> entries_;
};

// The process's one list, filled on first need.
SendToList& ProcessSendToList();

// A submenu the shell left to be filled: exactly one item, greyed.
inline bool IsSendToPlaceholder(int itemCount, bool firstGrayed) {
    return itemCount == 1 && firstGrayed;
}

// The text a menu item shows: the name without the extension of a shortcut or handler.
std::string SendToLabel(const std::string& name);

}  // namespace vemora::shell
