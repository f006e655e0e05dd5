/*
 * Finds this process's committed private bytes and its kernel handle count. PrivateBytes and
 * KernelHandles ask the system first and walk the address space or the handle table only when the
 * call fails or answers 0. The Probe functions are the walks on their own.
 */
#include "support/process_counts.h"

#include <psapi.h>

#include <cstdint>

namespace vemora::test {

size_t ProbePrivateBytes() {
    size_t total = 0;
    MEMORY_BASIC_INFORMATION info{};
    // VirtualQuery fails past the last region it can describe, and that ends the walk.
    for (uintptr_t address = 0;
         VirtualQuery(reinterpret_cast<const void*>(address), &info, sizeof info) == sizeof info;) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE) total += info.RegionSize;
        const uintptr_t next = reinterpret_cast<uintptr_t>(info.BaseAddress) + info.RegionSize;
        // Base plus size wraps to a lower value past the top of the address space, and that would
        // restart the walk from the bottom.
        if (next <= address) break;  // the top of the address space
        address = next;
    }
    return total;
}

DWORD ProbeKernelHandles() {
    // The table fills from the bottom, so a long run of free values means the end of it.
    constexpr DWORD kFreeRunAtTheEnd = 4096;
    DWORD count = 0, freeRun = 0;
    // Stops at the first run of 4096 free values in a row, or at 2^24 if no such run comes first.
    // Handles that lie beyond such a run are not counted.
    for (uintptr_t value = 4; freeRun < kFreeRunAtTheEnd && value < (uintptr_t{1} << 24); value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
            ++count;
            freeRun = 0;
        } else {
            ++freeRun;
        }
    }
    return count;
}

size_t PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    // A PrivateUsage of 0 counts as no answer, like a failed call.
    if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                             sizeof counters) &&
        counters.PrivateUsage != 0) {
        return counters.PrivateUsage;
    }
    return ProbePrivateBytes();
}

DWORD KernelHandles() {
    DWORD count = 0;
    if (GetProcessHandleCount(GetCurrentProcess(), &count) && count != 0) return count;
    return ProbeKernelHandles();
}

}  // namespace vemora::test
