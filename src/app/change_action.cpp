/*
 * Maps change actions between the system's numeric codes, their names and the list's texts through
 * one table indexed by the enum's value, so the table's row order must follow ChangeAction's
 * values.
 */
#include "app/change_action.h"

#include <iterator>

namespace vemora {
namespace {

struct ActionEntry {
    std::string_view name;
    const char* text;
};

// By action code; the image of a row is its action's code less one.
constexpr ActionEntry kActions[] = {
    {"", ""},
    {"ADDED", "新建"},
    {"DELETED", "删除"},
    {"MODIFIED", "修改"},
    {"RENAME...", "更名"},
    {"RENAMED", "更名为"},
};

}  // namespace

ChangeAction ActionFromCode(uint32_t code) {
    // Any code past the last row, 6 or above, reads as kNone.
    return code < std::size(kActions) ? static_cast<ChangeAction>(code) : ChangeAction::kNone;
}

ChangeAction ActionFromName(std::string_view name) {
    // Row 0 is skipped, so an empty or unknown name falls through to kNone.
    for (uint32_t code = 1; code < std::size(kActions); ++code) {
        if (kActions[code].name == name) return static_cast<ChangeAction>(code);
    }
    return ChangeAction::kNone;
}

const char* ActionName(ChangeAction action) {
    // data() is usable as a C string only because each name comes from a string literal.
    return kActions[static_cast<size_t>(action)].name.data();
}

int ActionImage(ChangeAction action) {
    return static_cast<int>(action) - 1;  // kNone: -1, no image
}

const char* ActionText(ChangeAction action) {
    return kActions[static_cast<size_t>(action)].text;
}

}  // namespace vemora
