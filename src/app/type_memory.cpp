#include "app/type_memory.h"

#include "app/path_compare.h"

namespace vemora {

void TypeMemory::Remember(std::string_view name, EntryType type) {
    const auto [it, added] = types_.try_emplace(PathCompareKey(name), type);
    if (!added) {
        it->second = type;
        return;
    }
    order_.push_back(it->first);
    if (order_.size() > bound_) {
        types_.erase(std::string(order_.front()));
        order_.pop_front();
    }
}

std::optional<EntryType> TypeMemory::Recall(std::string_view name) const {
    const auto it = types_.find(PathCompareKey(name));
    if (it == types_.end()) return std::nullopt;
    return it->second;
}

}  // namespace vemora
