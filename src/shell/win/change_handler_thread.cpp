/*
 * Runs a watcher thread that waits on the command event together with each occupied
 * change-notification slot. Callers use Send to put a sequenced request on the mutex-guarded queue
 * and signal doAction_. The thread drains the whole queue, records the last answer with its
 * sequence number, and then signals actionProcessed_. When a notification fires, the thread posts
 * the slot index to the owner window and re-arms the watch. A watch that cannot be re-armed is
 * dropped.
 */
#include "shell/win/change_handler_thread.h"

#include <vector>

namespace vemora::shell {

TChangeHandlerThread::TChangeHandlerThread(HWND owner, UINT message, DWORD commandTimeoutMs)
    : owner_(owner),
      message_(message),
      commandTimeoutMs_(commandTimeoutMs),
      doAction_(CreateEventW(nullptr, FALSE, FALSE, nullptr)),
      actionProcessed_(CreateEventW(nullptr, FALSE, FALSE, nullptr)) {
    // The thread is only created when both events exist. Otherwise Running() is false and every
    // Send returns -1 straight away.
    if (doAction_ && actionProcessed_) thread_.reset(CreateThread(nullptr, 0, &ThreadProc, this, 0, nullptr));
}

TChangeHandlerThread::~TChangeHandlerThread() {
    if (!thread_) return;
    {
        std::lock_guard lock(mutex_);
        Request end;
        end.command = kEnd;
        // The end command goes on the queue behind any earlier commands, so they are processed
        // before the thread returns.
        queue_.push_back(std::move(end));
    }
    SetEvent(doAction_.get());
    // The thread only ever blocks in its own wait, which the command ends.
    WaitForSingleObject(thread_.get(), INFINITE);
}

DWORD WINAPI TChangeHandlerThread::ThreadProc(void* self) {
    static_cast<TChangeHandlerThread*>(self)->Run();
    return 0;
}

int TChangeHandlerThread::Process(Request& request) {
    switch (request.command) {
        case kAdd:
            for (int i = 0; i < kSlots; ++i) {
                if (slots_[i]) continue;
                slots_[i] = std::move(request.handle);
                return i;
            }
            // The caller gets -1 in this case, and AddWatch reports false.
            return -1;  // every slot taken: the request's handle closes with it
        case kRemove:
            if (request.slot < 0 || request.slot >= kSlots) return -1;
            slots_[request.slot].reset();
            return 0;
        case kRemoveAll:
            for (auto& slot : slots_) slot.reset();
            return 0;
        case kEnd:
            break;
    }
    return 0;
}

bool TChangeHandlerThread::TakeCommands() {
    if (beforeCommands) beforeCommands();
    bool end = false;
    {
        std::lock_guard lock(mutex_);
        while (!queue_.empty() && !end) {
            Request request = std::move(queue_.front());
            queue_.pop_front();
            end = request.command == kEnd;
            // answer_ ends up holding only the last request's answer. Each sender matches
            // answeredSequence_ against its own sequence number.
            answer_ = Process(request);
            answeredSequence_ = request.sequence;
        }
    }
    // The event is set once per drain, after the mutex is released.
    SetEvent(actionProcessed_.get());
    return !end;
}

void TChangeHandlerThread::Run() {
    std::vector<HANDLE> handles;
    std::vector<int> slotOf;
    for (;;) {
        // The wait list is rebuilt on every pass because commands may have filled or emptied
        // slots. Index 0 is always the command event.
        handles.assign(1, doAction_.get());
        slotOf.assign(1, -1);
        {
            std::lock_guard lock(mutex_);
            for (int i = 0; i < kSlots; ++i) {
                if (!slots_[i]) continue;
                handles.push_back(slots_[i].get());
                slotOf.push_back(i);
            }
        }
        const DWORD woke =
            WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, INFINITE);
        if (woke == WAIT_OBJECT_0) {
            if (!TakeCommands()) return;
        } else if (woke > WAIT_OBJECT_0 && woke < WAIT_OBJECT_0 + handles.size()) {
            // slotOf maps the index in the wait list back to the slot number. Posting happens
            // before re-arming, so the owner hears about this change even if the re-arm fails.
            const int slot = slotOf[woke - WAIT_OBJECT_0];
            PostMessageW(owner_, message_, static_cast<WPARAM>(slot), 0);
            if (!FindNextChangeNotification(handles[woke - WAIT_OBJECT_0])) {
                std::lock_guard lock(mutex_);
                slots_[slot].reset();
            }
        } else {
            // A watch went bad under the wait: drop the watches rather than spin.
            std::lock_guard lock(mutex_);
            for (auto& slot : slots_) slot.reset();
        }
    }
}

int TChangeHandlerThread::Send(Request request) {
    if (!thread_) return -1;
    uint64_t sequence = 0;
    {
        std::lock_guard lock(mutex_);
        sequence = request.sequence = ++lastSequence_;
        queue_.push_back(std::move(request));
    }
    SetEvent(doAction_.get());
    const DWORD start = GetTickCount();
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (answeredSequence_ == sequence) return answer_;
        }
        // Unsigned subtraction still gives the elapsed time when the tick count wraps.
        const DWORD spent = GetTickCount() - start;
        if (spent >= commandTimeoutMs_) break;
        // Any earlier command's late signal only makes this look again.
        WaitForSingleObject(actionProcessed_.get(), commandTimeoutMs_ - spent);
    }
    std::lock_guard lock(mutex_);
    // The command may have been answered between the last wait and taking the lock.
    if (answeredSequence_ == sequence) return answer_;
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        if (it->sequence == sequence) {
            queue_.erase(it);  // withdrawn: a handle it carried closes here
            break;
        }
    }
    return -1;
}

bool TChangeHandlerThread::AddWatch(const std::wstring& directory, bool subtree, DWORD filter) {
    Request request;
    request.command = kAdd;
    // The watch is opened on the caller's thread. A failure returns INVALID_HANDLE_VALUE, which
    // the traits treat as empty.
    request.handle.reset(FindFirstChangeNotificationW(directory.c_str(), subtree, filter));
    if (!request.handle) return false;
    return Send(std::move(request)) >= 0;
}

bool TChangeHandlerThread::RemoveWatch(int slot) {
    Request request;
    request.command = kRemove;
    request.slot = slot;
    return Send(std::move(request)) >= 0;
}

bool TChangeHandlerThread::RemoveAll() {
    Request request;
    request.command = kRemoveAll;
    return Send(std::move(request)) >= 0;
}

int TChangeHandlerThread::WatchCount() const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const auto& slot : slots_) count += static_cast<bool>(slot);
    return count;
}

}  // namespace vemora::shell
