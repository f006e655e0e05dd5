/*
 * Builds the sorted send-to menu entries from the user's send-to folder and maps menu command
 * numbers back to them. Fill enumerates the folder through the shell namespace, filters and names
 * each item, drops duplicates, looks up icons and sorts. ForCommand and SendToLabel then serve the
 * menu built from Entries().
 */
#include "shell/send_to.h"

#include <algorithm>
#include <cctype>

#include "shell/shell_ops.h"

namespace vemora::shell {
namespace {

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // The cast to unsigned char keeps tolower defined for bytes above 127. A name that is a
        // prefix of another sorts first.
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    return !LessIgnoringCase(a, b) && !LessIgnoringCase(b, a);
}

}  // namespace

bool SendToList::Fill(ShellNamespace& ns) {
    // Cleared first, so every early return leaves the list empty.
    entries_.clear();
    IdList folderAbs;
    std::shared_ptr<ShellFolder> folder;
    if (!Succeeded(ns.SpecialFolderLocation(kCsidlSendTo, folderAbs)) ||
        !Succeeded(BindIdList(ns, folderAbs, folder)) || !folder) {
        return false;
    }
    const std::string folderPath = ns.PathFromIdList(folderAbs);
    std::unique_ptr<ShellEnum> items;
    if (!Succeeded(folder->EnumObjects(0, kEnumFolders | kEnumNonFolders, items)) || !items) return false;
    std::vector<SendToEntry> found;
    for (IdList item; items->Next(item) == kOk;) {
        // A file the shell can also open as a folder (an archive) is still a file.
        std::uint32_t attributes = kAttrFolder | kAttrHidden | kAttrStream;
        if (!Succeeded(folder->GetAttributesOf(item, attributes)) || (attributes & kAttrHidden) ||
            (attributes & (kAttrFolder | kAttrStream)) == kAttrFolder) {
            continue;
        }
        SendToEntry entry;
        entry.name = DisplayNameOf(ns, folder.get(), item, 2);
        if (entry.name.empty()) continue;
        // The name as the shell parses it may be the whole path: keep the file name.
        if (const auto slash = entry.name.find_last_of('\\'); slash != std::string::npos) {
            entry.name.erase(0, slash + 1);
        }
        // Names equal ignoring case are kept once, and the first one enumerated wins.
        const bool known = std::any_of(found.begin(), found.end(), [&](const SendToEntry& e) {
            return EqualIgnoringCase(e.name, entry.name);
        });
        if (known) continue;
        IdList absolute;
        std::string path = folderPath;
        if (!path.empty() && path.back() != '\\') path += '\\';
        // Without a folder path the icon stays -1. Folder "D:\S" and entry "Mail.lnk" give the
        // path "D:\S\Mail.lnk".
        if (!folderPath.empty() && Succeeded(IdListFromPath(ns, path + entry.name, absolute))) {
            entry.icon = ns.SysIconIndex(absolute, false);
        }
        found.push_back(std::move(entry));
    }
    std::stable_sort(found.begin(), found.end(), [](const SendToEntry& a, const SendToEntry& b) {
        return LessIgnoringCase(a.name, b.name);
    });
    // The list is trimmed after sorting, so the 999 alphabetically first entries are the ones
    // kept.
    if (found.size() > kMaxEntries) found.resize(kMaxEntries);
    entries_ = std::move(found);
    return true;
}

const SendToEntry* SendToList::ForCommand(unsigned command) const {
    // Commands are 1-based: with three entries, 3 gives entries_[2], while 0 and 4 give null.
    if (command < 1 || command > entries_.size()) return nullptr;
    return &entries_[command - 1];
}

SendToList& ProcessSendToList() {
    static SendToList list;
    return list;
}

std::string SendToLabel(const std::string& name) {
    const auto dot = name.find_last_of('.');
    // A leading dot is not taken as an extension, so ".profile" stays whole, while "a.b.lnk"
    // becomes "a.b".
    if (dot == std::string::npos || dot == 0) return name;
    return name.substr(0, dot);
}

}  // namespace vemora::shell
