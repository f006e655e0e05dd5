// Names of a large watched tree in the order a walk lists them: folders of 100 files, ten
// folders to a parent, in reverse name order (a walk does not list in name order). Shared by
// the native and the Windows snapshot benchmarks, so both measure the same tree.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace vemora::bench {

inline std::vector<std::string> WalkOrderNames(size_t count) {
    std::vector<std::string> names;
    names.reserve(count);
    for (size_t folder = 0; names.size() < count; ++folder) {
        const std::string path =
            "folder-" + std::to_string(folder / 10) + "\\sub-" + std::to_string(folder % 10);
        for (int i = 0; i < 100 && names.size() < count; ++i)
            names.push_back(path + "\\file-" + std::to_string(i) + ".txt");
    }
    std::reverse(names.begin(), names.end());
    return names;
}

}  // namespace vemora::bench
