// Building a snapshot of a watched tree as a walk lists it (folder by folder, not in name
// order), against std::stable_sort of the same names as std::string, the plain way to hold
// them. Counters: bytes per entry of each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tree_snapshot.h"

namespace vemora {
namespace {

// Folders of 100 files, ten folders to a parent: "d12\\d3\\file-0042.txt"-like names.
std::vector<std::string> WalkOrderNames(size_t count) {
    std::vector<std::string> names;
    names.reserve(count);
    for (size_t folder = 0; names.size() < count; ++folder) {
        const std::string path =
            "folder-" + std::to_string(folder / 10) + "\\sub-" + std::to_string(folder % 10);
        for (int i = 0; i < 100 && names.size() < count; ++i)
            names.push_back(path + "\\file-" + std::to_string(i) + ".txt");
    }
    std::reverse(names.begin(), names.end());  // a walk does not list in name order
    return names;
}

void BM_SnapshotBuild(benchmark::State& state) {
    const std::vector<std::string> names = WalkOrderNames(static_cast<size_t>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        TreeSnapshot snapshot;
        for (const std::string& name : names) snapshot.Add(name, {0x20, 1234, 5678});
        snapshot.Seal();
        bytes = snapshot.MemoryBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes_per_entry"] = static_cast<double>(bytes) / names.size();
}
BENCHMARK(BM_SnapshotBuild)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_StableSortStrings(benchmark::State& state) {
    const std::vector<std::string> names = WalkOrderNames(static_cast<size_t>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::string> copy = names;
        std::stable_sort(copy.begin(), copy.end());
        bytes = copy.capacity() * sizeof(std::string);
        for (const std::string& name : copy) bytes += name.size() > 15 ? name.capacity() + 1 : 0;
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["bytes_per_entry"] = static_cast<double>(bytes) / names.size();
}
BENCHMARK(BM_StableSortStrings)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vemora
