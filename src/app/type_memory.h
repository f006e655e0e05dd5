// The type of each name seen during a watch, so that a deleted entry, or the old name of a
// renamed one, is shown as what it was rather than tested after it is gone. Names are kept
// in the form Windows compares them in; the oldest name seen is forgotten first once the
// bound is reached.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vemora {

enum class EntryType : unsigned char { kFile, kDirectory };

class TypeMemory {
  public:
    // About 60 bytes a name on the 32-bit program beyond the name's own bytes past 15
    // (the map's node and bucket, the order's entry): a million names take some 60 MB.
    static constexpr size_t kDefaultBound = 1'000'000;

    explicit TypeMemory(size_t bound = kDefaultBound) : bound_(bound == 0 ? 1 : bound) {}

    void Remember(std::string_view name, EntryType type);
    std::optional<EntryType> Recall(std::string_view name) const;
    size_t size() const { return types_.size(); }

  private:
    size_t bound_;
    std::unordered_map<std::string, EntryType> types_;
    std::deque<std::string_view> order_;  // the keys of types_, oldest first; nodes never move
};

}  // namespace vemora
