// The entries a scan of a new folder finds, merged with the records that report the same
// names: each created entry is shown once, whichever of the two tells of it first.
//
// The system reports the entries of a new folder only once it watches the folder (at once on
// Windows, later or never under Wine), so the folder is listed too, and its entries arrive
// from two sides in any order. Both sides are handed over on the window's thread.
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/change_action.h"

namespace vemora {

class NewEntryDedup {
  public:
    // Names the scans found that no record has reported yet, kept at most this many (oldest
    // first out): a record that comes later than that shows its row twice, never none.
    static constexpr size_t kDefaultBound = 100'000;
    explicit NewEntryDedup(size_t bound = kDefaultBound) : bound_(bound) {}

    // A scan of the folder (relative name) begins; records below it are remembered until it ends.
    void ScanStarted(std::string_view folder);
    void ScanEnded(std::string_view folder);
    // A record from the watch: false when its row is already shown (a creation the scan found).
    bool KeepRecord(ChangeAction action, std::string_view name);
    // An entry the scan found: false when a record has already reported it.
    bool KeepScanned(std::string_view name);
    // A rescan after an overflow is asked for: creations and removals recorded from here until
    // the rescans are over are kept in mind, as a rescan's findings may come after their records.
    void RescanAsked();
    void RescansOver();
    // A creation or a removal a rescan found: false when a record since the rescan was asked has
    // shown it. Else its record may still be queued behind the overflow (the walk ran ahead of
    // the window): when it comes, it is not shown again.
    bool KeepRescanned(ChangeAction action, std::string_view name);

    size_t Remembered() const {
        return reported_.size() + scanned_.size() + rescanned_.size() + recordedForRescan_.size();
    }

  private:
    bool UnderScan(const std::string& key) const;
    void Remember(std::map<std::string, bool, std::less<>>& names, std::deque<std::string>& order,
                  std::string key, bool gone) const;
    static void EraseWithBelow(std::set<std::string, std::less<>>& names, const std::string& key);

    size_t bound_;
    std::multiset<std::string, std::less<>> scanning_;  // keys of folders being listed
    std::set<std::string, std::less<>> reported_;       // created below a folder being listed
    std::set<std::string, std::less<>> scanned_;        // shown by a scan, awaiting their record
    std::deque<std::string> scannedOrder_;
    // Both by name, true when gone: found by a rescan, and recorded while one was asked for.
    std::map<std::string, bool, std::less<>> rescanned_, recordedForRescan_;
    std::deque<std::string> rescannedOrder_, recordedOrder_;
    bool rescanAsked_ = false;
};

}  // namespace vemora
