/*
 * Parses the dragged "Shell IDList Array" into a parent list and its relative items, and holds the
 * key, scroll, hover and item-target rules the shell tree's drag and drop uses.
 * ParseShellIdListArray checks every offset and chain against the block before any list is built,
 * and Absolute then joins each item to the parent. DropsIntoItself compares the drop target with
 * those absolute lists. DragAutoScroll and DragAutoOpen keep their own timing state between calls,
 * so each one serves a single drag. AskItemTarget and DropOnItemTarget always call the item
 * target's enter before its over, and its over before its leave or drop.
 */
#include "shell/tree_drag_drop.h"

#include "shell/shell_ops.h"
#include "shell/shell_tree.h"

namespace vemora::shell {

namespace {

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // Little-endian read; the caller makes sure at + 3 is inside the block.
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (std::uint32_t(bytes[at + 3]) << 24);
}

// The length of the chain at offset up to and including its terminator; 0 when it runs past
// the block or holds an item too short to be one.
std::size_t ChainLength(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::size_t at = offset;
    while (at + 2 <= bytes.size()) {
        // Each item starts with its own little-endian byte count, and that count includes these
        // two bytes. For example, 05 00 x x x 00 00 steps over the 5-byte item and ends on the
        // terminator, giving a length of 7.
        const std::size_t count = bytes[at] | (bytes[at + 1] << 8);
        if (count == 0) return at + 2 - offset;
        // A count of 1 could not even cover its own size field. This also keeps the walk from
        // stalling at the same position.
        if (count < 2) return 0;
        at += count;
    }
    return 0;
}

}  // namespace

std::vector<IdList> ShellIdListArray::Absolute() const {
    std::vector<IdList> absolute;
    // Items are stored relative to the parent, so each one is joined to it to name a full place.
    for (const IdList& item : items) absolute.push_back(ConcatIdLists(parent, item));
    return absolute;
}

std::optional<ShellIdListArray> ParseShellIdListArray(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    const std::uint32_t count = ReadU32(bytes, 0);
    // Each list takes at least its terminator, so a count the block cannot hold is damage.
    if (count > (bytes.size() - 4) / 6) return std::nullopt;
    if (bytes.size() < 4 + 4 * (std::size_t(count) + 1)) return std::nullopt;  // no room for the offsets
    ShellIdListArray array;
    // The loop runs count + 1 times: index 0 is the parent and indices 1 to count are the items.
    for (std::uint32_t i = 0; i <= count; ++i) {
        const std::uint32_t offset = ReadU32(bytes, 4 + 4 * std::size_t(i));
        if (offset >= bytes.size()) return std::nullopt;
        const std::size_t length = ChainLength(bytes, offset);
        if (length == 0) return std::nullopt;
        // The span covers the chain exactly, terminator included. A single bad list refuses the
        // whole array.
        auto list = IdList::FromBytes(bytes.subspan(offset, length));
        if (!list) return std::nullopt;
        if (i == 0) {
            array.parent = std::move(*list);
        } else {
            array.items.push_back(std::move(*list));
        }
    }
    return array;
}

bool DropsIntoItself(ShellNamespace& ns, const std::vector<IdList>& dragged, const IdList& target) {
    if (target.IsNull()) return false;
    for (const IdList& item : dragged) {
        if (item.IsNull()) continue;
        const int depth = item.ItemCount();
        // A target shallower than the dragged item cannot lie inside it.
        if (target.ItemCount() < depth) continue;
        // The target's ancestor at the dragged item's depth: equal means itself or below.
        IdList ancestor = target;
        while (ancestor.ItemCount() > depth) ancestor = ancestor.Parent();
        // Equality goes through the namespace, not through byte comparison.
        if (ancestor.ItemCount() == depth && CompareIdLists(ns, ancestor, item) == 0) return true;
    }
    return false;
}

std::uint32_t EffectFromKeys(std::uint32_t keys, std::uint32_t allowed) {
    // Bits other than copy, move and link are dropped, kDropScroll among them, so they are never
    // returned.
    allowed &= kDropCopy | kDropMove | kDropLink;
    const bool ctrl = keys & kKeyControl, shift = keys & kKeyShift, alt = keys & kKeyAlt;
    std::uint32_t wanted = kDropNone;
    // For example, Ctrl alone with allowed copy and move gives copy. Ctrl alone with only move
    // allowed gives kDropNone.
    if ((ctrl && shift) || alt) {
        wanted = kDropLink;
    } else if (ctrl) {
        wanted = kDropCopy;
    } else if (shift) {
        wanted = kDropMove;
    } else {
        // With no modifier keys, the first allowed effect in the order move, copy, link is
        // returned. When none of these is allowed, the result is kDropNone.
        for (const std::uint32_t effect : {kDropMove, kDropCopy, kDropLink}) {
            if (allowed & effect) return effect;
        }
    }
    return allowed & wanted;
}

DragNext ContinueDrag(bool escapePressed, std::uint32_t keys, std::uint32_t dragButton) {
    const std::uint32_t buttons = kKeyLButton | kKeyRButton | kKeyMButton;
    // For example, a drag started with the left button cancels once the right button is also down.
    if (escapePressed || (keys & buttons & ~dragButton)) return DragNext::kCancel;
    return keys & dragButton ? DragNext::kContinue : DragNext::kDrop;
}

DragAutoScroll::Step DragAutoScroll::Next(Point at, int clientWidth, int clientHeight, std::uint64_t nowMs) {
    Step step;
    // The first step is taken at once. After that, a step waits kIntervalMs from the last step,
    // whether or not the pointer moved.
    if (scrolled_ && nowMs - last_ < kIntervalMs) return step;
    if (at.x < kHorizontalZone) {
        step.dx = -1;
    } else if (at.x >= clientWidth - kHorizontalZone) {
        // For example, with clientWidth 300 a pointer at x 280 (which is at least 300 - 26 = 274)
        // scrolls right.
        step.dx = 1;
    }
    if (at.y < kVerticalZone) {
        step.dy = -1;
    } else if (at.y >= clientHeight - kVerticalZone) {
        step.dy = 1;
    }
    // The timer only restarts when a step is actually taken, so a pointer that moves into a zone
    // scrolls straight away.
    if (step.dx || step.dy) {
        last_ = nowMs;
        scrolled_ = true;
    }
    return step;
}

// A value of 0 or less falls back to the default.
DragAutoOpen::DragAutoOpen(int hoverWidth, int hoverHeight, int hoverMs)
    : width_(hoverWidth > 0 ? hoverWidth : 2),
      height_(hoverHeight > 0 ? hoverHeight : 2),
      ms_(hoverMs > 0 ? hoverMs : 400) {}

bool DragAutoOpen::Rested(Point at, std::uint64_t nowMs) {
    const bool inside = started_ && at.x >= rest_.x - width_ / 2 && at.x < rest_.x + width_ &&
                        at.y >= rest_.y - height_ / 2 && at.y < rest_.y + height_;
    // Leaving the area, or the first call after construction or Reset, makes the current point the
    // new rest point and restarts the clock.
    if (!inside) {
        rest_ = at;
        since_ = nowMs;
        started_ = true;
        return false;
    }
    return nowMs - since_ >= static_cast<std::uint64_t>(ms_);
}

std::uint32_t AskItemTarget(ItemDropTarget& target, std::uint32_t keys, Point at, std::uint32_t allowed) {
    std::uint32_t effect = allowed;
    if (!Succeeded(target.DragEnter(keys, at, effect))) return kDropNone;
    // DragEnter may have narrowed effect, so DragOver is asked again with the full allowed set.
    effect = allowed;
    const HResult over = target.DragOver(keys, at, effect);
    // Leave is called whether over succeeded or not, so the target ends with no drag held.
    target.DragLeave();
    return Succeeded(over) ? effect & allowed : kDropNone;
}

HResult DropOnItemTarget(ItemDropTarget& target, std::uint32_t keys, Point at, std::uint32_t allowed,
                         std::uint32_t& effect) {
    effect = allowed;
    HResult hr = target.DragEnter(keys, at, effect);
    // A target whose DragEnter failed is never sent DragLeave.
    if (!Succeeded(hr)) {
        effect = kDropNone;
        return hr;
    }
    effect = allowed;
    hr = target.DragOver(keys, at, effect);
    effect &= allowed;
    if (!Succeeded(hr) || effect == kDropNone) {
        target.DragLeave();
        effect = kDropNone;
        // A refusal that returned success reports kOk, so the caller can tell "not taken" apart
        // from a failure.
        return Succeeded(hr) ? kOk : hr;
    }
    return target.Drop(keys, at, effect);
}

bool TRzCustomShellTree::AutoOpen(TreeNode& node) {
    // Nodes that are already open, that show no children, or that have no data are left alone.
    if (node.expanded || !node.hasChildren || !node.data) return false;
    // Opening on its own, the tree shows no error boxes: a folder that cannot be read simply
    // stays closed, without the button that promised children.
    Raise quiet(IgnoreErrors());
    try {
        Expand(node);
    } catch (const ShellError&) {
        // Reported as no children below.
    }
    // A read that failed or found nothing takes the expand button away, and the view is told so it
    // repaints the node.
    if (!node.expanded && node.children.empty()) {
        node.hasChildren = false;
        View().Changed(node);
    }
    return node.expanded;
}

}  // namespace vemora::shell
