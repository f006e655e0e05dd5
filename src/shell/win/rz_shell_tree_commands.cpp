// The commands on the tree's items: the shell's context menu, verbs, renaming and new
// folders.
#include <windows.h>
#include <shlobj.h>

#include <cstring>

#include "shell/new_folder.h"
#include "shell/win/rz_shell_tree.h"
#include "shell/win/windows_namespace.h"
#include "win/handles.h"
#include "win/text.h"

namespace vemora::shell {
namespace {

// Shell commands are requested in the ID range kFirstCommand..kLastCommand, so a chosen ID minus
// kFirstCommand is the offset InvokeCommand expects. IDs below kFirstCommand stay free for the
// tree's own send-to items. The ID kFirstCommand + kRenameOffset (1018) is run by the tree as an
// in-place label edit instead of being passed back to the shell.
constexpr UINT kFirstCommand = 1000, kLastCommand = 0x7FFF, kRenameOffset = 18;

// OwnerWindow holds the owner as an opaque value; here it is read back as the window handle the
// shell calls expect.
HWND Hwnd(OwnerWindow owner) {
    return reinterpret_cast<HWND>(owner);
}

// Fills a popup with the item's shell commands; throws when the shell cannot.
vemora::win::UniqueMenu FillMenu(IContextMenu& menu, UINT flags, ShellNamespace& ns) {
    vemora::win::UniqueMenu popup(CreatePopupMenu());
    // Inserting at position 0 with kFirstCommand as the first ID is what lets every later offset
    // be computed as the ID minus kFirstCommand.
    const HRESULT hr = menu.QueryContextMenu(popup.get(), 0, kFirstCommand, kLastCommand, flags);
    if (FAILED(hr)) throw ShellError(ns.ErrorText(hr), hr);
    return popup;
}

}  // namespace

void TRzShellTree::UIObjectOf(TreeNode& node, REFIID iid, void** out) {
    // An empty absolute ID list has no containing item to ask, so the desktop root gets nothing
    // here; DropTargetOf reaches it through its own folder instead.
    if (!node.data || !node.data->AbsIdList().HasItems()) return;
    const auto containing = node.data->ContainingFolder();  // a root's is made for this call
    // Only folders from the Windows namespace expose the COM folder that can hand out UI objects;
    // any other folder leaves out untouched.
    auto* folder = dynamic_cast<WindowsFolder*>(containing.get());
    if (!folder) return;
    LPCITEMIDLIST items[] = {Pidl(node.data->RelIdList())};
    // The HRESULT is not returned: callers pass an empty ComPtr and learn of a failure only by
    // finding it still null.
    folder->get()->GetUIObjectOf(Hwnd(Owner()), 1, items, iid, nullptr, out);
}

win::ComPtr<IContextMenu> TRzShellTree::ContextMenuOf(TreeNode& node) {
    win::ComPtr<IContextMenu> menu;
    UIObjectOf(node, IID_IContextMenu, menu.PutVoid());
    return menu;
}

HResult TRzShellTree::InvokeOffset(IContextMenu& menu, int offset) {
    CMINVOKECOMMANDINFO info{};
    info.cbSize = sizeof(info);
    info.hwnd = Hwnd(Owner());
    // MAKEINTRESOURCEA passes the offset as a numeric command rather than a verb string, so it
    // must be relative to the first ID used when the menu was filled.
    info.lpVerb = MAKEINTRESOURCEA(offset);
    info.nShow = SW_SHOWNORMAL;
    return menu.InvokeCommand(&info);
}

void TRzShellTree::ShowShellContextMenu(TreeNode& node, POINT screen) {
    win::ComPtr<IContextMenu> menu = ContextMenuOf(node);
    if (!menu) return;
    // Rename is only offered when the tree is editable; in a read-only tree the menu has no rename
    // entry to pick.
    const UINT flags = CMF_EXPLORE | (ReadOnly() ? 0 : CMF_CANRENAME);
    vemora::win::UniqueMenu popup = FillMenu(*menu.get(), flags, Namespace());
    // The guard clears activeMenu_ and ends the deferral on every way out, including an exception
    // thrown from StartRename, SendNodeTo or the menu's message handling.
    struct Active {
        TRzShellTree& tree;
        ~Active() {
            tree.activeMenu_.reset();
            tree.SetDeferRefresh(false);  // runs a refresh asked for meanwhile
        }
    } active{*this};
    SetDeferRefresh(true);
    // TrackPopupMenu runs a modal loop, and activeMenu_ must be set during it so
    // ForwardMenuMessage can pass owner-draw and submenu messages to the shell's menu object.
    activeMenu_ = menu;
    const UINT command =
        TrackPopupMenu(popup.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, screen.x, screen.y, 0, hwnd(), nullptr);
    if (command == kFirstCommand + kRenameOffset) {
        StartRename(node);
    } else if (command >= kFirstCommand) {
        // For example, ID 1005 invokes the shell's command at offset 5.
        InvokeOffset(*menu.get(), static_cast<int>(command - kFirstCommand));
        RefreshTree();           // still held back: only marked
        SetDeferRefresh(false);  // one refresh for the command and whatever was held back
    } else if (const SendToEntry* entry = ProcessSendToList().ForCommand(command)) {
        const SendToEntry chosen = *entry;
        SendNodeTo(node, chosen);
    }
}

bool TRzShellTree::ForwardMenuMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    // Answers only while a shell context menu is being tracked. A true return means the message is
    // consumed and result holds the reply; false leaves it to default handling.
    if (!activeMenu_) return false;
    // The send-to items the tree added draw themselves.
    if (msg == WM_MEASUREITEM && MeasureSendTo(*reinterpret_cast<MEASUREITEMSTRUCT*>(lp))) {
        result = TRUE;
        return true;
    }
    if (msg == WM_DRAWITEM && DrawSendTo(*reinterpret_cast<const DRAWITEMSTRUCT*>(lp))) {
        result = TRUE;
        return true;
    }
    switch (msg) {
        case WM_INITMENUPOPUP:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_MENUCHAR: {
            win::ComPtr<IContextMenu3> menu3;
            // IContextMenu3 is preferred because it also takes WM_MENUCHAR and reports its own
            // result.
            if (SUCCEEDED(activeMenu_->QueryInterface(IID_IContextMenu3, menu3.PutVoid())) && menu3) {
                LRESULT answer = 0;
                if (SUCCEEDED(menu3->HandleMenuMsg2(msg, wp, lp, &answer))) {
                    result = answer;
                    return true;
                }
            }
            win::ComPtr<IContextMenu2> menu2;
            // IContextMenu2 has no result out-parameter and no WM_MENUCHAR support, so a reply is
            // made up: 0 for WM_INITMENUPOPUP and TRUE for the draw and measure messages.
            if (msg != WM_MENUCHAR &&
                SUCCEEDED(activeMenu_->QueryInterface(IID_IContextMenu2, menu2.PutVoid())) && menu2 &&
                SUCCEEDED(menu2->HandleMenuMsg(msg, wp, lp))) {
                result = msg == WM_INITMENUPOPUP ? 0 : TRUE;
                return true;
            }
            // A menu object without the extended interface leaves its send-to submenu to us.
            if (msg == WM_INITMENUPOPUP && !menu3 && !menu2 && FillSendToMenu(reinterpret_cast<HMENU>(wp))) {
                result = 0;
                return true;
            }
            return false;
        }
        case WM_MENUSELECT: {
            std::string hint;
            const UINT id = LOWORD(wp), flags = HIWORD(wp);
            // The hint stays empty for submenus, separators and the tree's own items, so moving
            // onto them or closing the menu clears the hint shown by the handler.
            if (id >= kFirstCommand && !(flags & (MF_POPUP | MF_SEPARATOR))) {
                char text[MAX_PATH] = {};
                // The help text is read as ANSI into a MAX_PATH buffer and converted with
                // FromAnsi.
                if (SUCCEEDED(activeMenu_->GetCommandString(id - kFirstCommand, GCS_HELPTEXTA, nullptr, text,
                                                            MAX_PATH))) {
                    hint = vemora::win::FromAnsi(text);
                }
            }
            if (OnPopupHint) OnPopupHint(hint);
            // Returns false so the default menu handling still runs after the hint is reported.
            return false;
        }
    }
    return false;
}

HResult TRzShellTree::InvokeNodeVerb(TreeNode* node, const std::string& verb) {
    // Root nodes (no parent) and nodes without data are not acted on, and 1 is returned.
    if (!node || !node->parent || !node->data) return 1;
    win::ComPtr<IContextMenu> menu = ContextMenuOf(*node);
    if (!menu) throw ShellError(Namespace().ErrorText(E_NOINTERFACE), E_NOINTERFACE);
    int offset = -1;
    {
        // A throwaway menu is filled only to read each command's canonical verb. Submenu entries
        // (ID -1) and IDs below kFirstCommand are skipped, and the first case-insensitive match
        // wins, so "open" finds "Open".
        vemora::win::UniqueMenu popup = FillMenu(*menu.get(), CMF_EXPLORE, Namespace());
        const int count = GetMenuItemCount(popup.get());
        for (int i = 0; i < count && offset < 0; ++i) {
            const UINT id = GetMenuItemID(popup.get(), i);
            if (id == UINT(-1) || id < kFirstCommand) continue;
            char text[MAX_PATH] = {};
            if (SUCCEEDED(menu->GetCommandString(id - kFirstCommand, GCS_VERBA, nullptr, text, MAX_PATH)) &&
                _stricmp(text, verb.c_str()) == 0) {
                offset = static_cast<int>(id - kFirstCommand);
            }
        }
    }
    // A verb the item does not offer runs nothing (its first command would be a surprise).
    if (offset < 0) return 1;
    // The popup is already destroyed at this point; the offset overload fetches a new menu object
    // and fills it again before invoking.
    return InvokeNodeVerb(node, offset);
}

HResult TRzShellTree::InvokeNodeVerb(TreeNode* node, int offset) {
    if (!node || !node->parent || !node->data) return 1;
    win::ComPtr<IContextMenu> menu = ContextMenuOf(*node);
    if (!menu) throw ShellError(Namespace().ErrorText(E_NOINTERFACE), E_NOINTERFACE);
    {
        // The shell's commands need the menu filled before they are invoked.
        vemora::win::UniqueMenu popup = FillMenu(*menu.get(), CMF_EXPLORE, Namespace());
    }
    const HResult hr = InvokeOffset(*menu.get(), offset);
    // The tree is refreshed whether or not the command succeeded.
    RefreshTree();
    return hr;
}

void TRzShellTree::StartRename(TreeNode& node) {
    // Only nodes that have an item in the view can be edited, and the label edit needs the control
    // to have focus.
    if (node.viewItem) {
        SetFocus(hwnd());
        TreeView_EditLabel(hwnd(), ItemOf(node));
    }
}

bool TRzShellTree::CreateNewFolder() {
    TreeNode* parent = Selected();
    // Without a selection (or without data), an empty parent path is passed.
    const std::string parentPath = parent && parent->data ? parent->data->FileSystemPath() : std::string();
    SetIgnoreNextChangeNotify();
    const std::string name =
        CreateNewFolderIn(Namespace(), parentPath, [this](const std::string& text) { Warn(text); });
    // An empty name means no folder was made. Once a folder exists the result is true, even if its
    // node never shows up in time and the rename is skipped.
    if (name.empty()) return false;
    // The shell may take a moment to see the folder: look again until it does, within the
    // time it is given (longer for the desktop), instead of always waiting that long.
    const IdList& location = SelectedLocation().ItemIdList();
    // The desktop (an empty location) gets 2100 ms and any other folder gets 1000 ms. With 100 ms
    // pauses, that is about 21 or 10 passes.
    const ULONGLONG deadline = GetTickCount64() + (location.HasItems() ? 1000 : 2100);
    const HCURSOR saved = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    TreeNode* created = nullptr;
    for (;;) {
        RefreshTree();
        if (TreeNode* selected = Selected()) {
            // The selected node is expanded on every pass so its children are read again; the last
            // child whose text equals the new name is the one renamed.
            CanExpand(*selected);
            Expand(*selected);
            for (auto& child : selected->children) {
                if (child->text == name) created = child.get();
            }
        }
        if (created || GetTickCount64() >= deadline) break;
        Sleep(100);
    }
    // The previous cursor is restored on both ways out of the loop: found, or the deadline passed.
    SetCursor(saved);
    if (created) StartRename(*created);
    return true;
}

}  // namespace vemora::shell
