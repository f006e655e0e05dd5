// What happened to an entry, from the decoded change record to the row that shows it. Texts
// exist only at the edges: the action names of AddEvent's callers, and the list's texts.
#pragma once

#include <cstdint>
#include <string_view>

namespace vemora {

// The values are the system's action codes; kNone is the overflow report (and any code the
// system may add later).
enum class ChangeAction : uint8_t {
    kNone = 0,
    kAdded = 1,
    kRemoved = 2,
    kModified = 3,
    kRenamedOld = 4,
    kRenamedNew = 5,
};

ChangeAction ActionFromCode(uint32_t code);
// "ADDED", "DELETED", "MODIFIED", "RENAME...", "RENAMED"; anything else is kNone.
ChangeAction ActionFromName(std::string_view name);
const char* ActionName(ChangeAction action);  // "" for kNone

// The row's state image (-1 for none) and action text ("新建" ... "更名为", "" for kNone).
int ActionImage(ChangeAction action);
const char* ActionText(ChangeAction action);

// Whether the entry is gone from its name once the change is made.
inline bool NameIsGone(ChangeAction action) {
    return action == ChangeAction::kRemoved || action == ChangeAction::kRenamedOld;
}

}  // namespace vemora
