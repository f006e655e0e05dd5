// The type of each name seen during a watch, so that a deleted entry, or the old name of a
// renamed one, is shown as what it was rather than tested after it is gone. Names are kept
// in the form Windows compares them in; the oldest name seen is forgotten first once the
// bound is reached, and a name that is gone is forgotten at once.
#pragma once

#include <cstddef>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vemora {

enum class EntryType : unsigned char { kFile, kDirectory };

class TypeMemory {
  public:
    // About 75 bytes a name on the 32-bit program beyond the name's own bytes past 15
    // (the order's node, the map's node and bucket): a million names take some 75 MB.
    static constexpr size_t kDefaultBound = 1'000'000;

    explicit TypeMemory(size_t bound = kDefaultBound) : bound_(bound == 0 ? 1 : bound) {}

    void Remember(std::string_view name, EntryType type);
    // A name deleted or renamed away needs no type until it is made again, which types it
    // anew: forgetting it keeps a watch over short-lived files from filling the memory.
    void Forget(std::string_view name);
    std::optional<EntryType> Recall(std::string_view name) const;
    size_t size() const { return types_.size(); }

  private:
    struct Entry {
        EntryType type;
        std::list<std::string>::iterator at;  // its key in order_
    };
    size_t bound_;
    std::list<std::string> order_;                       // the keys, oldest first; nodes never move
    std::unordered_map<std::string_view, Entry> types_;  // keyed by views of order_'s strings
};

}  // namespace vemora
