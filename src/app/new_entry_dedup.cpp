#include "app/new_entry_dedup.h"

#include "app/path_compare.h"

namespace vemora {

void NewEntryDedup::ScanStarted(std::string_view folder) {
    scanning_.insert(PathCompareKey(folder));
}

void NewEntryDedup::ScanEnded(std::string_view folder) {
    const std::string key = PathCompareKey(folder);
    if (const auto it = scanning_.find(key); it != scanning_.end()) scanning_.erase(it);
    if (scanning_.empty()) reported_.clear();
}

bool NewEntryDedup::UnderScan(const std::string& key) const {
    for (size_t slash = key.find('\\'); slash != std::string::npos; slash = key.find('\\', slash + 1)) {
        if (scanning_.contains(std::string_view(key).substr(0, slash))) return true;
    }
    return false;
}

void NewEntryDedup::EraseWithBelow(std::set<std::string, std::less<>>& names, const std::string& key) {
    names.erase(key);
    const std::string below = key + '\\';
    auto it = names.lower_bound(below);
    while (it != names.end() && it->starts_with(below)) it = names.erase(it);
}

bool NewEntryDedup::KeepRecord(ChangeAction action, std::string_view name) {
    const std::string key = PathCompareKey(name);
    const bool created = action == ChangeAction::kAdded || action == ChangeAction::kRenamedNew;
    if (const auto it = rescanned_.find(key); it != rescanned_.end() && (created || NameIsGone(action))) {
        const bool told = it->second == NameIsGone(action);
        rescanned_.erase(it);  // the name has moved on either way
        if (told) return false;
    }
    if (NameIsGone(action)) {
        // Gone again: a later creation under the name is news, from either side.
        EraseWithBelow(reported_, key);
        EraseWithBelow(scanned_, key);
        return true;
    }
    if (action != ChangeAction::kAdded && action != ChangeAction::kRenamedNew) return true;
    if (scanned_.erase(key) != 0) return false;
    if (UnderScan(key)) reported_.insert(key);
    return true;
}

void NewEntryDedup::RescanFound(ChangeAction action, std::string_view name) {
    const bool created = action == ChangeAction::kAdded || action == ChangeAction::kRenamedNew;
    if (!created && !NameIsGone(action)) return;
    std::string key = PathCompareKey(name);
    rescanned_[key] = !created;
    rescannedOrder_.push_back(std::move(key));
    while (rescannedOrder_.size() > bound_) {
        rescanned_.erase(rescannedOrder_.front());
        rescannedOrder_.pop_front();
    }
}

bool NewEntryDedup::KeepScanned(std::string_view name) {
    std::string key = PathCompareKey(name);
    if (reported_.contains(key)) return false;
    if (!scanned_.insert(key).second) return false;
    scannedOrder_.push_back(std::move(key));
    while (scannedOrder_.size() > bound_) {
        scanned_.erase(scannedOrder_.front());
        scannedOrder_.pop_front();
    }
    return true;
}

}  // namespace vemora
