// vemora_win_bench snapshot ENTRIES: a snapshot of ENTRIES names built as a walk lists them,
// against std::stable_sort of the same names as std::string, in the same run under Wine.
#pragma once

#include <cstddef>

namespace vemora::bench {

int SnapshotBench(size_t entries);

}  // namespace vemora::bench
