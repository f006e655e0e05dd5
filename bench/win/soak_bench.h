// A long watch of a steady stream of changes (bench/soak.sh drives it): the window's memory,
// handles and GUI objects sampled at intervals while the list stays at its bound.
#pragma once

#include <cstddef>
#include <string>

namespace vemora::bench {

// Watches `watched` with auto-save into appDir and a list bound of maxRows, creates `ready`,
// then records until `done` appears and nothing more arrives for 5 s. Prints a sample every
// intervalSeconds: "sample: SECONDS PRIVATE_KB HANDLES GDI USER ROWS LOG_LINES".
int SoakBench(const std::wstring& watched, const std::wstring& appDir, const std::wstring& ready,
              const std::wstring& done, size_t maxRows, unsigned intervalSeconds);

}  // namespace vemora::bench
