/*
 * Binds the shell tree model to a Win32 tree-view control. As the model's view, each callback
 * mirrors a model change into the control: every item keeps its TreeNode pointer in lParam, and
 * the node keeps the item handle in viewItem. Notifications come back through OnNotify and
 * TreeNotify, and window messages through SubclassMessage and TreeMessage; both wrappers turn a
 * ShellError into a warning. The syncing_ counter is raised around every change the model drives,
 * so expand, collapse and selection notifications caused by the tree itself are not reported back
 * as user actions. WM_DESTROY unbinds the view and deletes all nodes, so nodes never outlive the
 * window.
 */
#include "shell/win/rz_shell_tree.h"

#include <windowsx.h>

#include <cstdlib>
#include <unordered_map>

#include "shell/drive_watch.h"
#include "shell/new_folder.h"
#include "shell/shell_keys.h"
#include "shell/shell_ops.h"
#include "shell/wheel_scroll.h"
#include "shell/win/device_change_handler.h"
#include "shell/win/windows_namespace.h"
#include "win/gdi.h"
#include "win/system_library.h"
#include "win/text.h"
#include "win/theme_api.h"

namespace vemora::shell {
namespace {

// Counts rather than flags, so nested model-driven changes keep syncing_ above zero until the
// outermost one ends.
class Syncing {
  public:
    explicit Syncing(int& counter) : counter_(counter) { ++counter_; }
    ~Syncing() { --counter_; }
    Syncing(const Syncing&) = delete;
    Syncing& operator=(const Syncing&) = delete;

  private:
    int& counter_;
};

// Sort callback for TreeView_SortChildrenCB. a and b are item lParams (TreeNode pointers) and
// positions is the map built in Sorted, so items follow model order: model indices 4 and 1 give 3,
// putting a after b. at() throws for a node missing from the map.
int CALLBACK ComparePositions(LPARAM a, LPARAM b, LPARAM positions) {
    const auto& at = *reinterpret_cast<const std::unordered_map<LPARAM, int>*>(positions);
    return at.at(a) - at.at(b);
}

// Deleting one tree item also removes its descendants from the control, so every descendant's
// handle must be cleared too; otherwise Changed or MakeVisible would later use stale handles.
void ForgetItems(TreeNode& node) {
    node.viewItem = nullptr;
    for (auto& child : node.children) ForgetItems(*child);
}

}  // namespace

// The callback captures this, so the destructor must unregister the ticket before the object goes
// away.
TRzShellTree::TRzShellTree(ShellNamespace& ns) : TRzCustomShellTree(ns) {
    deviceTicket_ = TRzDeviceChangeHandler::Instance().Register(
        [this](std::uint32_t event, std::uintptr_t) { DeviceChanged(event); });
}

TRzShellTree::~TRzShellTree() {
    // Unregistered first, so no device event can reach an object that is being torn down.
    TRzDeviceChangeHandler::Instance().Unregister(deviceTicket_);
    // The window goes first, while the logic it reports to is still whole.
    if (hwnd() && IsWindow(hwnd())) DestroyWindow(hwnd());
}

bool TRzShellTree::Create(HWND parent, int x, int y, int w, int h) {
    const DWORD style =
        WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS | TVS_EDITLABELS;
    if (!CreateControl(WC_TREEVIEWW, "", style, 0, x, y, w, h, parent)) return false;
    TreeView_SetIndent(hwnd(), 19);
    // Every item asks for its icon through I_IMAGECALLBACK, so this list is only indexed when
    // TVN_GETDISPINFO fills in an image.
    TreeView_SetImageList(hwnd(), SystemImageList(true), TVSIL_NORMAL);
    // From here on the model reports to this control. The window must already exist, because each
    // callback returns early without hwnd().
    BindView(this);
    ApplyBackground();
    // The previous value is passed with the drop bit flipped, so OptionsChanged always sees that
    // bit as changed and acts on its current state.
    OptionsChanged(static_cast<std::uint16_t>(Options() ^ stoOleDrop));  // registers for drops when on
    // Nodes do not outlive a window, so a new window of an auto-filling tree fills itself
    // once the caller has finished setting it up.
    if ((Options() & stoAutoFill) && Items().empty()) PostMessageW(hwnd(), kAutoFillMessage, 0, 0);
    return true;
}

// Null for a null handle or when the control cannot read the item.
TreeNode* TRzShellTree::NodeOf(HTREEITEM item) const {
    if (!item) return nullptr;
    TVITEMW info{TVIF_PARAM};
    info.hItem = item;
    if (!TreeView_GetItem(hwnd(), &info)) return nullptr;
    return reinterpret_cast<TreeNode*>(info.lParam);
}

void TRzShellTree::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
}

void TRzShellTree::SetShowRoot(bool show) {
    LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE);
    // Only the lines-at-root bit changes; every other style bit is kept.
    style = show ? (style | TVS_LINESATROOT) : (style & ~TVS_LINESATROOT);
    SetWindowLongPtrW(hwnd(), GWL_STYLE, style);
}

// Decides whether WM_NCPAINT paints over the border. A hidden frame or fsNone leaves the system's
// border alone.
bool TRzShellTree::DrawsOwnFrame() const {
    if (!frame_.visible || frame_.style == TFrameStyle::fsNone) return false;
    // With the XP preference a themed system draws its own themed border.
    return !(frame_.framing == TFramingPreference::fpXPThemes && vemora::win::ThemesActive());
}

// The look is always stored, but the window styles change only once a window exists. Both border
// styles are cleared first, so at most one of them ends up set. fsFlat gets WS_BORDER (one pixel)
// and fsNone gets neither. Every other style gets the two-pixel client edge, which PaintFrame
// fills with two rings: two frame rings for fsFlatBold, a frame plus a raised inner edge for
// fsPopup, or one two-pixel edge.
void TRzShellTree::SetFrame(const TreeFrameLook& frame) {
    frame_ = frame;
    if (!hwnd()) return;
    LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE) & ~static_cast<LONG_PTR>(WS_BORDER);
    LONG_PTR exStyle = GetWindowLongPtrW(hwnd(), GWL_EXSTYLE) & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE);
    if (!frame_.visible) {
        style |= WS_BORDER;
    } else if (frame_.style == TFrameStyle::fsFlat) {
        style |= WS_BORDER;  // one pixel, painted in the frame colour
    } else if (frame_.style != TFrameStyle::fsNone) {
        exStyle |= WS_EX_CLIENTEDGE;  // two pixels for the edges
    }
    SetWindowLongPtrW(hwnd(), GWL_STYLE, style);
    SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, exStyle);
    // SWP_FRAMECHANGED makes the system recalculate the non-client area, so a change in border
    // width takes effect without a resize.
    SetWindowPos(hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// Paints over the border the system reserved. The rectangle is moved to the window DC's origin: a
// window at (100,50)-(300,250) becomes (0,0)-(200,200).
void TRzShellTree::PaintFrame() {
    const vemora::win::WindowDc windowDc(hwnd());
    const HDC dc = windowDc.get();
    RECT r{};
    GetWindowRect(hwnd(), &r);
    OffsetRect(&r, -r.left, -r.top);
    // The frame colour may name a system colour, which Resolve turns into a COLORREF through
    // GetSysColor.
    const COLORREF color =
        frame_.color.Resolve([](int index) { return static_cast<std::uint32_t>(GetSysColor(index)); });
    const vemora::win::UniqueBrush owned(CreateSolidBrush(color));
    const HBRUSH brush = owned.get();
    // Only the flat and popup styles use the brush; the DrawEdge styles use the system's edge
    // colours.
    switch (frame_.style) {
        case TFrameStyle::fsFlat:
            FrameRect(dc, &r, brush);
            break;
        case TFrameStyle::fsFlatBold:
            FrameRect(dc, &r, brush);
            InflateRect(&r, -1, -1);
            FrameRect(dc, &r, brush);
            break;
        case TFrameStyle::fsRaised:
            DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
            break;
        case TFrameStyle::fsGroove:
            DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
            break;
        case TFrameStyle::fsBump:
            DrawEdge(dc, &r, EDGE_BUMP, BF_RECT);
            break;
        case TFrameStyle::fsPopup:
            FrameRect(dc, &r, brush);
            InflateRect(&r, -1, -1);
            DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
            break;
        // Any style not listed above is drawn sunken, as fsLowered is.
        case TFrameStyle::fsLowered:
        default:
            DrawEdge(dc, &r, EDGE_SUNKEN, BF_RECT);
            break;
    }
}

// The model's overlay index is shifted by one before it goes into the mask: node.overlay -1 gives
// 0, which the view treats as no overlay, and 0 gives overlay image 1.
void TRzShellTree::SetItemState(const TreeNode& node, TVITEMW& item) const {
    item.mask |= TVIF_STATE | TVIF_CHILDREN;
    item.stateMask = TVIS_OVERLAYMASK | TVIS_CUT;
    item.state = INDEXTOOVERLAYMASK(node.overlay + 1) | (node.cut ? TVIS_CUT : 0);
    // A node the model says has children gets an expand button before any children are loaded, so
    // expanding it raises TVN_ITEMEXPANDING, which loads them.
    item.cChildren = node.hasChildren || !node.children.empty() ? 1 : 0;
}

void TRzShellTree::BeginUpdate() {
    // Nestable: redraw is switched off only by the first call, and switched back on with a full
    // repaint only by the matching last EndUpdate.
    if (updates_++ == 0 && hwnd()) SendMessageW(hwnd(), WM_SETREDRAW, FALSE, 0);
}

void TRzShellTree::EndUpdate() {
    if (--updates_ == 0 && hwnd()) {
        SendMessageW(hwnd(), WM_SETREDRAW, TRUE, 0);
        InvalidateRect(hwnd(), nullptr, TRUE);
    }
}

void TRzShellTree::Inserted(TreeNode& node) {
    if (!hwnd()) return;
    Syncing syncing(syncing_);
    const std::wstring text = vemora::win::Widen(node.text);
    TVINSERTSTRUCTW insert{};
    // The parent's item must already exist, so parents have to be inserted before their children.
    insert.hParent = node.parent ? ItemOf(*node.parent) : TVI_ROOT;
    // After the node before it in the model, not TVI_LAST: Wine walks every sibling to find
    // the last one, which made filling a folder of 5,000 subfolders quadratic.
    const auto& siblings = node.parent ? node.parent->children : Items();
    // The previous sibling is used only when the node is the last child in the model. A node
    // placed earlier in the list, or a previous sibling without an item, falls back to TVI_LAST.
    // Example: for siblings A, B, C with C just appended, C goes in after B's item.
    const TreeNode* before =
        siblings.size() > 1 && siblings.back().get() == &node ? siblings[siblings.size() - 2].get() : nullptr;
    insert.hInsertAfter = before && before->viewItem ? ItemOf(*before) : TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.pszText = const_cast<wchar_t*>(text.c_str());
    insert.item.lParam = reinterpret_cast<LPARAM>(&node);
    // The icon is looked up only when the view first draws the item, through TVN_GETDISPINFO.
    insert.item.iImage = I_IMAGECALLBACK;
    insert.item.iSelectedImage = I_IMAGECALLBACK;
    SetItemState(node, insert.item);
    // Null when the control refuses the insert; the other callbacks then skip this node.
    node.viewItem = TreeView_InsertItem(hwnd(), &insert);
}

void TRzShellTree::Deleting(TreeNode& node) {
    if (!hwnd() || !node.viewItem) return;
    // Deleting the selected item moves the selection; the counter keeps the resulting
    // TVN_SELCHANGED from reaching UserSelected.
    Syncing syncing(syncing_);
    TreeView_DeleteItem(hwnd(), ItemOf(node));
    ForgetItems(node);
}

// Refreshes the text, overlay, cut state and expand button from the model.
void TRzShellTree::Changed(TreeNode& node) {
    if (!hwnd() || !node.viewItem) return;
    Syncing syncing(syncing_);
    const std::wstring text = vemora::win::Widen(node.text);
    TVITEMW item{TVIF_TEXT};
    item.hItem = ItemOf(node);
    item.pszText = const_cast<wchar_t*>(text.c_str());
    SetItemState(node, item);
    TreeView_SetItem(hwnd(), &item);
}

// Builds a map from node pointer to model index, then has the control reorder only this parent's
// direct children to match the model.
void TRzShellTree::Sorted(TreeNode* parent) {
    if (!hwnd()) return;
    Syncing syncing(syncing_);
    const auto& children = parent ? parent->children : Items();
    std::unordered_map<LPARAM, int> positions;
    for (std::size_t i = 0; i < children.size(); ++i) {
        positions[reinterpret_cast<LPARAM>(children[i].get())] = static_cast<int>(i);
    }
    TVSORTCB sort{};
    sort.hParent = parent ? ItemOf(*parent) : TVI_ROOT;
    sort.lpfnCompare = &ComparePositions;
    sort.lParam = reinterpret_cast<LPARAM>(&positions);
    TreeView_SortChildrenCB(hwnd(), &sort, FALSE);
}

// Under Syncing, ItemExpanding passes the expansion without calling CanExpand, because the model
// has already expanded the node.
void TRzShellTree::Expanded(TreeNode& node) {
    if (!hwnd() || !node.viewItem) return;
    Syncing syncing(syncing_);
    TreeView_Expand(hwnd(), ItemOf(node), TVE_EXPAND);
}

void TRzShellTree::ShowSelection(TreeNode* node) {
    if (!hwnd()) return;
    Syncing syncing(syncing_);
    // A null node clears the selection in the control.
    TreeView_SelectItem(hwnd(), node ? ItemOf(*node) : nullptr);
}

// Example: with 20 visible lines, a node that EnsureVisible left on row 19 gets nine SB_LINEDOWN
// steps (i from 10 to 18), which bring it to row 10. Row counting stops once it passes the visible
// line count.
void TRzShellTree::MakeVisible(TreeNode& node) {
    if (!hwnd() || !node.viewItem) return;
    Syncing syncing(syncing_);
    const HTREEITEM item = ItemOf(node);
    TreeView_EnsureVisible(hwnd(), item);
    // Scrolled down to, the node would sit on the last line with nothing of its place below
    // it: bring it up to the middle, as far as the tree reaches.
    const int lines = static_cast<int>(TreeView_GetVisibleCount(hwnd()));
    int row = 0;
    for (HTREEITEM at = TreeView_GetFirstVisible(hwnd()); at && at != item && row <= lines;
         at = TreeView_GetNextVisible(hwnd(), at)) {
        ++row;
    }
    for (int i = lines / 2; i < row && i <= lines; ++i) SendMessageW(hwnd(), WM_VSCROLL, SB_LINEDOWN, 0);
}

void TRzShellTree::WaitCursor(bool on) {
    if (on) {
        // Nestable: the cursor is saved on the first on and restored only by the last matching
        // off.
        if (waits_++ == 0) savedCursor_ = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    } else if (--waits_ == 0) {
        SetCursor(savedCursor_);
    }
}

OwnerWindow TRzShellTree::TopLevelOwner() {
    // Null when there is no window.
    return reinterpret_cast<OwnerWindow>(hwnd() ? GetAncestor(hwnd(), GA_ROOT) : nullptr);
}

void TRzShellTree::StartTimer(int ms) {
    // Timer id 1 is the id WM_TIMER checks before calling TimerFired. Calling SetTimer again with
    // the same id replaces the earlier interval.
    if (hwnd()) SetTimer(hwnd(), 1, static_cast<UINT>(ms), nullptr);
}

void TRzShellTree::StopTimer() {
    if (hwnd()) KillTimer(hwnd(), 1);
}

namespace {

// A network drive counts as connected unless the network library says otherwise (or is
// missing: then it is tried like a local drive).
bool Connected(char letter) {
    // Looked up once per process; the static library keeps mpr.dll loaded, so the function pointer
    // stays valid.
    static const auto get = [] {
        using Get = DWORD(WINAPI*)(LPCWSTR, LPWSTR, LPDWORD);
        static const vemora::win::SystemLibrary mpr(
            L"mpr.dll");  // kept for the process: the pointer lives on
        return mpr.Find<Get>("WNetGetConnectionW");
    }();
    if (!get) return true;
    const wchar_t drive[] = {static_cast<wchar_t>(letter), L':', 0};
    wchar_t remote[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    // Only ERROR_CONNECTION_UNAVAIL counts as disconnected; every other result, errors included,
    // counts as connected.
    return get(drive, remote, &size) != ERROR_CONNECTION_UNAVAIL;
}

}  // namespace

// The watcher thread is created once for this window and posts kChangeNotifyMessage. Each call
// drops all watches and adds them again, so calling it again rebuilds the set for the drives
// present now. The filter depends on whether non-folders are shown.
void TRzShellTree::WatchDrives() {
    if (!hwnd()) return;
    if (!watcher_) watcher_ = std::make_unique<TChangeHandlerThread>(hwnd(), kChangeNotifyMessage);
    watcher_->RemoveAll();
    const auto roots = DriveRootsToWatch(
        GetLogicalDrives(),
        [](const std::string& root) { return static_cast<int>(GetDriveTypeA(root.c_str())); }, Connected);
    const DWORD filter = WatchFilter(Options() & stoIncludeNonFolders);
    for (const auto& root : roots) watcher_->AddWatch(vemora::win::Widen(root), true, filter);
}

void TRzShellTree::StopWatching() {
    // Keeps the thread but drops every watch.
    if (watcher_) watcher_->RemoveAll();
}

bool TRzShellTree::DefaultKey(WPARAM key) {
    // Nothing happens while a label is being edited, so the edit box keeps its keys. Key codes
    // above 0xFF are never matched.
    if (!(Options() & stoDefaultKeyHandling) || Editing() || key > 0xFF) return false;
    ShortCut pressed = static_cast<ShortCut>(key);
    // The high bit of GetKeyState means the key is down. Ctrl+C, for example, becomes 'C' |
    // kScCtrl before DefaultKeyAction maps it.
    if (GetKeyState(VK_SHIFT) & 0x8000) pressed |= kScShift;
    if (GetKeyState(VK_CONTROL) & 0x8000) pressed |= kScCtrl;
    if (GetKeyState(VK_MENU) & 0x8000) pressed |= kScAlt;
    TreeNode* node = Selected();
    switch (DefaultKeyAction(pressed)) {
        case TreeKeyAction::kNone:
            return false;
        case TreeKeyAction::kRename:
            if (node) StartRename(*node);
            break;
        case TreeKeyAction::kRefresh:
            RefreshTree();
            break;
        case TreeKeyAction::kCut:
            InvokeNodeVerb(node, "cut");
            break;
        case TreeKeyAction::kCopy:
            InvokeNodeVerb(node, "copy");
            break;
        // Paste and delete change the folder contents, so the tree is refreshed afterwards; cut
        // and copy change nothing on disk.
        case TreeKeyAction::kPaste:
            InvokeNodeVerb(node, "paste");
            RefreshTree();
            break;
        case TreeKeyAction::kDelete:
            InvokeNodeVerb(node, "delete");
            RefreshTree();
            break;
    }
    return true;
}

void TRzShellTree::ApplyBackground() {
    if (!hwnd()) return;
    // Disabled takes priority over focused, and focused over the plain window colour.
    const COLORREF color = !IsWindowEnabled(hwnd()) ? DisabledColor
                           : GetFocus() == hwnd()   ? FocusColor
                                                    : GetSysColor(COLOR_WINDOW);
    TreeView_SetBkColor(hwnd(), color);
}

// Runs after the control paints and marks the selection only while the tree lacks focus. The null
// brush leaves the label text inside the one-pixel rectangle untouched.
void TRzShellTree::OutlineSelection() {
    const HTREEITEM selected = TreeView_GetSelection(hwnd());
    if (!selected || GetFocus() == hwnd()) return;
    RECT label{};
    if (!TreeView_GetItemRect(hwnd(), selected, &label, TRUE)) return;
    const vemora::win::ClientDc dc(hwnd());
    const vemora::win::UniquePen pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW)));
    const vemora::win::ScopedSelect selectPen(dc.get(), pen.get());
    const vemora::win::ScopedSelect selectBrush(dc.get(), GetStockObject(NULL_BRUSH));
    Rectangle(dc.get(), label.left, label.top, label.right, label.bottom);
}

bool TRzShellTree::ItemExpanding(const NMTREEVIEWW& info) {
    // Returning true lets the expansion go ahead. Model-driven expansions and collapses pass
    // without asking the model.
    if (syncing_ > 0 || info.action != TVE_EXPAND) return true;
    TreeNode* node = reinterpret_cast<TreeNode*>(info.itemNew.lParam);
    if (!node) return true;
    const bool allowed = CanExpand(*node);
    // Marked expanded only when children were found. An empty node gets Changed, which clears its
    // expand button.
    if (allowed) node->expanded = !node->children.empty();
    if (node->children.empty()) Changed(*node);  // the button shows what was found
    return allowed;
}

void TRzShellTree::ShowContextMenuFor(TreeNode* node, POINT screen) {
    if (node && onContextMenu && (Options() & stoContextMenus)) onContextMenu(*node, screen);
}

// A shell failure inside a message reaches the user as the system's text for it, in the tree's
// words, and the message gets its default answer.
bool TRzShellTree::OnNotify(const NMHDR& header, LRESULT& result) {
    // A ShellError raised by a handler is caught here. For an expansion the message names the
    // node; otherwise it is the plain command failure.
    try {
        return TreeNotify(header, result);
    } catch (const ShellError& error) {
        const TreeNode* node = header.code == TVN_ITEMEXPANDINGW
                                   ? NodeOf(reinterpret_cast<const NMTREEVIEWW&>(header).itemNew.hItem)
                                   : nullptr;
        Warn(node ? FormatStrPos(kUnableToShowContents, {error.what(), node->text})
                  : FormatStrPos(kShellCommandFailed, {error.what()}));
        // For TVN_ITEMEXPANDING a result of 1 cancels the expansion; every other notification gets
        // 0.
        result = header.code == TVN_ITEMEXPANDINGW;  // the node stays closed
        return true;
    }
}

bool TRzShellTree::TreeNotify(const NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case TVN_ITEMEXPANDINGW:
            // The view cancels an expansion when the result is TRUE, so the allowed flag is
            // inverted.
            result = ItemExpanding(reinterpret_cast<const NMTREEVIEWW&>(header)) ? FALSE : TRUE;
            return true;
        case TVN_ITEMEXPANDEDW: {
            const auto& info = reinterpret_cast<const NMTREEVIEWW&>(header);
            if (TreeNode* node = reinterpret_cast<TreeNode*>(info.itemNew.lParam)) {
                // Only collapses the user makes clear the flag; expansions are recorded in
                // ItemExpanding.
                if (syncing_ == 0 && info.action == TVE_COLLAPSE) node->expanded = false;
            }
            result = 0;
            return true;
        }
        case TVN_SELCHANGEDW: {
            const auto& info = reinterpret_cast<const NMTREEVIEWW&>(header);
            if (syncing_ == 0) UserSelected(reinterpret_cast<TreeNode*>(info.itemNew.lParam));
            result = 0;
            return true;
        }
        case TVN_GETDISPINFOW: {
            // The control reads the icon indexes back from this same structure, so it has to be
            // written to.
            auto& info = const_cast<NMTVDISPINFOW&>(reinterpret_cast<const NMTVDISPINFOW&>(header));
            if (TreeNode* node = reinterpret_cast<TreeNode*>(info.item.lParam)) {
                if (info.item.mask & TVIF_IMAGE) info.item.iImage = ImageIndexOf(*node, false);
                // The open icon only for the selected node: each lookup is a trip to the shell
                // (about 10 ms under Wine), and the view asks again once a node is selected.
                if (info.item.mask & TVIF_SELECTEDIMAGE) {
                    info.item.iSelectedImage = node == Selected() || node->selectedIndex != 0
                                                   ? ImageIndexOf(*node, true)
                                                   : ImageIndexOf(*node, false);
                }
            }
            result = 0;
            return true;
        }
        case TVN_BEGINLABELEDITW: {
            const auto& info = reinterpret_cast<const NMTVDISPINFOW&>(header);
            TreeNode* node = reinterpret_cast<TreeNode*>(info.item.lParam);
            // Renaming is allowed only when the tree is not read-only and the node's shell item
            // can be renamed. SetEditing and SetDeferRefresh are undone when the edit ends.
            const bool allowed = !readOnly_ && node && node->data && node->data->CanRename();
            if (allowed) {
                SetEditing(true);
                SetDeferRefresh(true);
                if (HWND edit = TreeView_GetEditControl(hwnd())) {
                    // The edit box starts with the name from DisplayNameOf rather than the node's
                    // shown text.
                    const std::string name = DisplayNameOf(Namespace(), node->data->ContainingFolder().get(),
                                                           node->data->RelIdList(), 3);
                    SetWindowTextW(edit, vemora::win::Widen(name).c_str());
                }
            }
            result = allowed ? FALSE : TRUE;
            return true;
        }
        case TVN_ENDLABELEDITW: {
            const auto& info = reinterpret_cast<const NMTVDISPINFOW&>(header);
            SetEditing(false);
            TreeNode* node = reinterpret_cast<TreeNode*>(info.item.lParam);
            // A null pszText means the edit was cancelled, so only a finished edit renames the
            // node.
            if (node && info.item.pszText) RenameNode(*node, vemora::win::Narrow(info.item.pszText));
            SetDeferRefresh(false);
            result = FALSE;  // the node text is set by the rename itself
            return true;
        }
        case TVN_BEGINDRAGW:
        case TVN_BEGINRDRAGW: {
            const auto& info = reinterpret_cast<const NMTREEVIEWW&>(header);
            BeginOleDrag(reinterpret_cast<TreeNode*>(info.itemNew.lParam),
                         header.code == TVN_BEGINDRAGW ? MK_LBUTTON : MK_RBUTTON);
            result = 0;
            return true;
        }
        case NM_RCLICK: {
            POINT screen{};
            GetCursorPos(&screen);
            TVHITTESTINFO hit{};
            hit.pt = screen;
            ScreenToClient(hwnd(), &hit.pt);
            // A click away from an item falls back to the selected node. A result of TRUE stops
            // the control's default right-click handling.
            TreeNode* node = NodeOf(TreeView_HitTest(hwnd(), &hit));
            if (!node || !(hit.flags & TVHT_ONITEM)) node = Selected();
            ShowContextMenuFor(node, screen);
            result = TRUE;
            return true;
        }
        case NM_CUSTOMDRAW: {
            const auto& draw = reinterpret_cast<const NMTVCUSTOMDRAW&>(header);
            const HIMAGELIST images = TreeView_GetImageList(hwnd(), TVSIL_NORMAL);
            // Before painting, the image list takes the tree's background so icons blend in; its
            // own colour is saved and put back at post-paint. After that the unfocused selection
            // outline is drawn on top.
            if (draw.nmcd.dwDrawStage == CDDS_PREPAINT) {
                if (images) imageBackground_ = ImageList_SetBkColor(images, TreeView_GetBkColor(hwnd()));
                result = CDRF_NOTIFYPOSTPAINT;
            } else if (draw.nmcd.dwDrawStage == CDDS_POSTPAINT) {
                if (images) ImageList_SetBkColor(images, imageBackground_);
                OutlineSelection();
                result = CDRF_DODEFAULT;
            } else {
                result = CDRF_DODEFAULT;
            }
            return true;
        }
    }
    return false;
}

LRESULT TRzShellTree::SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    try {
        return TreeMessage(msg, wp, lp);
    } catch (const ShellError& error) {
        Warn(FormatStrPos(kShellCommandFailed, {error.what()}));
        // After the warning, the message still gets the control's default handling.
        return Control::SubclassMessage(msg, wp, lp);
    }
}

LRESULT TRzShellTree::TreeMessage(UINT msg, WPARAM wp, LPARAM lp) {
    // ForwardMenuMessage gets the first chance at every message; when it handles one, its result
    // is returned.
    if (LRESULT result = 0; ForwardMenuMessage(msg, wp, lp, result)) return result;
    switch (msg) {
        case WM_LBUTTONDOWN:
            SetQuickSelect();
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: {
            // The default handling runs first, so the focus change is complete before the
            // background colour is chosen. The full repaint then shows or hides the selection
            // outline.
            const LRESULT result = Control::SubclassMessage(msg, wp, lp);
            ApplyBackground();
            InvalidateRect(hwnd(), nullptr, FALSE);
            return result;
        }
        case WM_ENABLE:
            ApplyBackground();
            break;
        case WM_NCPAINT:
            if (DrawsOwnFrame()) {
                // The scroll bars are the view's; the frame around them is ours.
                const LRESULT result = Control::SubclassMessage(msg, wp, lp);
                PaintFrame();
                return result;
            }
            break;
        case WM_MOUSEWHEEL: {
            UINT lines = 3;
            SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
            // The delta builds up across messages, so small deltas from precision devices add up;
            // TakeWheelScroll takes what it turns into scrolling.
            wheelDelta_ += GET_WHEEL_DELTA_WPARAM(wp);
            // "One screen per notch" is a line count of UINT_MAX: it scrolls a page, not lines.
            const WheelScroll scroll =
                TakeWheelScroll(wheelDelta_, lines, static_cast<int>(TreeView_GetVisibleCount(hwnd())));
            // A positive count scrolls up and a negative one down, one message per step. The wheel
            // message never reaches the control's own handler.
            const auto send = [this](int count, WPARAM up, WPARAM down) {
                for (int i = 0; i < std::abs(count); ++i)
                    SendMessageW(hwnd(), WM_VSCROLL, count > 0 ? up : down, 0);
            };
            send(scroll.lines, SB_LINEUP, SB_LINEDOWN);
            send(scroll.pages, SB_PAGEUP, SB_PAGEDOWN);
            return 0;
        }
        case WM_KEYDOWN: {
            // Shift+F10 becomes a keyboard context-menu request with (-1,-1), which the
            // WM_CONTEXTMENU case below handles.
            if (wp == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000)) {
                SendMessageW(hwnd(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hwnd()), MAKELPARAM(-1, -1));
                return 0;
            }
            // The view's own handling first; then the command keys.
            const LRESULT result = Control::SubclassMessage(msg, wp, lp);
            // Its return value is ignored, because the control has already handled the key.
            DefaultKey(wp);
            return result;
        }
        case WM_TIMER:
            if (wp == 1) {
                TimerFired();
                return 0;
            }
            break;
        case kChangeNotifyMessage:
            // Passes whether the tree has the focus.
            ChangeNotified(GetFocus() == hwnd());
            return 0;
        case kAutoFillMessage:
            if (Items().empty()) FillTree();
            return 0;
        case WM_CONTEXTMENU:
            // Context-menu requests from the mouse carry real coordinates and go on to the default
            // handling.
            if (wp == reinterpret_cast<WPARAM>(hwnd()) && GET_X_LPARAM(lp) == -1 && GET_Y_LPARAM(lp) == -1) {
                // The Applications key or Shift+F10: the selected node, at the centre of its label.
                if (TreeNode* node = Selected(); node && node->viewItem) {
                    RECT label{};
                    TreeView_GetItemRect(hwnd(), ItemOf(*node), &label, TRUE);
                    POINT centre{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
                    ClientToScreen(hwnd(), &centre);
                    ShowContextMenuFor(node, centre);
                }
                return 0;
            }
            break;
        // The view is unbound before DeleteAllNodes, so deleting the nodes makes no callbacks into
        // the control. Every viewItem is cleared first, so no node keeps a handle to an item of
        // the destroyed window.
        case WM_DESTROY: {
            // Nodes, watches and the drop registration do not outlive the window.
            RegisterDrop(false);
            watcher_.reset();
            KillTimer(hwnd(), 1);
            BindView(nullptr);
            for (auto& root : Items()) ForgetItems(*root);
            DeleteAllNodes();
            break;
        }
    }
    return Control::SubclassMessage(msg, wp, lp);
}

}  // namespace vemora::shell
