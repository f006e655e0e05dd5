// The id-list array a dragged data object carries: damaged blocks are refused, never over-read.
#include <cstddef>
#include <cstdint>
#include <span>

#include "shell/tree_drag_drop.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vemora::shell;
    const auto array = ParseShellIdListArray(std::span<const std::uint8_t>(data, size));
    if (array) {
        for (const IdList& list : array->Absolute()) (void)list.ItemCount();
    }
    return 0;
}
