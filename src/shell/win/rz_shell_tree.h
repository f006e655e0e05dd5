// The shell tree bound to a real tree-view control: the system's small icons looked up on
// first draw, the unfocused selection outlined, background by state, wheel scrolling.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <functional>
#include <memory>
#include <optional>

#include "shell/picker_look.h"
#include "shell/send_to.h"
#include "shell/shell_tree.h"
#include "shell/tree_drag_drop.h"
#include "shell/win/change_handler_thread.h"
#include "win/com_ptr.h"
#include "win/controls/control.h"

namespace vemora::shell {

class TRzShellTree : public vemora::win::Control, public TRzCustomShellTree, private ShellTreeView {
  public:
    static constexpr UINT kChangeNotifyMessage = WM_USER + 101;  // 1125, from the watcher thread
    static constexpr UINT kAutoFillMessage = WM_USER + 103;      // 1127, posted by a new window

    explicit TRzShellTree(ShellNamespace& ns);
    ~TRzShellTree() override;

    bool Create(HWND parent, int x, int y, int w, int h);
    TreeNode* NodeOf(HTREEITEM item) const;
    HTREEITEM ItemOf(const TreeNode& node) const { return static_cast<HTREEITEM>(node.viewItem); }
    void SetReadOnly(bool readOnly);
    bool ReadOnly() const { return readOnly_; }
    void SetShowRoot(bool show);
    // The frame: the system's border unless the tree is asked to draw its own.
    void SetFrame(const TreeFrameLook& frame);
    const TreeFrameLook& Frame() const { return frame_; }
    bool DrawsOwnFrame() const;

    COLORREF DisabledColor = GetSysColor(COLOR_BTNFACE);
    COLORREF FocusColor = GetSysColor(COLOR_WINDOW);

    // Commands on the items (context menu, rename); the picker's window implements them.
    std::function<void(TreeNode&, POINT screen)> onContextMenu;

    // Commands on the items.
    void ShowShellContextMenu(TreeNode& node, POINT screen);
    // Runs a verb of the item's context menu; 1 when nothing was done.
    HResult InvokeNodeVerb(TreeNode* node, const std::string& verb);
    HResult InvokeNodeVerb(TreeNode* node, int offset);
    bool CreateNewFolder();
    void StartRename(TreeNode& node);

    // Sends the node to a send-to entry as the shell would: a drop of the item on the entry.
    // False, after a warning naming what failed, when it did not happen.
    bool SendNodeTo(TreeNode& node, const SendToEntry& entry);
    // True while the tree takes drops (stoOleDrop on a live window).
    bool DropRegistered() const { return static_cast<bool>(dropTarget_); }
    IDropTarget* DropTarget() const { return dropTarget_.get(); }  // what the system calls
    TreeNode* DropHighlight() const;                               // the node shown as the drop target

    std::function<void(const std::string&)> OnPopupHint;
    std::function<void(const std::string&)> onWarning;  // a warning box unless replaced

    bool OnNotify(const NMHDR& header, LRESULT& result) override;

  protected:
    LRESULT SubclassMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    bool TreeNotify(const NMHDR& header, LRESULT& result);
    LRESULT TreeMessage(UINT msg, WPARAM wp, LPARAM lp);

    // ShellTreeView
    void BeginUpdate() override;
    void EndUpdate() override;
    void Inserted(TreeNode& node) override;
    void Deleting(TreeNode& node) override;
    void Changed(TreeNode& node) override;
    void Sorted(TreeNode* parent) override;
    void Expanded(TreeNode& node) override;
    void ShowSelection(TreeNode* node) override;
    void MakeVisible(TreeNode& node) override;
    void WaitCursor(bool on) override;
    OwnerWindow TopLevelOwner() override;
    void StartTimer(int ms) override;
    void StopTimer() override;
    void WatchDrives() override;
    void StopWatching() override;

    bool DefaultKey(WPARAM key);
    void Warn(const std::string& text);

    // Drag and drop.
    friend class TreeDropTarget;
    void OptionsChanged(std::uint16_t previous) override;
    void RegisterDrop(bool on);
    void BeginOleDrag(TreeNode* node, DWORD button);
    win::ComPtr<IDataObject> DataObjectOf(TreeNode& node);
    win::ComPtr<IDropTarget> DropTargetOf(TreeNode& node);
    TreeNode* NodeAtScreen(POINTL at);
    void HighlightDropNode(TreeNode* node);
    DWORD TreeDragEnter(IDataObject* data, DWORD keys, POINTL at, DWORD allowed);
    DWORD TreeDragOver(DWORD keys, POINTL at, DWORD allowed);
    void TreeDragLeave();
    void TreeDrop(IDataObject* data, DWORD keys, POINTL at, DWORD allowed, DWORD& effect);
    DWORD EffectOn(TreeNode* node, IDataObject* data, DWORD keys, POINTL at, DWORD allowed);

    // The send-to items of the shell's menu.
    bool FillSendToMenu(HMENU submenu);
    bool MeasureSendTo(MEASUREITEMSTRUCT& item);
    bool DrawSendTo(const DRAWITEMSTRUCT& item);

    void SetItemState(const TreeNode& node, TVITEMW& item) const;
    void ApplyBackground();
    void OutlineSelection();
    void PaintFrame();
    bool ItemExpanding(const NMTREEVIEWW& info);
    void ShowContextMenuFor(TreeNode* node, POINT screen);
    bool ForwardMenuMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    win::ComPtr<IContextMenu> ContextMenuOf(TreeNode& node);
    // The interface iid of a node's item from its containing folder; null for the desktop.
    void UIObjectOf(TreeNode& node, REFIID iid, void** out);
    HResult InvokeOffset(IContextMenu& menu, int offset);

    win::ComPtr<IContextMenu> activeMenu_;           // while its popup is open
    std::unique_ptr<TChangeHandlerThread> watcher_;  // only with stoDynamicRefresh
    int deviceTicket_ = 0;

    int updates_ = 0;
    int syncing_ = 0;  // the control reacts to the model, not the user
    int waits_ = 0;
    HCURSOR savedCursor_ = nullptr;
    int wheelDelta_ = 0;
    bool readOnly_ = false;
    TreeFrameLook frame_;

    std::optional<win::ComScope> ole_;     // OLE on this thread while drops or a drag need it
    COLORREF imageBackground_ = CLR_NONE;  // the image list's own, put back after each paint
    win::ComPtr<IDropTarget> dropTarget_;  // registered with the system while stoOleDrop
    win::ComPtr<IDataObject> overData_;    // the data being dragged over the tree
    std::vector<IdList> overItems_;        // its places, absolute
    DWORD overAllowed_ = 7;                // what every one of them allows
    DWORD dragKeys_ = 0;                   // the key state at entry
    DragAutoScroll autoScroll_;
    DragAutoOpen autoOpen_{0, 0, 0};
};

}  // namespace vemora::shell
