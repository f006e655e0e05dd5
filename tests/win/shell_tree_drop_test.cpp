// The shell tree's drag and drop and send-to against the real shell: the tree's registered
// drop target driven as the system's drag loop drives it.
#include <windows.h>
#include <commctrl.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/win/rz_shell_tree.h"
#include "shell/win/windows_namespace.h"
#include "support/pump.h"
#include "support/test_dir.h"
#include "win/text.h"
#include "win/window.h"

namespace vemora::shell {
namespace {

// A visible top-level window that parents the tree under test; Create passes on the base class's
// success flag.
class DropHost : public vemora::win::Window {
  public:
    bool Create() {
        return Window::Create(L"VemoraDropHost", L"shell tree drops", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 40,
                              40, 420, 480, nullptr);
    }
};

// The shell's data object for one file-system place, as a drag from elsewhere carries it.
win::ComPtr<IDataObject> DataObjectFor(const std::string& path) {
    // Stays null on any failure, so callers check the result with ASSERT_TRUE before dragging it.
    win::ComPtr<IDataObject> data;
    LPITEMIDLIST absolute = nullptr;
    // The absolute item ID list comes from the shell allocator and is released with CoTaskMemFree
    // further down, on both paths.
    if (FAILED(SHParseDisplayName(vemora::win::Widen(path).c_str(), nullptr, &absolute, 0, nullptr)))
        return data;
    win::ComPtr<IShellFolder> parent;
    LPCITEMIDLIST last = nullptr;
    // SHBindToParent sets `last` to point inside `absolute`, so GetUIObjectOf has to run before
    // `absolute` is freed.
    if (SUCCEEDED(SHBindToParent(absolute, IID_IShellFolder, parent.PutVoid(), &last))) {
        // The parent folder's data object for its one child, the same kind of object a drag from
        // Explorer carries; if the call fails, data stays null.
        parent->GetUIObjectOf(nullptr, 1, &last, IID_IDataObject, nullptr, data.PutVoid());
    }
    CoTaskMemFree(absolute);
    return data;
}

class ShellTreeDrop : public testing::Test {
  protected:
    // SetOptions replaces the whole option set, so the tests add stoOleDrop with Options() | to
    // keep stoShowHidden.
    void SetUp() override {
        ASSERT_TRUE(host.Create());
        ASSERT_TRUE(tree.Create(host.hwnd(), 4, 4, 400, 430));
        tree.SetShowRoot(true);
        tree.SetOptions(stoShowHidden);
    }
    // Expands the node first so its children are listed, then matches display text exactly;
    // returns null when no child has that text.
    TreeNode* Child(TreeNode& node, const std::string& text) {
        tree.Expand(node);
        for (auto& child : node.children) {
            if (child->text == text) return child.get();
        }
        return nullptr;
    }
    // The screen point at the centre of a node's label.
    POINTL Over(const TreeNode& node) {
        // TRUE asks for the label's rectangle alone, not the whole row, so the centre falls on the
        // node's text.
        RECT label{};
        TreeView_GetItemRect(tree.hwnd(), tree.ItemOf(node), &label, TRUE);
        POINT centre{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
        // IDropTarget methods take screen coordinates, while the item rectangle is in the tree's
        // client coordinates.
        ClientToScreen(tree.hwnd(), &centre);
        return {centre.x, centre.y};
    }

    // Members are built in this order and destroyed in reverse, so the tree goes before its host
    // window, and COM is uninitialised last.
    win::ComScope com;
    WindowsNamespace& ns = SystemNamespace();
    DropHost host;
    TRzShellTree tree{ns};
};

TEST_F(ShellTreeDrop, RegisteredForDropsWhileTheOptionIsOn) {
    // While stoOleDrop is off the window has no OLE drop target, so RevokeDragDrop answers
    // DRAGDROP_E_NOTREGISTERED; the same check after clearing the option shows the registration is
    // really withdrawn.
    EXPECT_FALSE(tree.DropRegistered());
    EXPECT_EQ(RevokeDragDrop(tree.hwnd()), DRAGDROP_E_NOTREGISTERED);
    tree.SetOptions(tree.Options() | stoOleDrop);
    ASSERT_TRUE(tree.DropRegistered());
    // The tree holds the window's registration itself, so a second RegisterDragDrop on the same
    // window is refused as already registered.
    EXPECT_EQ(RegisterDragDrop(tree.hwnd(), tree.DropTarget()), DRAGDROP_E_ALREADYREGISTERED);
    tree.SetOptions(tree.Options() & ~stoOleDrop);
    EXPECT_FALSE(tree.DropRegistered());
    EXPECT_EQ(RevokeDragDrop(tree.hwnd()), DRAGDROP_E_NOTREGISTERED);
    // Dragging out is governed by stoOleDrag, on its own, through the control's
    // TVS_DISABLEDRAGDROP style rather than through OLE registration.
    EXPECT_TRUE(GetWindowLongPtrW(tree.hwnd(), GWL_STYLE) & TVS_DISABLEDRAGDROP)
        << "no drag out without the option";
    tree.SetOptions(tree.Options() | stoOleDrag);
    EXPECT_FALSE(GetWindowLongPtrW(tree.hwnd(), GWL_STYLE) & TVS_DISABLEDRAGDROP);
}

TEST_F(ShellTreeDrop, DropsReachTheFolderUnderThePointerButNeverGoIntoThemselves) {
    vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    const std::string src = dir.Make("src"), inner = dir.Make("src\\inner");
    dir.Make("dst");
    vemora::test::WriteTextFile(dir / "src\\file.txt", "x");
    tree.SetOptions(tree.Options() | stoOleDrop);
    tree.BaseFolder().SetFileSystemPath(dir.path());
    tree.FillTree();
    ASSERT_FALSE(tree.Items().empty());
    TreeNode& root = *tree.Items().front();
    TreeNode* srcNode = Child(root, "src");
    TreeNode* dstNode = Child(root, "dst");
    ASSERT_TRUE(srcNode && dstNode);
    TreeNode* innerNode = Child(*srcNode, "inner");
    ASSERT_NE(innerNode, nullptr);
    // The dragged item is src itself, so inner (inside it) and src (itself) must both refuse,
    // while dst may accept.
    win::ComPtr<IDataObject> data = DataObjectFor(src);
    ASSERT_TRUE(data);
    IDropTarget* target = tree.DropTarget();
    ASSERT_NE(target, nullptr);

    // Ctrl asks for a copy, which every shell target of a folder takes.
    constexpr DWORD all = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK, keys = MK_LBUTTON | MK_CONTROL;
    // refused means the target must answer DROPEFFECT_NONE; otherwise it must answer the copy that
    // Ctrl asks for.
    struct Case {
        TreeNode* node;
        bool refused;
    };
    const Case cases[] = {{innerNode, true}, {srcNode, true}, {dstNode, false}};
    DWORD effect = all;
    // Refused right at entry: the pointer starts over inner, a subfolder of the dragged folder.
    ASSERT_EQ(target->DragEnter(data.get(), keys, Over(*innerNode), &effect), S_OK);
    EXPECT_EQ(effect & all, DROPEFFECT_NONE) << "entering over its own subfolder";
    for (const auto& c : cases) {
        // The target narrows effect in place, so it is reset to all before each call.
        effect = all;
        ASSERT_EQ(target->DragOver(keys, Over(*c.node), &effect), S_OK);
        EXPECT_EQ(effect & all, c.refused ? DROPEFFECT_NONE : DROPEFFECT_COPY) << c.node->text;
        // The highlight follows the pointer even over a node that refuses the drop.
        EXPECT_EQ(tree.DropHighlight(), c.node)
            << "the node under the pointer is highlighted: " << c.node->text;
    }
    effect = all;
    // Dropping on the dragged folder itself is refused, so inner is still there afterwards.
    ASSERT_EQ(target->Drop(data.get(), MK_CONTROL, Over(*srcNode), &effect), S_OK);
    EXPECT_EQ(effect & all, DROPEFFECT_NONE);
    EXPECT_TRUE(vemora::test::Exists(inner)) << "nothing moved into itself";
    EXPECT_EQ(tree.DropHighlight(), nullptr) << "the highlight goes with the drop";

    effect = all;
    // Drop ended the previous drag, so a new DragEnter opens a second drag before the drop on dst.
    ASSERT_EQ(target->DragEnter(data.get(), keys, Over(*dstNode), &effect), S_OK);
    effect = all;
    ASSERT_EQ(target->Drop(data.get(), MK_CONTROL, Over(*dstNode), &effect), S_OK);
    EXPECT_EQ(effect & all, DROPEFFECT_COPY) << "the folder's own target took the copy";
    EXPECT_EQ(tree.DropHighlight(), nullptr);
}

// A shell extension that throws while the tree refreshes after a drop: the system's drag loop
// gets a failure code, not the exception, and still learns what the drop did.
TEST_F(ShellTreeDrop, AThrowingRefreshAfterADropStaysOnOurSideOfTheComBoundary) {
    vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    const std::string src = dir.Make("src");
    dir.Make("dst");
    tree.SetOptions(tree.Options() | stoOleDrop);
    tree.BaseFolder().SetFileSystemPath(dir.path());
    tree.FillTree();
    ASSERT_FALSE(tree.Items().empty());
    TreeNode* dstNode = Child(*tree.Items().front(), "dst");
    ASSERT_NE(dstNode, nullptr);
    win::ComPtr<IDataObject> data = DataObjectFor(src);
    ASSERT_TRUE(data);
    IDropTarget* target = tree.DropTarget();
    ASSERT_NE(target, nullptr);

    constexpr DWORD all = DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK;
    DWORD effect = all;
    ASSERT_EQ(target->DragEnter(data.get(), MK_LBUTTON | MK_CONTROL, Over(*dstNode), &effect), S_OK);
    tree.OnFillStart = [] { throw std::runtime_error("a shell extension failed"); };
    effect = all;
    EXPECT_EQ(target->Drop(data.get(), MK_CONTROL, Over(*dstNode), &effect), E_UNEXPECTED);
    EXPECT_EQ(effect & all, DROPEFFECT_COPY) << "the copy was made before the refresh failed";
    EXPECT_EQ(tree.DropHighlight(), nullptr);

    tree.OnFillStart = nullptr;
    effect = all;
    EXPECT_EQ(target->DragEnter(data.get(), MK_LBUTTON | MK_CONTROL, Over(*dstNode), &effect), S_OK)
        << "drops go on";
    EXPECT_EQ(target->DragLeave(), S_OK);
}

TEST_F(ShellTreeDrop, AFailedSendToNamesWhatFailed) {
    vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    dir.Make("letter");
    tree.BaseFolder().SetFileSystemPath(dir.path());
    tree.FillTree();
    TreeNode* node = Child(*tree.Items().front(), "letter");
    ASSERT_NE(node, nullptr);
    std::vector<std::string> warnings;
    tree.onWarning = [&](const std::string& text) { warnings.push_back(text); };
    EXPECT_FALSE(tree.SendNodeTo(*node, {"No Such Target.lnk", -1}));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Unable to send 'letter' to 'No Such Target'\n\n", 0), 0u) << warnings[0];
    EXPECT_GT(warnings[0].size(), std::string("Unable to send 'letter' to 'No Such Target'\n\n").size())
        << "the system's text for the error";
}

}  // namespace
}  // namespace vemora::shell
