/*
 * Turns one raw batch of directory-change records into ChangeRecord values. Layout gives the byte
 * offsets of the chosen form, and ReadU32 and DecodeName read little-endian fields and UTF-16
 * names. ProcessNotifications walks the chain of records by each one's next-entry offset and
 * clamps every name to its own record and to the data.
 */
#include "app/notify_records.h"

#include <algorithm>
#include <iterator>

#include "core/utf.h"

namespace vemora {
namespace {

struct Layout {
    size_t attributes;  // offset of the attributes; 0 when the form has none
    size_t nameLength;
    size_t header;  // where the name starts
};
constexpr Layout kBasic{0, 8, 12};
constexpr Layout kExtended{56, 80, 84};  // FILE_NOTIFY_EXTENDED_INFORMATION

uint32_t ReadU32(const std::byte* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

std::string DecodeName(const std::byte* p, size_t bytes) {
    // An odd trailing byte is dropped. 7 bytes give 3 units, and the bytes 0x41 0x00 give u'A'.
    std::u16string units(bytes / 2, u'\0');
    for (size_t i = 0; i < units.size(); ++i) {
        units[i] =
            static_cast<char16_t>(static_cast<unsigned>(p[2 * i]) | static_cast<unsigned>(p[2 * i + 1]) << 8);
    }
    return Utf16ToUtf8(units);
}

}  // namespace

std::vector<ChangeRecord> ProcessNotifications(const std::byte* data, size_t size, RecordFormat format) {
    std::vector<ChangeRecord> records;
    if (size == 0) {
        records.push_back({ChangeAction::kNone, {}, std::nullopt});
        return records;
    }
    const Layout layout = format == RecordFormat::kExtended ? kExtended : kBasic;
    size_t offset = 0;
    while (size - offset >= layout.header) {
        const std::byte* record = data + offset;
        const uint32_t next = ReadU32(record);
        ChangeRecord decoded{ActionFromCode(ReadU32(record + 4)), {}, std::nullopt};
        // A name never reaches into the next record or past the data.
        const size_t extent = next != 0 && next <= size - offset ? next : size - offset;
        if (extent >= layout.header) {
            // With size 100 and a basic record at 0 whose next is 40, extent is 40, so at most 28
            // name bytes are read even if the length field says more.
            const size_t nameBytes =
                std::min<size_t>(ReadU32(record + layout.nameLength), extent - layout.header);
            decoded.name = DecodeName(record + layout.header, nameBytes);
            if (layout.attributes != 0) decoded.attributes = ReadU32(record + layout.attributes);
        }
        records.push_back(std::move(decoded));
        // A zero next marks the last record. A next that reaches past the data ends the walk once
        // this record has been kept.
        if (next == 0 || next > size - offset) break;
        offset += next;
    }
    return records;
}

}  // namespace vemora
