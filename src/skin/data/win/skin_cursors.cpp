/*
 * Maps cursor identifiers to cursors, each with an ownership flag; owned cursors are destroyed
 * with DestroyCursor when replaced, removed or when the table goes, shared ones never.
 */
#include "skin/data/win/skin_cursors.h"

namespace vemora::skin {

SkinCursors::~SkinCursors() {
    for (const auto& [id, entry] : cursors_) Release(entry);
}

void SkinCursors::Release(const Entry& entry) {
    if (entry.owned && entry.cursor) DestroyCursor(entry.cursor);
}

void SkinCursors::Put(int id, HCURSOR cursor, bool owned) {
    if (Find(id) == cursor) cursors_.erase(id);  // the same cursor again: only its ownership changes
    // Releases the previous entry, so an owned cursor replaced by a different one is destroyed
    // first.
    Remove(id);
    cursors_[id] = {cursor, owned};
}

void SkinCursors::Remove(int id) {
    const auto it = cursors_.find(id);
    if (it == cursors_.end()) return;
    Release(it->second);
    cursors_.erase(it);
}

HCURSOR SkinCursors::Find(int id) const {
    const auto it = cursors_.find(id);
    return it == cursors_.end() ? nullptr : it->second.cursor;
}

}  // namespace vemora::skin
