/*
 * Keeps a tree of TreeNode objects in step with the shell namespace below a base folder and
 * mirrors each change to a bound ShellTreeView. A fill creates one root for the base folder. A
 * folder's children are enumerated only when its node is first expanded, and siblings are ordered
 * by the containing folder's CompareIDs. A new base folder refills the tree; a new selected
 * location is walked to item by item, adding any nodes the last fill missed. A refresh merges
 * fresh enumerations into the nodes already there instead of rebuilding them. The ignoreChanges_
 * counter is raised around steps that move the selection or set the location, so they do not echo
 * back through OnChange or LocateIdList.
 */
#include "shell/shell_tree.h"

#include <algorithm>
#include <functional>

#include "shell/device_change.h"
#include "shell/id_list_array.h"
#include "shell/pidl_list.h"
#include "shell/shell_ops.h"

namespace vemora::shell {
namespace {

// Turns the view's wait cursor on for its scope and off again on every exit, including a
// ShellError thrown past it.
class WaitCursor {
  public:
    explicit WaitCursor(ShellTreeView& view) : view_(view) { view_.WaitCursor(true); }
    ~WaitCursor() { view_.WaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

  private:
    ShellTreeView& view_;
};

// Brackets a batch of node changes in BeginUpdate and EndUpdate; EndUpdate runs even when the
// batch throws.
class BulkUpdate {
  public:
    explicit BulkUpdate(ShellTreeView& view) : view_(view) { view_.BeginUpdate(); }
    ~BulkUpdate() { view_.EndUpdate(); }
    BulkUpdate(const BulkUpdate&) = delete;
    BulkUpdate& operator=(const BulkUpdate&) = delete;

  private:
    ShellTreeView& view_;
};

// True when node is ancestor itself or lies in its subtree; a null node gives false. Used to find
// pointers that deleting a subtree would leave dangling.
bool IsBelow(const TreeNode* node, const TreeNode* ancestor) {
    for (; node; node = node->parent) {
        if (node == ancestor) return true;
    }
    return false;
}

}  // namespace

TRzCustomShellTree::TRzCustomShellTree(ShellNamespace& ns) : ns_(ns), baseFolder_(ns), selectedLocation_(ns) {
    baseFolder_.onChange = [this] { BaseFolderChanged(); };
    selectedLocation_.onChange = [this] { SelectedLocationChanged(); };
}

TRzCustomShellTree::~TRzCustomShellTree() {
    // Unhooked first, so a locator change after this point cannot call into a tree that is being
    // destroyed.
    baseFolder_.onChange = nullptr;
    selectedLocation_.onChange = nullptr;
}

OwnerWindow TRzCustomShellTree::Owner() {
    // While errors are ignored no owner window is passed, so shell calls show no message boxes.
    return ignoreErrors_ > 0 ? 0 : view_->TopLevelOwner();
}

TreeNode* TRzCustomShellTree::FirstDataNode() const {
    for (const auto& root : roots_) {
        if (root->data) return root.get();
    }
    return nullptr;
}

void TRzCustomShellTree::SetOptions(TRzShellTreeOptions options) {
    // Watching starts or stops only when stoDynamicRefresh itself flips; other option changes
    // leave the watch as it is.
    const bool wasDynamic = options_ & stoDynamicRefresh;
    const TRzShellTreeOptions previous = options_;
    options_ = options;
    const bool dynamic = options_ & stoDynamicRefresh;
    if (dynamic && !wasDynamic) {
        view_->WatchDrives();
    } else if (!dynamic && wasDynamic) {
        view_->StopWatching();
    }
    if (previous != options_) view_->OptionsChanged(previous);
}

void TRzCustomShellTree::BaseFolderChanged() {
    // The old selection may lie outside the new base, so it is dropped before any refill.
    selectedLocation_.Clear();
    if (options_ & stoAutoFill) {
        quickSelect_ = true;
        FillTree();
    }
}

void TRzCustomShellTree::SelectedLocationChanged() {
    if (!roots_.empty()) LocateIdList(selectedLocation_.ItemIdList());
}

void TRzCustomShellTree::SetDeferRefresh(bool defer) {
    deferRefresh_ = defer;
    // A single refresh runs, however many were asked for while the deferral lasted.
    if (!defer && refreshDeferred_) {
        refreshDeferred_ = false;
        RefreshTree();
    }
}

void TRzCustomShellTree::FillTree() {
    // While deferred or during an in-place edit nothing is rebuilt; the request is only remembered
    // in refreshDeferred_.
    if (deferRefresh_ || editing_) {
        refreshDeferred_ = true;
        return;
    }
    WaitCursor wait(*view_);
    {
        // Raised so that clearing the selection fires no OnChange and a location change during
        // teardown does not start a walk.
        Raise raised(ignoreChanges_);
        Select(nullptr);
        DeleteAllNodes();
    }
    std::shared_ptr<ShellFolder> root;
    const HResult hr = BindIdList(ns_, baseFolder_.ItemIdList(), root);
    // A bind that fails, or that succeeds without a folder, stops the fill with the system's text
    // for the code.
    if (!Succeeded(hr) || !root) throw ShellError(ns_.ErrorText(hr), hr);
    // A null node makes PopulateNode build the single root for the base folder before enumerating
    // under it.
    PopulateNode(root, nullptr);
    if (!selectedLocation_.ItemIdList().IsNull()) {
        LocateIdList(selectedLocation_.ItemIdList());
    } else if (!roots_.empty()) {
        quickSelect_ = true;
        Select(roots_.front().get());
    }
    // A timer armed during the fill is handled now instead of after its delay.
    if (timerTag_ != kTimerNone) TimerFired();  // now, not after the wait
    if (options_ & stoDynamicRefresh) view_->WatchDrives();
}

void TRzCustomShellTree::TimerFired() {
    // The tag is cleared before acting, so a refresh that arms the timer again is not wiped out
    // afterwards.
    const TimerTag tag = timerTag_;
    timerTag_ = kTimerNone;
    view_->StopTimer();
    if (tag == kTimerRefresh) {
        RefreshTree();
    } else if (tag == kTimerSelection && selected_ && selected_->data) {
        Raise raised(ignoreChanges_);
        // The raised counter makes LocateIdList return at once, so pushing the location does not
        // walk back to the node already selected.
        selectedLocation_.SetItemIdList(selected_->data->AbsIdList());
    }
}

void TRzCustomShellTree::ChangeNotified(bool focused) {
    // RenameNode sets ignoreNextChangeNotify_ so that its own notice is swallowed; the flag is
    // also consumed when a deferral drops a notice.
    if (ignoreNextChangeNotify_ || deferRefresh_) {
        ignoreNextChangeNotify_ = false;
        return;
    }
    timerTag_ = kTimerRefresh;
    // Each notice restarts the one-shot timer, so a burst of notices produces one refresh after
    // the last of them.
    view_->StartTimer(focused ? 400 : 2000);
}

void TRzCustomShellTree::DeviceChanged(std::uint32_t event) {
    // Device events other than arrival and completed removal are ignored.
    if (event != kDeviceArrival && event != kDeviceRemoveComplete) return;
    // The first tree to hear of the change asks the shared computer folder to look at its
    // drives again; trees that hear of it during that refresh only refresh.
    if (ns_.DriveRefreshDepth() == 0) {
        IdList drives;
        std::shared_ptr<ShellFolder> computer;
        if (Succeeded(ns_.SpecialFolderLocation(kCsidlDrives, drives)) &&
            Succeeded(BindIdList(ns_, drives, computer)) && computer) {
            computer->Revalidate();
        }
    }
    // Held through the refresh, so another tree that reaches DeviceChanged meanwhile sees a depth
    // above zero and skips the revalidate.
    Raise raised(ns_.DriveRefreshDepth());
    RefreshTree();
}

void TRzCustomShellTree::PopulateNode(std::shared_ptr<ShellFolder> folder, TreeNode* node) {
    if (OnFillStart) OnFillStart();
    // Runs on every exit, including the early return and any throw. It restores the critical-error
    // state saved when restore was built and reports the fill complete, pairing with OnFillStart.
    struct Restore {
        TRzCustomShellTree& tree;
        bool previous;
        ~Restore() {
            tree.ns_.SuppressCriticalErrors(previous);
            if (tree.OnFillComplete) tree.OnFillComplete();
        }
    } restore{*this, ns_.SuppressCriticalErrors(true)};

    IdList parentAbs;
    bool builtRoot = false;
    // An existing node's children are enumerated relative to its absolute list; a node without
    // data uses a null list.
    if (node) {
        parentAbs = node->data ? node->data->AbsIdList() : IdList();
    } else {
        parentAbs = baseFolder_.ItemIdList();
        auto root = std::make_unique<TreeNode>();
        root->text = AbsoluteDisplayName(ns_, parentAbs);
        root->imageIndex = ns_.SysIconIndex(CopyIdList(parentAbs), false);
        root->selectedIndex = ns_.SysIconIndex(CopyIdList(parentAbs), true);
        root->data = std::make_unique<TRzShellTreeData>(ns_, parentAbs, folder);
        node = &InsertNode(nullptr, std::move(root));
        InsertStep(*node);
        builtRoot = true;
    }

    std::uint32_t flags = kEnumFolders;
    if (options_ & stoShowHidden) flags |= kEnumIncludeHidden;
    if (options_ & stoIncludeNonFolders) flags |= kEnumNonFolders;
    std::unique_ptr<ShellEnum> items;
    if (!folder || !Succeeded(folder->EnumObjects(Owner(), flags, items)) || !items) {
        // The expand button is kept so a later expand reaches CanExpand, which repopulates a node
        // that has the button and no children.
        SetHasChildren(*node, true);  // the user may try again
        return;
    }
    HResult last = kOk;
    for (IdList item; (last = items->Next(item)) == kOk;) {
        const HResult hr = AddChildItem(folder.get(), parentAbs, item, node);
        // An item whose attributes cannot be read aborts the fill; nodes inserted before it stay.
        if (!Succeeded(hr)) throw ShellError(ns_.ErrorText(hr), hr);
    }
    if (node->children.empty()) SetHasChildren(*node, false);
    // kFalse is the normal end and kFail ends the listing without an error; any other code is
    // thrown, and the children read so far stay.
    if (last != kFalse && last != kFail) throw ShellError(ns_.ErrorText(last), last);
    SortChildren(node);
    // Only a root built in this call is opened here; nodes filled on expand are opened by their
    // caller.
    if (builtRoot) Expand(*node);
}

HResult TRzCustomShellTree::AddChildItem(ShellFolder* folder, const IdList& parentAbs, const IdList& item,
                                         TreeNode* parentNode) {
    if (item.IsNull()) return kOk;
    // The mask names the attributes asked for, and GetAttributesOf narrows it to those that hold
    // for the item.
    std::uint32_t attributes = ns_.ShellMajorVersion() > 5 ? 0xF24B0000u : 0xF20B0000u;
    const HResult hr = folder ? folder->GetAttributesOf(item, attributes) : kFail;
    if (!Succeeded(hr)) return hr;
    const bool candidate =
        (options_ & stoVirtualFolders) || (attributes & (kAttrFileSystem | kAttrFileSysAncestor));
    // A refused item still returns kOk; callers that must know whether a node was added check
    // lastInserted_.
    if (!candidate || !FilterItem(folder, parentAbs, attributes, item)) return kOk;

    auto node = std::make_unique<TreeNode>();
    // Mode 1 is kNameInFolder, the name relative to the parent.
    node->text = DisplayNameOf(ns_, folder, item, 1);
    const bool isFolder = attributes & kAttrFolder, hasSub = attributes & kAttrHasSubfolder;
    // With non-folders shown, a folder gets a button even without kAttrHasSubfolder; otherwise it
    // needs both bits.
    node->hasChildren = (options_ & stoIncludeNonFolders) ? (isFolder || hasSub) : (isFolder && hasSub);
    // A shared item gets the share overlay even when it is also a link.
    node->overlay = (attributes & kAttrShare) ? 0 : (attributes & kAttrLink) ? 1 : -1;
    node->cut = attributes & kAttrHidden;
    if (parentNode && parentNode->data) {
        // A child's data is built from its parent's data plus the relative item. Only a parent
        // without data falls back to a concatenated absolute list and a null folder.
        node->data = std::make_unique<TRzShellTreeData>(ns_, parentNode->data.get(), item);
    } else {
        node->data = std::make_unique<TRzShellTreeData>(ns_, ConcatIdLists(parentAbs, item), nullptr);
    }
    TreeNode& inserted = InsertNode(parentNode, std::move(node));
    InsertStep(inserted);
    return kOk;
}

bool TRzCustomShellTree::FilterItem(ShellFolder* folder, const IdList& parentAbs, std::uint32_t attributes,
                                    const IdList& item) {
    return OnAddItem ? OnAddItem(folder, parentAbs, item, attributes) : true;
}

TreeNode& TRzCustomShellTree::InsertNode(TreeNode* parent, std::unique_ptr<TreeNode> node) {
    node->parent = parent;
    auto& siblings = SiblingsOf(parent);
    // Appended unsorted; callers sort the siblings once the batch is in.
    siblings.push_back(std::move(node));
    TreeNode& inserted = *siblings.back();
    view_->Inserted(inserted);
    // A parent that gains its first child gets its expand button.
    if (parent) SetHasChildren(*parent, true);
    return inserted;
}

void TRzCustomShellTree::InsertStep(TreeNode& node) {
    // Recorded so LocateIdList can tell whether AddChildItem really inserted a node under the
    // parent it expected.
    lastInserted_ = &node;
    if (OnInsertItem) OnInsertItem(node);
}

void TRzCustomShellTree::SetHasChildren(TreeNode& node, bool has) {
    if (node.hasChildren == has) return;
    node.hasChildren = has;
    view_->Changed(node);
}

void TRzCustomShellTree::SortChildren(TreeNode* node) {
    auto& children = SiblingsOf(node);
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) {
        // Pairs without data, or whose comparison fails, count as equal, and the stable sort keeps
        // them in insertion order.
        if (!a->data || !b->data) return false;
        const auto folder = a->data->ContainingFolder();
        int result = 0;
        if (!folder || !Succeeded(folder->CompareIDs(a->data->RelIdList(), b->data->RelIdList(), result))) {
            return false;
        }
        return ShortResult(result) < 0;
    });
    view_->Sorted(node);
}

TreeNode* TRzCustomShellTree::FindChildNode(TreeNode* node, const IdList& item) {
    // With no node, the first root with data is returned whatever the item.
    if (!node) return FirstDataNode();
    for (const auto& child : node->children) {
        if (!child->data) continue;
        const auto folder = child->data->ContainingFolder();
        int result = 0;
        // The first child whose relative list the containing folder reports equal to item is
        // returned.
        if (folder && Succeeded(folder->CompareIDs(child->data->RelIdList(), item, result)) &&
            ShortResult(result) == 0) {
            return child.get();
        }
    }
    return nullptr;
}

void TRzCustomShellTree::LocateIdList(const IdList& target) {
    // The walk is skipped while the tree itself is setting the location.
    if (ignoreChanges_ > 0) return;
    quickSelect_ = true;
    const IdList& base = baseFolder_.ItemIdList();
    const TRzIdListArray baseItems(base), targetItems(target);
    {
        BulkUpdate bulk(*view_);
        TreeNode* root = FirstDataNode();
        // depth indexes targetItems; the walk below the root starts at the base's own item count.
        int depth = baseItems.Count();
        // A target that does not lie below the base folder is shown as the base folder.
        bool below = true;
        if (depth > 0 && depth < targetItems.Count()) {
            // WithoutLast drops the target items past the base's depth. For a base of 2 items and
            // a target of 5, the target's first 2 items are compared with the base; equal or
            // incomparable counts as below.
            const int c = CompareIdLists(ns_, targetItems.WithoutLast(targetItems.Count() - depth), base);
            below = c == 0 || c == kIncomparable;
        }
        if (targetItems.Count() == 0 || !root) {
            if (root) Select(root);
        } else if (depth >= targetItems.Count() || !below) {
            Select(root);
            Expand(*root);
        } else {
            TreeNode* node = root;
            Expand(*node);
            TreeNode* last = nullptr;
            // For a base of 1 item and a target of 3, the items at depths 1 and 2 are looked up
            // under the root and then under its child. Only the node found at depth 1 is expanded;
            // the last one is just selected.
            while (depth < targetItems.Count()) {
                const IdList item = targetItems.SingleItem(depth);
                last = FindChildNode(node, item);
                if (!last) {
                    // Cleared so a pointer left from an earlier insert cannot be mistaken for this
                    // one.
                    lastInserted_ = nullptr;
                    const HResult hr = node->data ? AddChildItem(node->data->OwnFolder().get(),
                                                                 node->data->AbsIdList(), item, node)
                                                  : kFail;
                    // An element the candidate test or OnAddItem refuses has no node either: the
                    // place cannot be shown, so the walk ends there as on a failure.
                    if (Succeeded(hr) && lastInserted_ && lastInserted_->parent == node) {
                        last = lastInserted_;
                        // The new node was appended at the end, so its siblings are sorted again.
                        SortChildren(node);
                    } else {
                        ns_.Beep();
                        last = nullptr;
                        break;
                    }
                }
                if (depth + 1 < targetItems.Count()) Expand(*last);
                ++depth;
                node = last;
            }
            // After a break, the deepest node reached is selected.
            Select(last ? last : node);
        }
    }
    // Outside the bulk scope, so the view has finished its update before it scrolls to the
    // selection.
    if (selected_) view_->MakeVisible(*selected_);
}

bool TRzCustomShellTree::RenameNode(TreeNode& node, const std::string& text) {
    // Spaces and tabs are trimmed from both ends, and text made only of them is refused.
    const auto first = text.find_first_not_of(" \t");
    if (!node.data || first == std::string::npos) return false;
    const std::string name = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    const auto folder = node.data->ContainingFolder();
    if (!folder) return false;
    WaitCursor wait(*view_);
    // Set before the rename so that the change notice the rename causes does not start a refresh.
    ignoreNextChangeNotify_ = true;
    Raise raised(ignoreChanges_);
    IdList renamed;
    if (!Succeeded(folder->SetNameOf(Owner(), node.data->RelIdList(), name, renamed))) return false;
    // The shell may return the item's new relative list. Without one, the old list is kept and
    // only its name is read again.
    if (renamed.HasItems()) {
        // Descendants drop their caches before this node's list changes, because each child's data
        // was built on its parent's.
        std::function<void(TreeNode&)> drop = [&](TreeNode& n) {
            for (auto& child : n.children) {
                if (child->data) child->data->DropCache();
                drop(*child);
            }
        };
        drop(node);
        node.text = DisplayNameOf(ns_, folder.get(), renamed, 1);
        node.data->SetRelIdList(std::move(renamed));
        selectedLocation_.SetItemIdList(node.data->AbsIdList());
    } else {
        node.text = DisplayNameOf(ns_, folder.get(), node.data->RelIdList(), 1);
    }
    view_->Changed(node);
    // The new name may move the node among its siblings.
    if (node.parent) SortChildren(node.parent);
    return true;
}

bool TRzCustomShellTree::CanExpand(TreeNode& node) {
    if (eatExpand_) return false;
    // Only a node that was never filled and still shows its button is populated. An empty result
    // removes the button, but the expand is still allowed.
    if (node.children.empty() && node.hasChildren && node.data) {
        WaitCursor wait(*view_);
        BulkUpdate bulk(*view_);
        PopulateNode(node.data->OwnFolder(), &node);
    }
    return true;
}

void TRzCustomShellTree::Expand(TreeNode& node) {
    if (node.expanded || !CanExpand(node)) return;
    // A node left without children after populating stays collapsed.
    if (node.children.empty()) return;
    node.expanded = true;
    view_->Expanded(node);
}

void TRzCustomShellTree::Select(TreeNode* node) {
    if (selected_ == node) return;
    selected_ = node;
    // Select serves the tree's own choices and tells the view, whereas UserSelected records a
    // selection the control already shows.
    view_->ShowSelection(node);
    SelectionChanged(node);
}

void TRzCustomShellTree::UserSelected(TreeNode* node) {
    if (selected_ == node) return;
    selected_ = node;
    SelectionChanged(node);
}

void TRzCustomShellTree::SelectionChanged(TreeNode* node) {
    // OnChange stays quiet while changes are ignored, but the location is still updated.
    if (ignoreChanges_ == 0 && OnChange) OnChange(node);
    if (!node || !node->data) return;
    // No list view is linked here, so the location follows at once, not through the timer.
    Raise raised(ignoreChanges_);
    selectedLocation_.SetItemIdList(node->data->AbsIdList());
    quickSelect_ = false;
}

void TRzCustomShellTree::DeleteNode(TreeNode& node) {
    if (OnDeleteItem) {
        std::function<void(TreeNode&)> tell = [&](TreeNode& n) {
            // Children are reported before their parent, deepest first.
            for (auto& child : n.children) tell(*child);
            OnDeleteItem(n);
        };
        tell(node);
    }
    // Pointers into the doomed subtree are cleared before its nodes are freed.
    if (IsBelow(selected_, &node)) selected_ = nullptr;
    if (IsBelow(lastInserted_, &node)) lastInserted_ = nullptr;
    // The view is told while the node still exists, so it can remove its own item.
    view_->Deleting(node);
    TreeNode* parent = node.parent;
    auto& siblings = SiblingsOf(parent);
    // The node must be among its parent's children (or among the roots); erasing it frees the
    // whole subtree.
    siblings.erase(std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &node; }));
    // A parent that loses its last child collapses and loses its expand button.
    if (parent && parent->children.empty()) {
        parent->expanded = false;
        SetHasChildren(*parent, false);
    }
}

void TRzCustomShellTree::DeleteAllNodes() {
    Raise raised(ignoreChanges_);
    BulkUpdate bulk(*view_);
    while (!roots_.empty()) DeleteNode(*roots_.back());
}

void TRzCustomShellTree::RefreshTree() {
    if (deferRefresh_ || editing_) {
        refreshDeferred_ = true;
        return;
    }
    // A tree that has never been filled is filled from scratch instead.
    if (roots_.empty()) {
        FillTree();
        return;
    }
    WaitCursor wait(*view_);
    if (OnFillStart) OnFillStart();
    TreeNode* keep = nullptr;
    {
        Raise raised(ignoreChanges_);
        // The selection is saved and cleared under the counter so the merge can delete nodes
        // without firing OnChange. Merge moves keep up to a surviving ancestor when its node goes.
        keep = selected_;
        Select(nullptr);
        BulkUpdate bulk(*view_);
        if (TreeNode* first = roots_.front().get()) Merge(*first, keep);
    }
    if (keep) {
        quickSelect_ = true;
        // Reselected after the counter drops, so OnChange and the location follow the restored
        // node.
        Select(keep);
    }
    if (OnFillComplete) OnFillComplete();
}

void TRzCustomShellTree::Merge(TreeNode& node, TreeNode*& keep) {
    if (!node.data) return;
    const auto folder = node.data->OwnFolder();
    if (!folder) return;
    // A node with a button but no children was never filled, and its children are read when it is
    // expanded.
    if (node.hasChildren && node.children.empty()) return;  // never expanded: filled when it is

    // old indexes the current children by relative list, sorted by the folder's CompareIDs.
    // Duplicates are kept so every child has its own entry.
    TRzPidlList old;
    old.SetCompareFolder(folder);
    old.SetDuplicates(TRzDuplicates::dupAccept);
    old.SetCapacity(static_cast<int>(node.children.size()));
    for (const auto& child : node.children) {
        if (child->data) old.AddEntry(child->data->RelIdList(), child.get());
    }
    old.SetSorted(true);

    TRzPidlList fresh;
    std::uint32_t flags = kEnumFolders;
    if (options_ & stoShowHidden) flags |= kEnumIncludeHidden;
    if (options_ & stoIncludeNonFolders) flags |= kEnumNonFolders;
    std::unique_ptr<ShellEnum> items;
    {
        const bool previous = ns_.SuppressCriticalErrors(true);
        // Owner 0 and suppressed critical errors keep a refresh from showing any error box.
        if (Succeeded(folder->EnumObjects(0, flags, items)) && items) {
            for (IdList item; items->Next(item) == kOk;) fresh.Add(std::move(item));
        }
        ns_.SuppressCriticalErrors(previous);
    }

    // Matched pairs leave both lists; marked first and removed at once, so the pass stays
    // n log n on a folder of thousands.
    std::vector<bool> oldTaken(old.Count()), freshTaken(fresh.Count());
    for (int i = fresh.Count() - 1; i >= 0; --i) {
        // IndexOfFree skips entries already taken, so equal items pair one to one. With old A, B,
        // C and fresh B, C, D, the pairs B and C leave A to delete and D to add.
        const int at = old.IndexOfFree(fresh.EntryIdList(i), oldTaken);
        if (at >= 0) oldTaken[at] = freshTaken[i] = true;
    }
    old.DeleteTaken(oldTaken);
    fresh.DeleteTaken(freshTaken);
    for (int i = old.Count() - 1; i >= 0; --i) {
        auto* gone = static_cast<TreeNode*>(old.EntryNode(i));
        // When the kept selection lies in a removed subtree, it moves to that subtree's parent.
        if (IsBelow(keep, gone)) keep = gone->parent;
        DeleteNode(*gone);
    }
    const IdList parentAbs = node.data->AbsIdList();
    // Counted after the deletions, so the sort runs only when some fresh item was actually added.
    const std::size_t before = node.children.size();
    for (int i = 0; i < fresh.Count(); ++i)
        AddChildItem(folder.get(), parentAbs, fresh.EntryIdList(i), &node);
    if (node.children.size() != before) SortChildren(&node);

    // Every child, new ones included, is merged in turn; a node that was never filled returns at
    // once.
    for (std::size_t i = 0; i < node.children.size(); ++i) Merge(*node.children[i], keep);
}

int TRzCustomShellTree::AbsoluteIndex(const TreeNode& node) const {
    int index = 0;
    // Counts nodes in pre-order until the target is found. The root is 0 and its first child is 1;
    // the root's second child comes after the first child's whole subtree. The result is -1 when
    // the node is absent.
    std::function<bool(const std::vector<std::unique_ptr<TreeNode>>&)> walk = [&](const auto& nodes) {
        for (const auto& n : nodes) {
            if (n.get() == &node) return true;
            ++index;
            if (walk(n->children)) return true;
        }
        return false;
    };
    return walk(roots_) ? index : -1;
}

int TRzCustomShellTree::ImageIndexOf(TreeNode& node, bool selected) {
    int& index = selected ? node.selectedIndex : node.imageIndex;
    // 0 means the index has not been looked up yet, and the result is stored in the node.
    // SysIconIndex also returns 0 when the icon is unknown, so such nodes ask again on every call.
    if (index == 0 && node.data) index = ns_.SysIconIndex(node.data->AbsIdList(), selected);
    return index;
}

}  // namespace vemora::shell
