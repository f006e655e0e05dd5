/*
 * Decides whether a created or removed entry's row is shown when the watch and a folder scan or
 * rescan may both report it. Every name becomes a PathCompareKey first. KeepRecord handles watch
 * records against what scans and rescans left behind; KeepScanned and KeepRescanned handle
 * findings against what records left. The remembered sets are bounded and forget their oldest
 * names first.
 */
#include "app/new_entry_dedup.h"

#include "app/path_compare.h"

namespace vemora {
namespace {
bool Created(ChangeAction action) {
    return action == ChangeAction::kAdded || action == ChangeAction::kRenamedNew;
}
}  // namespace

void NewEntryDedup::ScanStarted(std::string_view folder) {
    scanning_.insert(PathCompareKey(folder));
}

void NewEntryDedup::ScanEnded(std::string_view folder) {
    const std::string key = PathCompareKey(folder);
    // One copy is removed from the multiset, so a folder listed twice stays under scan until both
    // scans end; with no scan left, reported_ has nothing more to guard.
    if (const auto it = scanning_.find(key); it != scanning_.end()) scanning_.erase(it);
    if (scanning_.empty()) reported_.clear();
}

bool NewEntryDedup::UnderScan(const std::string& key) const {
    // Tests each ancestor key, e.g. "a" and "a\b" for "a\b\c", never the key itself.
    for (size_t slash = key.find('\\'); slash != std::string::npos; slash = key.find('\\', slash + 1)) {
        if (scanning_.contains(std::string_view(key).substr(0, slash))) return true;
    }
    return false;
}

void NewEntryDedup::EraseWithBelow(std::set<std::string, std::less<>>& names, const std::string& key) {
    names.erase(key);
    const std::string below = key + '\\';
    // In the sorted set, names below key lie together from key plus a backslash, so the erasing
    // stops at the first name without that prefix.
    auto it = names.lower_bound(below);
    while (it != names.end() && it->starts_with(below)) it = names.erase(it);
}

bool NewEntryDedup::KeepRecord(ChangeAction action, std::string_view name) {
    const std::string key = PathCompareKey(name);
    const bool created = Created(action);
    if (rescanAsked_ && (created || NameIsGone(action))) {
        Remember(recordedForRescan_, recordedOrder_, key, NameIsGone(action));
    }
    if (const auto it = rescanned_.find(key); it != rescanned_.end() && (created || NameIsGone(action))) {
        // The rescan's note matches when both agree on gone or created; a mismatch means the name
        // changed since, so the record is shown.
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
    // A scan already showed this creation: the row is not repeated, and the name is dropped, so a
    // later creation under it shows again.
    if (scanned_.erase(key) != 0) return false;
    // Noted so that the scan's own finding of this name is dropped in KeepScanned.
    if (UnderScan(key)) reported_.insert(key);
    return true;
}

void NewEntryDedup::Remember(std::map<std::string, bool, std::less<>>& names, std::deque<std::string>& order,
                             std::string key, bool gone) const {
    // The order holds each name once, so the bound counts names; a second place would let the
    // older one's turn forget the name's newer state.
    if (!names.insert_or_assign(key, gone).second) return;
    order.push_back(std::move(key));
    while (order.size() > bound_) {
        names.erase(order.front());
        order.pop_front();
    }
}

void NewEntryDedup::RescanAsked() {
    rescanAsked_ = true;
}

void NewEntryDedup::RescansOver() {
    rescanAsked_ = false;
    recordedForRescan_.clear();
    recordedOrder_.clear();
}

bool NewEntryDedup::KeepRescanned(ChangeAction action, std::string_view name) {
    if (!Created(action) && !NameIsGone(action)) return true;
    std::string key = PathCompareKey(name);
    if (const auto it = recordedForRescan_.find(key);
        it != recordedForRescan_.end() && it->second == NameIsGone(action)) {
        recordedForRescan_.erase(it);
        return false;
    }
    Remember(rescanned_, rescannedOrder_, std::move(key), NameIsGone(action));
    return true;
}

bool NewEntryDedup::KeepScanned(std::string_view name) {
    std::string key = PathCompareKey(name);
    if (reported_.contains(key)) return false;
    // A name already waiting for its record is not shown twice.
    if (!scanned_.insert(key).second) return false;
    scannedOrder_.push_back(std::move(key));
    while (scannedOrder_.size() > bound_) {
        scanned_.erase(scannedOrder_.front());
        scannedOrder_.pop_front();
    }
    return true;
}

}  // namespace vemora
