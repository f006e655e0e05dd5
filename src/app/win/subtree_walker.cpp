#include "app/win/subtree_walker.h"

#include <windows.h>

#include <exception>

#include "app/win/tree_walk.h"

namespace vemora {

bool RunningUnderWine() {
    static const bool wine = [] {
        const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
        return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
    }();
    return wine;
}

SubtreeWalker::SubtreeWalker(std::wstring root, std::function<void()> onEntry)
    : root_(std::move(root)), onEntry_(std::move(onEntry)), thread_(&SubtreeWalker::Run, this) {}

SubtreeWalker::~SubtreeWalker() {
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SubtreeWalker::Walk(std::wstring relative) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(relative));
    }
    wake_.notify_one();
}

bool SubtreeWalker::Busy() const {
    std::lock_guard lock(mutex_);
    return walking_ || !queue_.empty();
}

void SubtreeWalker::Run() {
    for (;;) {
        std::wstring folder;
        {
            std::unique_lock lock(mutex_);
            walking_ = false;
            wake_.wait(lock, [&] { return cancelled_ || !queue_.empty(); });
            if (cancelled_) return;
            folder = std::move(queue_.front());
            queue_.pop_front();
            walking_ = true;
        }
        // Nothing is reported: the walk only has to open the folders. It is a help to Wine's
        // watch, not a part of it, so running out of memory costs this folder only.
        try {
            WalkVisitor visit;
            if (onEntry_) visit = [&](const WalkEntry&) { onEntry_(); };
            opened_ += WalkTree(root_, folder, cancelled_, visit);
        } catch (const std::exception&) {
        }
    }
}

}  // namespace vemora
