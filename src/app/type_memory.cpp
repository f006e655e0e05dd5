/*
 * Maps the compare keys of names to their types. A list holds the keys in first-seen order, and
 * the map's keys are views into those list strings.
 */
#include "app/type_memory.h"

#include "app/path_compare.h"

namespace vemora {

void TypeMemory::Remember(std::string_view name, EntryType type) {
    std::string key = PathCompareKey(name);
    if (const auto it = types_.find(key); it != types_.end()) {
        it->second.type = type;
        return;
    }
    order_.push_back(std::move(key));
    types_.emplace(order_.back(), Entry{type, std::prev(order_.end())});
    // A name remembered again keeps its first place in order_, so the bound drops names in the
    // order they were first seen, not last seen.
    if (types_.size() > bound_) {
        types_.erase(order_.front());
        order_.pop_front();
    }
}

void TypeMemory::Forget(std::string_view name) {
    const auto it = types_.find(PathCompareKey(name));
    if (it == types_.end()) return;
    const auto at = it->second.at;
    types_.erase(it);  // before the string its key views
    order_.erase(at);
}

std::optional<EntryType> TypeMemory::Recall(std::string_view name) const {
    const auto it = types_.find(PathCompareKey(name));
    if (it == types_.end()) return std::nullopt;
    return it->second.type;
}

}  // namespace vemora
