// Opens every folder of a watched tree once, in the background, so that Wine watches it.
//
// Wine's subtree watch covers a subfolder only from the moment some program opens it: the
// subfolders a user already had, and those that arrive faster than Wine adds its own watch,
// are otherwise silent. Windows needs none of this; the watch starts a walker under Wine only.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vemora {

// True when the program runs under Wine: its ntdll alone exports wine_get_version.
bool RunningUnderWine();

class SubtreeWalker {
  public:
    // onEntry, when set, runs on the walk's thread at every entry listed (tests slow it).
    explicit SubtreeWalker(std::wstring root, std::function<void()> onEntry = {});
    // Cancels the walk at its next entry and waits for it: a stop never waits for a tree.
    ~SubtreeWalker();
    SubtreeWalker(const SubtreeWalker&) = delete;
    SubtreeWalker& operator=(const SubtreeWalker&) = delete;

    // Queues the folder relative to the root (empty: the whole tree) and everything below
    // it. Any thread; a name that is not a folder is skipped when its turn comes.
    void Walk(std::wstring relative);

    size_t FoldersOpened() const { return opened_; }
    // True while a queued folder is still to be walked.
    bool Busy() const;

  private:
    void Run();

    const std::wstring root_;
    const std::function<void()> onEntry_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::wstring> queue_;
    bool walking_ = false;
    std::atomic<bool> cancelled_{false};
    std::atomic<size_t> opened_{0};
    std::thread thread_;  // last: starts once the rest exists
};

}  // namespace vemora
