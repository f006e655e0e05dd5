// vemora_win_bench navigate ROWS [ROUNDS]: moving through the event list of ROWS rows by keyboard and
// mouse, against a bare owner-data list view of the same shape, in the same run.
#pragma once

#include <cstddef>

namespace vemora::bench {

int NavigateBench(size_t rows, int rounds = 3);

}  // namespace vemora::bench
