/*
 * Keeps a tree's entries as a sorted block of fixed-size slots whose names share one string, plus
 * an ordered overlay of later changes in which nullopt marks an erased name. Add collects entries,
 * and Seal sorts them. After that, Set, Erase and Rename write only to the overlay until Merge
 * folds it into a new block. Cursor reads both in name order, and Find, Subtree, ForEach and
 * DiffSnapshots all go through that merged view.
 */
#include "app/tree_snapshot.h"

#include <algorithm>
#include <utility>

namespace vemora {
namespace {
// Changes wait beside the sorted block until merging them pays: each merge copies it all.
constexpr size_t kMergeAtLeast = 4096;

bool StartsWith(std::string_view name, std::string_view prefix) {
    return name.substr(0, prefix.size()) == prefix;
}

bool Modified(const TreeEntryInfo& before, const TreeEntryInfo& after) {
    if (before.attributes != after.attributes) return true;
    return !after.Directory() && (before.size != after.size || before.lastWrite != after.lastWrite);
}
}  // namespace

TreeEntryInfo TreeSnapshot::InfoOf(const Slot& slot) {
    return {slot.attributes, (uint64_t{slot.sizeHigh} << 32) | slot.sizeLow,
            (uint64_t{slot.timeHigh} << 32) | slot.timeLow};
}

void TreeSnapshot::Append(std::string_view name, const TreeEntryInfo& info) {
    // The name's offset is where it starts in names_ before the append. Size and time are split
    // into 32-bit halves, which InfoOf joins again.
    slots_.push_back({static_cast<uint32_t>(names_.size()), static_cast<uint32_t>(name.size()),
                      info.attributes, static_cast<uint32_t>(info.size),
                      static_cast<uint32_t>(info.size >> 32), static_cast<uint32_t>(info.lastWrite),
                      static_cast<uint32_t>(info.lastWrite >> 32)});
    names_.append(name);
}

bool TreeSnapshot::Add(std::string_view name, const TreeEntryInfo& info) {
    // Once overfull_ is set it stays set, so every later Add refuses. Until Seal recounts, count_
    // includes names added twice.
    if (overfull_ || count_ >= maxEntries_) {
        overfull_ = true;
        return false;
    }
    Append(name, info);
    ++count_;
    return true;
}

void TreeSnapshot::Seal() {
    // The sort is stable, so equal names keep the order they were added in. unique over the
    // reversed range then keeps the last of each run at the end. For example, adding x, y, x'
    // gives the sorted [x, x', y] and keeps [x', y].
    std::stable_sort(slots_.begin(), slots_.end(),
                     [&](const Slot& a, const Slot& b) { return NameOf(a) < NameOf(b); });
    // A name listed twice (the walk met it in two states) counts once, as last seen.
    const auto last = std::unique(slots_.rbegin(), slots_.rend(),
                                  [&](const Slot& a, const Slot& b) { return NameOf(a) == NameOf(b); });
    slots_.erase(slots_.begin(), last.base());
    slots_.shrink_to_fit();
    names_.shrink_to_fit();
    count_ = slots_.size();
}

size_t TreeSnapshot::LowerBound(std::string_view name) const {
    return std::lower_bound(slots_.begin(), slots_.end(), name,
                            [&](const Slot& slot, std::string_view n) { return NameOf(slot) < n; }) -
           slots_.begin();
}

std::optional<TreeEntryInfo> TreeSnapshot::Find(std::string_view name) const {
    // The overlay is newer than the block, so it is asked first. An erased name there gives
    // nullopt without looking at the slots.
    if (const auto change = overlay_.find(name); change != overlay_.end()) return change->second;
    const size_t i = LowerBound(name);
    if (i < slots_.size() && NameOf(slots_[i]) == name) return InfoOf(slots_[i]);
    return std::nullopt;
}

void TreeSnapshot::Set(std::string_view name, const TreeEntryInfo& info) {
    if (overfull_) return;
    const bool known = Find(name).has_value();
    if (!known && count_ >= maxEntries_) {
        overfull_ = true;
        return;
    }
    overlay_.insert_or_assign(std::string(name), info);
    if (!known) ++count_;
    // A merge waits until the overlay exceeds 4096 plus an eighth of the block. With 800,000 slots
    // that happens at 104,097 changes.
    if (overlay_.size() > kMergeAtLeast + slots_.size() / 8) Merge();
}

std::vector<std::pair<std::string, TreeEntryInfo>> TreeSnapshot::Subtree(std::string_view name) const {
    std::vector<std::pair<std::string, TreeEntryInfo>> entries;
    if (const auto self = Find(name)) entries.emplace_back(name, *self);
    // The trailing backslash keeps longer sibling names out. Below "a" lies "a\x" but not "ab".
    const std::string below = std::string(name) + '\\';
    for (Cursor c(*this, below); !c.Done(); c.Next()) entries.emplace_back(c.Name(), c.Info());
    return entries;
}

void TreeSnapshot::Erase(std::string_view name) {
    if (overfull_) return;
    for (auto& [gone, info] : Subtree(name)) {
        overlay_.insert_or_assign(std::move(gone), std::nullopt);
        --count_;
    }
    if (overlay_.size() > kMergeAtLeast + slots_.size() / 8) Merge();
}

void TreeSnapshot::Rename(std::string_view from, std::string_view to) {
    if (overfull_ || from == to) return;
    // The subtree is copied before Erase hides it. Each name keeps its suffix after from, so
    // renaming "a" to "b" moves "a\x" to "b\x".
    const auto moved = Subtree(from);
    Erase(from);
    for (const auto& [name, info] : moved) Set(std::string(to) + name.substr(from.size()), info);
}

void TreeSnapshot::Merge() {
    std::vector<Slot> slots;
    std::string names;
    slots.reserve(count_);
    std::swap(slots, slots_);
    std::swap(names, names_);
    Overlay overlay = std::exchange(overlay_, {});
    // The cursor reads the old block through a snapshot that holds it.
    TreeSnapshot old(maxEntries_);
    old.slots_ = std::move(slots);
    old.names_ = std::move(names);
    old.overlay_ = std::move(overlay);
    // Append fills this snapshot's emptied members while the cursor reads the old ones, so the new
    // block comes out sorted and without the erased names.
    for (Cursor c(old, {}); !c.Done(); c.Next()) Append(c.Name(), c.Info());
    count_ = slots_.size();
}

size_t TreeSnapshot::MemoryBytes() const {
    // Estimates one map node as four pointers plus the key and the value. A key longer than 15
    // bytes is also counted as holding its own buffer of its capacity plus a terminator.
    constexpr size_t kMapNode =
        4 * sizeof(void*) + sizeof(std::string) + sizeof(std::optional<TreeEntryInfo>);
    size_t bytes = slots_.capacity() * sizeof(Slot) + names_.capacity();
    for (const auto& [name, info] : overlay_)
        bytes += kMapNode + (name.size() > 15 ? name.capacity() + 1 : 0);
    return bytes;
}

// Names with the prefix sort at or after the prefix and lie together, so both positions start at
// the prefix's lower bound.
TreeSnapshot::Cursor::Cursor(const TreeSnapshot& snapshot, std::string_view prefix)
    : s_(snapshot),
      prefix_(prefix),
      slot_(snapshot.LowerBound(prefix)),
      change_(snapshot.overlay_.lower_bound(prefix)) {
    Settle();
}

void TreeSnapshot::Cursor::Next() {
    if (done_) return;
    // When the change under change_ has the current name, the entry came from the overlay. A slot
    // of the same name was replaced by it and is skipped too.
    if (change_ != s_.overlay_.end() && std::string_view(change_->first) == name_) {
        if (slot_ < s_.slots_.size() && s_.NameOf(s_.slots_[slot_]) == name_) ++slot_;  // replaced
        ++change_;
    } else {
        ++slot_;
    }
    Settle();
}

// Moves to the next live entry at or after the current position: a change replaces the slot
// of the same name, and an erased name is skipped in both.
void TreeSnapshot::Cursor::Settle() {
    for (;;) {
        const bool slotLeft = slot_ < s_.slots_.size() && StartsWith(s_.NameOf(s_.slots_[slot_]), prefix_);
        const bool changeLeft = change_ != s_.overlay_.end() && StartsWith(change_->first, prefix_);
        if (!slotLeft && !changeLeft) {
            done_ = true;
            return;
        }
        const std::string_view slotName = slotLeft ? s_.NameOf(s_.slots_[slot_]) : std::string_view{};
        // On equal names the overlay wins through the <=. An erased change steps past itself and
        // past the slot it hides.
        if (changeLeft && (!slotLeft || std::string_view(change_->first) <= slotName)) {
            if (change_->second) {
                name_ = change_->first;
                info_ = *change_->second;
                return;
            }
            if (slotLeft && slotName == change_->first) ++slot_;
            ++change_;
            continue;
        }
        name_ = slotName;
        info_ = InfoOf(s_.slots_[slot_]);
        return;
    }
}

std::vector<TreeChange> DiffSnapshots(const TreeSnapshot& before, const TreeSnapshot& after) {
    std::vector<TreeChange> changes;
    if (before.Overfull() || after.Overfull()) return changes;
    // Both cursors walk in name order, so names only in before are deleted and names only in after
    // are created. With before {a, b} and after {b, c}, a is deleted, b is compared and c is
    // created.
    TreeSnapshot::Cursor b(before, {}), a(after, {});
    const auto add = [&](TreeChange::Kind kind, std::string_view name, const TreeEntryInfo& info) {
        changes.push_back({kind, std::string(name), info.Directory()});
    };
    while (!b.Done() || !a.Done()) {
        if (a.Done() || (!b.Done() && b.Name() < a.Name())) {
            add(TreeChange::kDeleted, b.Name(), b.Info());
            b.Next();
        } else if (b.Done() || a.Name() < b.Name()) {
            add(TreeChange::kCreated, a.Name(), a.Info());
            a.Next();
        } else {
            if (a.Info().Directory() != b.Info().Directory()) {
                add(TreeChange::kDeleted, b.Name(), b.Info());
                add(TreeChange::kCreated, a.Name(), a.Info());
            } else if (Modified(b.Info(), a.Info())) {
                add(TreeChange::kModified, a.Name(), a.Info());
            }
            a.Next();
            b.Next();
        }
    }
    return changes;
}

}  // namespace vemora
