// The shell tree's drag and drop rules, apart from OLE: which drops are refused, the effect
// the keys ask for, when the tree scrolls and opens a folder under a resting pointer, and the
// order of calls every item drop target gets.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "shell/id_list.h"
#include "shell/shell_namespace.h"

namespace vemora::shell {

// The "Shell IDList Array" a dragged data object carries: a count, count + 1 offsets (the
// parent first), then the lists. Outside data: offsets that leave the block or lists that run
// past it refuse the whole array.
struct ShellIdListArray {
    IdList parent;
    std::vector<IdList> items;  // relative to parent
    std::vector<IdList> Absolute() const;
};
std::optional<ShellIdListArray> ParseShellIdListArray(std::span<const std::uint8_t> bytes);

// Drop effects and key-state bits, as the system has them.
inline constexpr std::uint32_t kDropNone = 0, kDropCopy = 1, kDropMove = 2, kDropLink = 4,
                               kDropScroll = 0x80000000u;
inline constexpr std::uint32_t kKeyLButton = 0x1, kKeyRButton = 0x2, kKeyShift = 0x4, kKeyControl = 0x8,
                               kKeyMButton = 0x10, kKeyAlt = 0x20;

// True when target is one of the dragged places or lies below one of them: a folder never
// goes into itself.
bool DropsIntoItself(ShellNamespace& ns, const std::vector<IdList>& dragged, const IdList& target);

// The one effect a drop with these keys makes, within allowed: Ctrl+Shift or Alt link, Ctrl
// copy, Shift move; no key: move, else copy, else link. kDropNone when the keys ask for an
// effect that is not allowed.
std::uint32_t EffectFromKeys(std::uint32_t keys, std::uint32_t allowed);

// What the system's drag loop does next: Escape or the other mouse button cancels, letting
// go of the button that started the drag drops.
enum class DragNext { kContinue, kDrop, kCancel };
DragNext ContinueDrag(bool escapePressed, std::uint32_t keys, std::uint32_t dragButton);

struct Point {
    int x = 0, y = 0;
};

// Scrolls the tree while a drag rests near an edge: at most one step every 100 ms, within
// 26 pixels of the left or right edge, 20 of the top or bottom.
class DragAutoScroll {
  public:
    static constexpr int kIntervalMs = 100, kHorizontalZone = 26, kVerticalZone = 20;
    struct Step {
        int dx = 0, dy = 0;  // -1, 0 or 1 lines or columns
    };
    Step Next(Point at, int clientWidth, int clientHeight, std::uint64_t nowMs);

  private:
    std::uint64_t last_ = 0;
    bool scrolled_ = false;
};

// Opens a folder the pointer rests on: true once the pointer has stayed within the hover
// rectangle around its resting point for the hover time. Zero hover values take the
// defaults (2 x 2 pixels, 400 ms).
class DragAutoOpen {
  public:
    DragAutoOpen(int hoverWidth, int hoverHeight, int hoverMs);
    bool Rested(Point at, std::uint64_t nowMs);
    void Reset() { started_ = false; }

  private:
    int width_, height_, ms_;
    Point rest_;
    std::uint64_t since_ = 0;
    bool started_ = false;
};

// An item's own drop target, as the shell gives it.
class ItemDropTarget {
  public:
    virtual ~ItemDropTarget() = default;
    virtual HResult DragEnter(std::uint32_t keys, Point at, std::uint32_t& effect) = 0;
    virtual HResult DragOver(std::uint32_t keys, Point at, std::uint32_t& effect) = 0;
    virtual HResult DragLeave() = 0;
    virtual HResult Drop(std::uint32_t keys, Point at, std::uint32_t& effect) = 0;
};

// What a drop with these keys would do on the target: enter, over and leave, so the target
// never keeps a drag it was told about. The effect is limited to allowed.
std::uint32_t AskItemTarget(ItemDropTarget& target, std::uint32_t keys, Point at, std::uint32_t allowed);

// Drops on the target: enter and over, then drop when the target takes it, or leave when it
// does not. kOk with effect kDropNone when the target refused.
HResult DropOnItemTarget(ItemDropTarget& target, std::uint32_t keys, Point at, std::uint32_t allowed,
                         std::uint32_t& effect);

}  // namespace vemora::shell
