// The dynamic refresh's watcher: a thread that waits on up to 63 change notifications and
// posts a message to the tree's window when one fires. The window's thread queues commands
// (add, remove, remove all, end) and waits a bounded time for each one's own answer; a
// command still queued when the time is up is withdrawn, so it never runs late.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "win/handles.h"

namespace vemora::shell {

struct ChangeNotificationTraits {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { FindCloseChangeNotification(h); }
};
using UniqueChangeNotification = vemora::win::UniqueResource<HANDLE, ChangeNotificationTraits>;

class TChangeHandlerThread {
  public:
    static constexpr int kSlots = MAXIMUM_WAIT_OBJECTS - 1;  // the command event takes one
    static constexpr DWORD kCommandTimeoutMs = 2000;

    // Reports to owner with message (wParam: the slot that fired).
    TChangeHandlerThread(HWND owner, UINT message, DWORD commandTimeoutMs = kCommandTimeoutMs);
    // Ends the thread and waits for it: nothing it uses goes before it does.
    ~TChangeHandlerThread();
    TChangeHandlerThread(const TChangeHandlerThread&) = delete;
    TChangeHandlerThread& operator=(const TChangeHandlerThread&) = delete;

    bool Running() const { return static_cast<bool>(thread_); }
    // Watches a directory (with its subtree) for the changes in filter; false when the system
    // refuses the watch, every slot is taken or the thread does not answer in time.
    bool AddWatch(const std::wstring& directory, bool subtree, DWORD filter);
    bool RemoveWatch(int slot);
    bool RemoveAll();
    int WatchCount() const;

    // For tests: runs on the watcher thread each time it wakes for commands, before it takes
    // them. Set before the first command.
    std::function<void()> beforeCommands;

  private:
    enum Command { kAdd, kRemove, kRemoveAll, kEnd };
    struct Request {
        uint64_t sequence = 0;
        Command command = kAdd;
        UniqueChangeNotification handle;  // kAdd
        int slot = -1;                    // kRemove
    };
    static DWORD WINAPI ThreadProc(void* self);
    void Run();
    bool TakeCommands();  // false on kEnd
    int Process(Request& request);
    // The command's answer (the slot for kAdd, 0 otherwise), or -1 when it failed or was
    // withdrawn unanswered.
    int Send(Request request);

    HWND owner_;
    UINT message_;
    DWORD commandTimeoutMs_;
    vemora::win::UniqueHandle doAction_, actionProcessed_, thread_;
    mutable std::mutex mutex_;  // guards everything below
    std::deque<Request> queue_;
    uint64_t lastSequence_ = 0, answeredSequence_ = 0;
    int answer_ = -1;
    // Changed only by the watcher thread; it waits on copies of these handles.
    std::array<UniqueChangeNotification, kSlots> slots_;
};

}  // namespace vemora::shell
