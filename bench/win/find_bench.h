#pragma once

#include <cstddef>

namespace vemora::bench {

// The quick filter and export over rows of a list, each beside its plain reference.
int FindBench(size_t rows);

}  // namespace vemora::bench
