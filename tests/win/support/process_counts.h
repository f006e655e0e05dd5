// Private bytes and kernel handles of this process, for the soak benchmark and for tests that
// expect a count to stay where it was. Wine answers GetProcessMemoryInfo's PrivateUsage and
// GetProcessHandleCount with 0, so there the address space and the handle table are walked.
#pragma once

#include <windows.h>

#include <cstddef>

namespace vemora::test {

// What the system reports, or the walk when it reports nothing.
size_t PrivateBytes();
DWORD KernelHandles();

// The walks alone: committed private pages of the address space, and every handle value the
// table answers for (handle values are multiples of 4 from 4 up, reused lowest first).
size_t ProbePrivateBytes();
DWORD ProbeKernelHandles();

}  // namespace vemora::test
