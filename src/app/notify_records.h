// Decoding of one batch of directory-change records as the system writes them:
// { u32 next-entry offset, u32 action, u32 name length in bytes, UTF-16LE name }...
// or, in the extended form, with the entry's times, sizes, attributes and ids before the
// name length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/change_action.h"

namespace vemora {

// Action codes of the change records.
enum : uint32_t {
    kActionAdded = 1,
    kActionRemoved = 2,
    kActionModified = 3,
    kActionRenamedOld = 4,
    kActionRenamedNew = 5,
};

struct ChangeRecord {
    ChangeAction action = ChangeAction::kNone;
    std::string name;  // relative name, UTF-8 (exact, see core/utf.h)
    // The entry's attributes as the system reported them with the change (extended records,
    // or a scan): the type of an entry that is gone comes from here.
    std::optional<uint32_t> attributes;
};

enum class RecordFormat { kBasic, kExtended };

inline constexpr uint32_t kAttributeDirectory = 0x10;  // FILE_ATTRIBUTE_DIRECTORY

// Walks a completed batch. An empty batch is the system's report that changes were lost
// (the buffer overflowed); it decodes as one record with no action and an empty name, the
// row the list shows for it. Records that run past the end of the data end the walk.
std::vector<ChangeRecord> ProcessNotifications(const std::byte* data, size_t size,
                                               RecordFormat format = RecordFormat::kBasic);

}  // namespace vemora
