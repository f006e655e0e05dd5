// The tree's OLE drag and drop and its send-to items: a drop source for nodes dragged out,
// the tree as a drop target that hands every drop to the shell's target of the item under
// the pointer, and drops on the send-to folder's entries.
#include <windows.h>
#include <shlobj.h>
#include <ole2.h>

#include <algorithm>
#include <new>
#include <utility>

#include "shell/new_folder.h"
#include "shell/shell_ops.h"
#include "shell/win/rz_shell_tree.h"
#include "shell/win/windows_namespace.h"
#include "win/gdi.h"
#include "win/handles.h"
#include "win/text.h"

namespace vemora::shell {

namespace {

constexpr DWORD kAttributeEffects = SFGAO_CANCOPY | SFGAO_CANMOVE | SFGAO_CANLINK;  // 7, as the effects

HWND Hwnd(OwnerWindow owner) {
    return reinterpret_cast<HWND>(owner);
}

std::uint64_t Now() {
    return GetTickCount64();
}

int HoverSetting(UINT action) {
    UINT value = 0;
    // Returns 0 when the system setting cannot be read.
    return SystemParametersInfoW(action, 0, &value, 0) ? static_cast<int>(value) : 0;
}

// The caller of a COM method is the system's code: no exception may cross it. A method's body
// runs through here and a throw becomes a failure code.
template <typename Body>
HRESULT NoThrow(Body&& body) noexcept {
    try {
        // The body must return an HRESULT; a bad_alloc becomes E_OUTOFMEMORY and any other
        // exception becomes E_UNEXPECTED.
        return body();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
}

// One COM object's reference count, for the small objects below.
template <typename Interface>
class RefCounted : public Interface {
  public:
    virtual ~RefCounted() = default;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(Interface))) {
            *out = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;  // COM's own lifetime: the last Release frees the object
        return static_cast<ULONG>(left);
    }

  private:
    // The count starts at 1 for the creator's reference, which the ComPtr built from new takes
    // over.
    LONG refs_ = 1;
};

class DropSource : public RefCounted<IDropSource> {
  public:
    explicit DropSource(DWORD button) : button_(button) {}
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
        const HRESULT hr = NoThrow([&]() -> HRESULT {
            // ContinueDrag decides from the escape key, the keys held and the button the drag
            // began with whether to cancel, drop or go on.
            switch (ContinueDrag(escape, keys, button_)) {
                case DragNext::kCancel:
                    return DRAGDROP_S_CANCEL;
                case DragNext::kDrop:
                    return DRAGDROP_S_DROP;
                default:
                    return S_OK;
            }
        });
        return FAILED(hr) ? DRAGDROP_S_CANCEL : hr;  // a drag that cannot go on ends
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

  private:
    DWORD button_;
};

// The shell's drop target of one item behind the portable interface.
class ComItemDropTarget : public ItemDropTarget {
  public:
    ComItemDropTarget(IDropTarget& target, IDataObject* data) : target_(target), data_(data) {}
    HResult DragEnter(std::uint32_t keys, Point at, std::uint32_t& effect) override {
        DWORD e = effect;
        const HRESULT hr = target_.DragEnter(data_, keys, POINTL{at.x, at.y}, &e);
        effect = e;
        return hr;
    }
    HResult DragOver(std::uint32_t keys, Point at, std::uint32_t& effect) override {
        DWORD e = effect;
        // IDropTarget::DragOver takes no data object, so data_ is only passed on enter and drop.
        const HRESULT hr = target_.DragOver(keys, POINTL{at.x, at.y}, &e);
        effect = e;
        return hr;
    }
    HResult DragLeave() override { return target_.DragLeave(); }
    HResult Drop(std::uint32_t keys, Point at, std::uint32_t& effect) override {
        DWORD e = effect;
        const HRESULT hr = target_.Drop(data_, keys, POINTL{at.x, at.y}, &e);
        effect = e;
        return hr;
    }

  private:
    IDropTarget& target_;
    IDataObject* data_;
};

CLIPFORMAT ShellIdListFormat() {
    // The format is registered on the first call and the ID is kept in a function-local static.
    static const CLIPFORMAT format = static_cast<CLIPFORMAT>(RegisterClipboardFormatW(L"Shell IDList Array"));
    return format;
}

// The places a data object carries, and the effects all of them allow (every effect when
// their attributes cannot be read).
std::vector<IdList> PlacesIn(IDataObject* data, ShellNamespace& ns, DWORD& allowed) {
    // The effect mask starts with all three and is narrowed by an AND over each item's attributes.
    // For example, one item allowing copy and move plus another allowing only copy leaves copy. If
    // there is no data, the list cannot be read, or the parent cannot be bound, the mask stays at
    // all three.
    allowed = kAttributeEffects;
    std::vector<IdList> places;
    if (!data) return places;
    FORMATETC format{ShellIdListFormat(), nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    STGMEDIUM medium{};
    if (FAILED(data->GetData(&format, &medium))) return places;
    if (medium.tymed == TYMED_HGLOBAL && medium.hGlobal) {
        const SIZE_T size = GlobalSize(medium.hGlobal);
        if (const void* block = GlobalLock(medium.hGlobal)) {
            const auto array = ParseShellIdListArray(
                std::span<const std::uint8_t>(static_cast<const std::uint8_t*>(block), size));
            GlobalUnlock(medium.hGlobal);
            if (array) {
                places = array->Absolute();
                std::shared_ptr<ShellFolder> parent;
                std::uint32_t common = kAttributeEffects;
                if (Succeeded(BindIdList(ns, array->parent, parent)) && parent) {
                    for (const IdList& item : array->items) {
                        std::uint32_t mask = kAttributeEffects;
                        if (Succeeded(parent->GetAttributesOf(item, mask))) common &= mask;
                    }
                }
                allowed = common;
            }
        }
    }
    // Reached only after GetData succeeded, so the medium is released exactly when it was filled.
    ReleaseStgMedium(&medium);
    return places;
}

}  // namespace

// The tree as the system's drop target; forwards to the tree while the tree lives.
class TreeDropTarget : public RefCounted<IDropTarget> {
  public:
    explicit TreeDropTarget(TRzShellTree& tree) : tree_(&tree) {}
    void Detach() { tree_ = nullptr; }

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override {
        if (!effect) return E_INVALIDARG;
        // The effect is reset to none before forwarding, so a detached tree or a thrown exception
        // reports that nothing would happen.
        const DWORD allowed = std::exchange(*effect, DROPEFFECT_NONE);
        return NoThrow([&] {
            if (tree_) *effect = tree_->TreeDragEnter(data, keys, at, allowed);
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL at, DWORD* effect) override {
        if (!effect) return E_INVALIDARG;
        const DWORD allowed = std::exchange(*effect, DROPEFFECT_NONE);
        return NoThrow([&] {
            if (tree_) *effect = tree_->TreeDragOver(keys, at, allowed);
            return S_OK;
        });
    }
    HRESULT STDMETHODCALLTYPE DragLeave() override {
        return NoThrow([&] {
            if (tree_) tree_->TreeDragLeave();
            return S_OK;
        });
    }
    // The effect is set as soon as the drop is done, so a failure after it still tells the
    // source what happened to its items.
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override {
        if (!effect) return E_INVALIDARG;
        const DWORD allowed = std::exchange(*effect, DROPEFFECT_NONE);
        return NoThrow([&] {
            if (tree_) tree_->TreeDrop(data, keys, at, allowed, *effect);
            return S_OK;
        });
    }

  private:
    TRzShellTree* tree_;
};

void TRzShellTree::Warn(const std::string& text) {
    // A set onWarning handler takes the text; otherwise a warning box with an empty caption is
    // shown over the top-level owner.
    if (onWarning) {
        onWarning(text);
    } else {
        MessageBoxW(Hwnd(TopLevelOwner()), vemora::win::Widen(text).c_str(), L"", MB_OK | MB_ICONWARNING);
    }
}

void TRzShellTree::OptionsChanged(std::uint16_t previous) {
    // The XOR keeps only the changed option bits, so registration is touched only when stoOleDrop
    // itself flipped on or off.
    if ((previous ^ Options()) & stoOleDrop) RegisterDrop(Options() & stoOleDrop);
    if (hwnd()) {
        // Without dragging out the view starts no drag of its own.
        LONG_PTR style = GetWindowLongPtrW(hwnd(), GWL_STYLE);
        // Without stoOleDrag, TVS_DISABLEDRAGDROP is set so the control raises no drag
        // notifications.
        style = (Options() & stoOleDrag) ? (style & ~static_cast<LONG_PTR>(TVS_DISABLEDRAGDROP))
                                         : (style | TVS_DISABLEDRAGDROP);
        SetWindowLongPtrW(hwnd(), GWL_STYLE, style);
    }
}

// Registers or revokes the tree as a drop target and keeps OLE initialised while a registration
// exists; calls that ask for the current state do nothing.
void TRzShellTree::RegisterDrop(bool on) {
    if (!hwnd()) return;
    if (on && !dropTarget_) {
        // Drops need OLE on this thread, not only COM.
        if (!ole_) ole_.emplace();
        win::ComPtr<IDropTarget> target(new TreeDropTarget(*this));  // COM counts its references
        // If registration fails, dropTarget_ stays empty and the new object is freed with the
        // local ComPtr.
        if (SUCCEEDED(RegisterDragDrop(hwnd(), target.get()))) dropTarget_ = target;
    } else if (!on && dropTarget_) {
        // The window is revoked before Detach, and TreeDragLeave afterwards clears any drag left
        // in progress.
        RevokeDragDrop(hwnd());
        static_cast<TreeDropTarget*>(dropTarget_.get())->Detach();
        dropTarget_.reset();
        TreeDragLeave();
    }
    // OLE is let go only when dropping is off and no target is registered.
    if (!on && !dropTarget_) ole_.reset();
}

TreeNode* TRzShellTree::DropHighlight() const {
    return hwnd() ? NodeOf(TreeView_GetDropHilight(hwnd())) : nullptr;
}

void TRzShellTree::HighlightDropNode(TreeNode* node) {
    if (!hwnd()) return;
    const HTREEITEM item = node && node->viewItem ? ItemOf(*node) : nullptr;
    // The drop highlight is changed only when it moves to a different item, which avoids needless
    // repaints during DragOver.
    if (TreeView_GetDropHilight(hwnd()) != item) TreeView_SelectDropTarget(hwnd(), item);
}

win::ComPtr<IDataObject> TRzShellTree::DataObjectOf(TreeNode& node) {
    win::ComPtr<IDataObject> data;
    UIObjectOf(node, IID_IDataObject, data.PutVoid());
    return data;
}

win::ComPtr<IDropTarget> TRzShellTree::DropTargetOf(TreeNode& node) {
    win::ComPtr<IDropTarget> target;
    if (!node.data) return target;
    // The desktop root has no containing item to ask, so its drop target comes from its own
    // folder's view object.
    if (!node.data->AbsIdList().HasItems()) {
        // The desktop takes drops through its own view object.
        const auto own = node.data->OwnFolder();
        auto* desktop = dynamic_cast<WindowsFolder*>(own.get());
        if (desktop) desktop->get()->CreateViewObject(Hwnd(Owner()), IID_IDropTarget, target.PutVoid());
        return target;
    }
    UIObjectOf(node, IID_IDropTarget, target.PutVoid());
    return target;
}

TreeNode* TRzShellTree::NodeAtScreen(POINTL at) {
    TVHITTESTINFO hit{};
    hit.pt = {at.x, at.y};
    ScreenToClient(hwnd(), &hit.pt);
    TreeNode* node = NodeOf(TreeView_HitTest(hwnd(), &hit));
    // Only hits on the item itself count; points in the indent or beside the label give no node.
    return node && (hit.flags & TVHT_ONITEM) ? node : nullptr;
}

DWORD TRzShellTree::EffectOn(TreeNode* node, IDataObject* data, DWORD keys, POINTL at, DWORD allowed) {
    if (!node || !node->data) return DROPEFFECT_NONE;
    // A folder dropped into itself or below it would chase its own tail.
    if (DropsIntoItself(Namespace(), overItems_, node->data->AbsIdList())) return DROPEFFECT_NONE;
    win::ComPtr<IDropTarget> target = DropTargetOf(*node);
    if (!target) return DROPEFFECT_NONE;
    ComItemDropTarget item(*target.get(), data);
    // The effects the source allows are narrowed by those every dragged item allows. For example,
    // a source offering copy and move for items that allow only copy asks the target with copy
    // alone. The reply then passes through EffectFromKeys with the keys held.
    const std::uint32_t answer = AskItemTarget(item, keys, {at.x, at.y}, allowed & overAllowed_);
    return EffectFromKeys(keys, answer);
}

DWORD TRzShellTree::TreeDragEnter(IDataObject* data, DWORD keys, POINTL at, DWORD allowed) {
    // The ComPtr takes over a raw pointer without adding a reference (as it does for objects made
    // with new), so the explicit AddRef gives the tree its own reference, dropped again in
    // TreeDragLeave.
    overData_ = win::ComPtr<IDataObject>(data);
    if (data) data->AddRef();
    dragKeys_ = keys;
    // The dragged items and their common effects are worked out once per entry, then reused by
    // DragOver and Drop.
    overItems_ = PlacesIn(data, Namespace(), overAllowed_);
    // The rest area and time for opening a node under a resting pointer come from the system's
    // mouse-hover settings.
    autoOpen_ = DragAutoOpen(HoverSetting(SPI_GETMOUSEHOVERWIDTH), HoverSetting(SPI_GETMOUSEHOVERHEIGHT),
                             HoverSetting(SPI_GETMOUSEHOVERTIME));
    TreeNode* node = NodeAtScreen(at);
    const DWORD effect = EffectOn(node, data, keys, at, allowed);
    if (node && node->data) HighlightDropNode(node);
    return effect;
}

DWORD TRzShellTree::TreeDragOver(DWORD keys, POINTL at, DWORD allowed) {
    TreeNode* node = NodeAtScreen(at);
    // DragOver has no data argument, so the object kept at DragEnter is used.
    DWORD effect = EffectOn(node, overData_.get(), keys, at, allowed);
    const TreeNode* before = DropHighlight();
    HighlightDropNode(node && node->data ? node : nullptr);

    POINT client{at.x, at.y};
    ScreenToClient(hwnd(), &client);
    RECT area{};
    GetClientRect(hwnd(), &area);
    const DragAutoScroll::Step step = autoScroll_.Next({client.x, client.y}, area.right, area.bottom, Now());
    if (step.dx) SendMessageW(hwnd(), WM_HSCROLL, step.dx < 0 ? SB_LINELEFT : SB_LINERIGHT, 0);
    if (step.dy) SendMessageW(hwnd(), WM_VSCROLL, step.dy < 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    // DROPEFFECT_SCROLL tells the source the view scrolled on this pass.
    if (step.dx || step.dy) effect |= DROPEFFECT_SCROLL;
    if (autoOpen_.Rested({client.x, client.y}, Now()) && node) AutoOpen(*node);
    // UpdateWindow paints a moved highlight right away, because the OLE drag loop may delay normal
    // painting.
    if (before != DropHighlight()) UpdateWindow(hwnd());
    return effect;
}

void TRzShellTree::TreeDragLeave() {
    overData_.reset();
    overItems_.clear();
    autoOpen_.Reset();
    HighlightDropNode(nullptr);
}

void TRzShellTree::TreeDrop(IDataObject* data, DWORD keys, POINTL at, DWORD allowed, DWORD& effect) {
    // The buttons held at entry: the shell's targets show their menu after a right drag.
    keys |= dragKeys_ & (MK_LBUTTON | MK_RBUTTON);
    TreeNode* node = NodeAtScreen(at);
    effect = DROPEFFECT_NONE;
    if (node && node->data && !DropsIntoItself(Namespace(), overItems_, node->data->AbsIdList())) {
        if (win::ComPtr<IDropTarget> target = DropTargetOf(*node)) {
            ComItemDropTarget item(*target.get(), data);
            WaitCursor(true);
            std::uint32_t done = DROPEFFECT_NONE;
            // The data passed to Drop is used here, not the object kept at DragEnter.
            DropOnItemTarget(item, keys, {at.x, at.y}, allowed & overAllowed_, done);
            WaitCursor(false);
            effect = done;
        }
    }
    // The drag state is cleared and the tree refreshed after every drop, including one that did
    // nothing.
    TreeDragLeave();
    RefreshTree();
}

void TRzShellTree::BeginOleDrag(TreeNode* node, DWORD button) {
    // Only non-root nodes with data can be dragged, and only when stoOleDrag is set.
    if (!(Options() & stoOleDrag) || !node || !node->parent || !node->data) return;
    win::ComPtr<IDataObject> data = DataObjectOf(*node);
    if (!data) return;
    std::uint32_t allowed = kAttributeEffects;
    if (auto folder = node->data->ContainingFolder();
        !folder || !Succeeded(folder->GetAttributesOf(node->data->RelIdList(), allowed))) {
        allowed = kAttributeEffects;
    }
    // If the attributes cannot be read, all three effects are allowed. The mask then strips every
    // other attribute bit, leaving only copy, move and link.
    allowed &= kAttributeEffects;
    HighlightDropNode(node);
    if (!ole_) ole_.emplace();
    win::ComPtr<IDropSource> source(new DropSource(button));
    // Refreshes stay deferred while DoDragDrop's modal loop runs, including one asked for by a
    // drop back onto this tree.
    SetDeferRefresh(true);
    DWORD effect = DROPEFFECT_NONE;
    const HRESULT hr = DoDragDrop(data.get(), source.get(), allowed, &effect);
    HighlightDropNode(nullptr);
    if (hr == DRAGDROP_S_DROP) RefreshTree();  // still held back: only marked
    SetDeferRefresh(false);                    // one refresh for the drop and whatever was held back
}

bool TRzShellTree::SendNodeTo(TreeNode& node, const SendToEntry& entry) {
    // hr keeps the code of the first step that failed, so the warning names that cause. Without a
    // data object it stays kFail.
    HResult hr = kFail;
    bool sent = false;
    std::uint32_t effect = kDropNone;
    win::ComPtr<IDataObject> data = DataObjectOf(node);
    IdList folderAbs;
    std::shared_ptr<ShellFolder> folder;
    if (data && Succeeded(hr = Namespace().SpecialFolderLocation(kCsidlSendTo, folderAbs)) &&
        Succeeded(hr = BindIdList(Namespace(), folderAbs, folder))) {
        IdList item;
        auto* windowsFolder = dynamic_cast<WindowsFolder*>(folder.get());
        win::ComPtr<IDropTarget> target;
        if (!windowsFolder) {
            hr = kFail;
        } else if (Succeeded(hr = folder->ParseDisplayName(Owner(), entry.name, item))) {
            LPCITEMIDLIST items[] = {Pidl(item)};
            hr = windowsFolder->get()->GetUIObjectOf(Hwnd(Owner()), 1, items, IID_IDropTarget, nullptr,
                                                     target.PutVoid());
        }
        if (Succeeded(hr) && target) {
            ComItemDropTarget drop(*target.get(), data.get());
            WaitCursor(true);
            // The send acts like a left-button copy drop at the origin; it counts as sent only if
            // the call succeeded and some effect happened.
            hr = DropOnItemTarget(drop, kKeyLButton, {0, 0}, kDropCopy, effect);
            WaitCursor(false);
            sent = Succeeded(hr) && effect != kDropNone;
            if (Succeeded(hr) && !sent) hr = kFail;  // the entry refused the item
        } else if (Succeeded(hr)) {
            hr = kFail;
        }
    }
    if (!sent) {
        // The warning shows the error text, the node's text and the entry's label.
        Warn(FormatStrPos(kUnableToSendTo, {Namespace().ErrorText(hr), node.text, SendToLabel(entry.name)}));
    }
    return sent;
}

bool TRzShellTree::FillSendToMenu(HMENU submenu) {
    const int count = GetMenuItemCount(submenu);
    const UINT state = count == 1 ? GetMenuState(submenu, 0, MF_BYPOSITION) : 0;
    // The submenu is only replaced when it looks like the shell's placeholder, judging from its
    // item count and whether its single item is greyed. A failed GetMenuState (-1) counts as not
    // greyed.
    if (!IsSendToPlaceholder(count, state != UINT(-1) && (state & MF_GRAYED))) return false;
    SendToList& list = ProcessSendToList();
    list.Fill(Namespace());
    if (list.Entries().empty()) return true;  // the greyed placeholder stays: nothing to send to
    DeleteMenu(submenu, 0, MF_BYPOSITION);
    for (std::size_t i = 0; i < list.Entries().size(); ++i) {
        // Entry i gets command ID i + 1, so the first entry gets ID 1. That keeps every ID in the
        // 1..999 range that MeasureSendTo and DrawSendTo accept; the item data carries the index
        // i.
        AppendMenuW(submenu, MF_OWNERDRAW, static_cast<UINT_PTR>(i + 1), reinterpret_cast<LPCWSTR>(i));
    }
    return true;
}

namespace {
// The font the system draws menus in, for the owner-drawn send-to items.
vemora::win::UniqueFont MenuFont() {
    NONCLIENTMETRICSW metrics{sizeof(metrics)};
    // Returns an empty font when the system metrics cannot be read.
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return {};
    return vemora::win::UniqueFont(CreateFontIndirectW(&metrics.lfMenuFont));
}
}  // namespace

bool TRzShellTree::MeasureSendTo(MEASUREITEMSTRUCT& item) {
    // Send-to items use IDs 1..999, below the shell's commands, which start at 1000.
    if (item.CtlType != ODT_MENU || item.itemID < 1 || item.itemID >= 1000) return false;
    const SendToEntry* entry = ProcessSendToList().ForCommand(item.itemID);
    if (!entry) return false;
    const std::wstring text = vemora::win::Widen(SendToLabel(entry->name));
    // A font is created and destroyed on every measure.
    const vemora::win::UniqueFont font = MenuFont();
    SIZE size{};
    {
        const vemora::win::ClientDc dc(hwnd());
        const vemora::win::ScopedSelect select(dc.get(), font.get());
        GetTextExtentPoint32W(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
    }
    // The layout matches DrawSendTo: a 4-pixel margin, a 16-pixel icon, a 6-pixel gap, the text,
    // then 8 pixels on the right. For example, text 60 wide gives 94.
    item.itemWidth = static_cast<UINT>(4 + 16 + 6 + size.cx + 8);
    // The height is at least 20. For example, text 18 high gives 22.
    item.itemHeight = static_cast<UINT>(std::max<LONG>(20, size.cy + 4));
    return true;
}

bool TRzShellTree::DrawSendTo(const DRAWITEMSTRUCT& item) {
    if (item.CtlType != ODT_MENU || item.itemID < 1 || item.itemID >= 1000) return false;
    const SendToEntry* entry = ProcessSendToList().ForCommand(item.itemID);
    if (!entry) return false;
    const bool selected = item.itemState & ODS_SELECTED;
    const HDC dc = item.hDC;
    FillRect(dc, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
    // Centres a 16-pixel icon vertically. For example, an item 22 high at top 100 puts the icon at
    // 103.
    const int top = item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - 16) / 2;
    // A negative icon index draws no icon, but the text keeps its indent.
    if (entry->icon >= 0) {
        ImageList_Draw(SystemImageList(true), entry->icon, dc, item.rcItem.left + 4, top, ILD_TRANSPARENT);
    }
    const vemora::win::UniqueFont font = MenuFont();
    const HGDIOBJ old = SelectObject(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    RECT text = item.rcItem;
    text.left += 4 + 16 + 6;
    const std::wstring label = vemora::win::Widen(SendToLabel(entry->name));
    // DT_NOPREFIX shows an ampersand in a name as it is, instead of as an underline marker.
    DrawTextW(dc, label.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The old font is selected back before the menu font is destroyed at the end of the scope.
    SelectObject(dc, old);
    return true;
}

}  // namespace vemora::shell
