// What a rescan of the watched tree compares: every entry with its type, size, last-write
// time and attributes, held compactly (all names in one block) so that millions of entries
// fit beside the event list in a 32-bit process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemora {

inline constexpr uint32_t kDirectoryAttribute = 0x10;  // the system's attribute bit of a folder

struct TreeEntryInfo {
    uint32_t attributes = 0;
    uint64_t size = 0;
    uint64_t lastWrite = 0;  // FILETIME ticks
    bool Directory() const { return (attributes & kDirectoryAttribute) != 0; }
    bool operator==(const TreeEntryInfo&) const = default;
};

struct TreeChange {
    enum Kind { kCreated, kDeleted, kModified };
    Kind kind;
    std::string name;  // relative, backslash-separated
    bool directory;
    bool operator==(const TreeChange&) const = default;
};

class TreeSnapshot {
    using Overlay = std::map<std::string, std::optional<TreeEntryInfo>, std::less<>>;

  public:
    // About what a 32-bit process can hold beside a full event list.
    static constexpr size_t kDefaultMaxEntries = 2'000'000;
    explicit TreeSnapshot(size_t maxEntries = kDefaultMaxEntries) : maxEntries_(maxEntries) {}

    // While the tree is walked: entries in any order. False once the bound is passed; the
    // snapshot is then Overfull and says nothing about the tree.
    bool Add(std::string_view name, const TreeEntryInfo& info);
    // Once the walk is over: orders the entries for look-ups and comparison.
    void Seal();

    // Records that arrive later keep a sealed snapshot current. Erase and Rename take the
    // entries below a folder with it.
    void Set(std::string_view name, const TreeEntryInfo& info);
    void Erase(std::string_view name);
    void Rename(std::string_view from, std::string_view to);

    std::optional<TreeEntryInfo> Find(std::string_view name) const;
    size_t size() const { return count_; }
    bool Overfull() const { return overfull_; }
    size_t MemoryBytes() const;

    // Calls visit(name, info) for every entry in name order.
    template <typename Visit>
    void ForEach(Visit&& visit) const;

    // The entries whose names start with a prefix, in name order: the sorted block and the
    // later changes merged as they are read.
    class Cursor {
      public:
        Cursor(const TreeSnapshot& snapshot, std::string_view prefix);
        bool Done() const { return done_; }
        std::string_view Name() const { return name_; }
        const TreeEntryInfo& Info() const { return info_; }
        void Next();

      private:
        void Settle();
        const TreeSnapshot& s_;
        std::string_view prefix_;
        size_t slot_;
        Overlay::const_iterator change_;
        bool done_ = false;
        std::string_view name_;
        TreeEntryInfo info_;
    };

  private:
    struct Slot {  // 28 bytes and the name: 64-bit values as halves keep the slot unpadded
        uint32_t nameOffset, nameSize, attributes, sizeLow, sizeHigh, timeLow, timeHigh;
    };
    std::string_view NameOf(const Slot& slot) const {
        return {names_.data() + slot.nameOffset, slot.nameSize};
    }
    static TreeEntryInfo InfoOf(const Slot& slot);
    void Append(std::string_view name, const TreeEntryInfo& info);
    size_t LowerBound(std::string_view name) const;
    std::vector<std::pair<std::string, TreeEntryInfo>> Subtree(std::string_view name) const;
    void Merge();

    size_t maxEntries_;
    size_t count_ = 0;
    bool overfull_ = false;
    std::vector<Slot> slots_;  // ordered by name once sealed
    std::string names_;
    Overlay overlay_;  // changes since the last merge; nullopt: erased
};

// What changed from before to after: created, deleted, and modified (a file's size, time or
// attributes; a folder's attributes only, as its time moves with every child). A rename is
// the old name deleted and the new one created; so is a change of type. Empty when either
// snapshot is overfull.
std::vector<TreeChange> DiffSnapshots(const TreeSnapshot& before, const TreeSnapshot& after);

template <typename Visit>
void TreeSnapshot::ForEach(Visit&& visit) const {
    for (Cursor c(*this, {}); !c.Done(); c.Next()) visit(c.Name(), c.Info());
}

}  // namespace vemora
