// The shell tree against the real shell, in a real tree-view.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <vector>

#include "shell/shell_ops.h"
#include "shell/win/rz_shell_tree.h"
#include "shell/win/select_folder_dialog.h"
#include "shell/win/windows_namespace.h"
#include "support/pump.h"
#include "support/spy_namespace.h"
#include "support/test_dir.h"
#include "win/error_text.h"
#include "win/text.h"
#include "win/window.h"

namespace vemora::shell {
namespace {

// SetErrorMode both sets the mode and returns the previous one, so reading it means setting 0 and
// at once putting the old mode back; the result tells whether critical-error boxes are suppressed.
bool CriticalErrorsOff() {
    const UINT mode = SetErrorMode(0);
    SetErrorMode(mode);
    return mode & SEM_FAILCRITICALERRORS;
}

// Message boxes and other dialogs of this thread.
BOOL CALLBACK CountDialog(HWND hwnd, LPARAM count) {
    // 16 characters hold "#32770", the class of standard dialogs and message boxes; longer class
    // names are cut short and never match.
    wchar_t name[16] = {};
    GetClassNameW(hwnd, name, 16);
    // Only visible dialogs count; the counter arrives through the LPARAM as a pointer to an int.
    if (IsWindowVisible(hwnd) && std::wstring(name) == L"#32770") ++*reinterpret_cast<int*>(count);
    // TRUE continues the enumeration through every window of the thread.
    return TRUE;
}

int DialogsShown() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &CountDialog, reinterpret_cast<LPARAM>(&count));
    return count;
}

class Host : public vemora::win::Window {
  public:
    bool Create() {
        return Window::Create(L"VemoraShellTreeTestHost", L"shell tree", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                              40, 40, 420, 480, nullptr);
    }
};

class ShellTreeWin : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(host.Create());
        ASSERT_TRUE(tree.Create(host.hwnd(), 4, 4, 400, 430));
        tree.SetShowRoot(true);
        tree.SetOptions(stoContextMenus | stoShowHidden);
    }
    // Does not expand the node; it compares FileSystemPath exactly and skips nodes that have no
    // shell data.
    TreeNode* ChildWithPath(TreeNode& node, const std::string& path) {
        for (auto& child : node.children) {
            if (child->data && child->data->FileSystemPath() == path) return child.get();
        }
        return nullptr;
    }
    // Reads the expanded state from the control itself, not from the node, so it shows what the
    // user sees.
    bool ExpandedInControl(const TreeNode& node) {
        return TreeView_GetItemState(tree.hwnd(), tree.ItemOf(node), TVIS_EXPANDED) & TVIS_EXPANDED;
    }
    // Finds My Computer by comparing absolute ID lists through the namespace, not by display name;
    // it needs a filled tree, because front() on empty Items is undefined.
    TreeNode* Computer() {
        IdList drives;
        EXPECT_TRUE(Succeeded(ns.SpecialFolderLocation(kCsidlDrives, drives)));
        for (auto& child : tree.Items().front()->children) {
            if (child->data && CompareIdLists(ns, child->data->AbsIdList(), drives) == 0) return child.get();
        }
        return nullptr;
    }

    win::ComScope com;
    WindowsNamespace& ns = SystemNamespace();
    Host host;
    TRzShellTree tree{ns};
};

TEST_F(ShellTreeWin, DesktopRootWithMyComputerAndItsDrives) {
    tree.FillTree();
    ASSERT_EQ(tree.Items().size(), 1u);
    TreeNode& root = *tree.Items().front();
    // The display name of the empty ID list is the desktop's name.
    EXPECT_EQ(root.text, DisplayNameOf(ns, nullptr, IdList::Empty(), 1));
    EXPECT_EQ(TreeView_GetSelection(tree.hwnd()), tree.ItemOf(root));
    EXPECT_TRUE(ExpandedInControl(root));
    TreeNode* computer = Computer();
    ASSERT_NE(computer, nullptr) << "no My Computer under the desktop";
    // The control has no child items yet: My Computer's contents are listed only when it is
    // expanded.
    EXPECT_TRUE(TreeView_GetChild(tree.hwnd(), tree.ItemOf(*computer)) == nullptr)
        << "filled only when expanded";
    TreeView_Expand(tree.hwnd(), tree.ItemOf(*computer), TVE_EXPAND);  // as a click on its button
    EXPECT_NE(ChildWithPath(*computer, "C:\\"), nullptr);
    EXPECT_NE(ChildWithPath(*computer, "Z:\\"), nullptr);
    EXPECT_TRUE(ExpandedInControl(*computer));
    EXPECT_GT(TreeView_GetCount(tree.hwnd()), 3u);
}

TEST_F(ShellTreeWin, ANewWindowOfAnAutoFillingTreeFillsItselfOnce) {
    // With stoAutoFill, Create does not fill at once; the fill happens only once messages are
    // pumped, after the owner has finished setting options.
    TRzShellTree autoFilled(ns);
    autoFilled.SetOptions(stoAutoFill);
    ASSERT_TRUE(autoFilled.Create(host.hwnd(), 4, 4, 400, 430));
    EXPECT_TRUE(autoFilled.Items().empty()) << "filled before its owner finished setting it up";
    ASSERT_TRUE(vemora::test::PumpUntil([&] { return !autoFilled.Items().empty(); }));
    EXPECT_EQ(autoFilled.Items().size(), 1u);

    // An explicit FillTree before the pending auto-fill runs keeps its root node: the pending fill
    // sees a filled tree and leaves it alone.
    TRzShellTree filledMeanwhile(ns);
    filledMeanwhile.SetOptions(stoAutoFill);
    ASSERT_TRUE(filledMeanwhile.Create(host.hwnd(), 4, 4, 400, 430));
    filledMeanwhile.FillTree();
    const TreeNode* root = filledMeanwhile.Items().front().get();
    vemora::test::PumpFor(100);
    ASSERT_EQ(filledMeanwhile.Items().size(), 1u);
    EXPECT_EQ(filledMeanwhile.Items().front().get(), root) << "a filled tree is not filled again";

    tree.FillTree();
    // Destroying the window clears the tree's nodes along with it.
    DestroyWindow(tree.hwnd());
    EXPECT_TRUE(tree.Items().empty()) << "nodes outlived their window";
}

TEST_F(ShellTreeWin, LocatesADeepFolderExpandingEveryLevel) {
    vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    const std::string target = dir.Make("a\\b");
    // Setting the selected location before FillTree makes the fill open each ancestor down to a\b
    // and select it.
    tree.SelectedLocation().SetFileSystemPath(target);
    ASSERT_TRUE(tree.SelectedLocation().ItemIdList().HasItems());
    tree.FillTree();
    TreeNode* selected = tree.Selected();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->data->FileSystemPath(), target);
    EXPECT_EQ(PathFromIdList(ns, selected->data->AbsIdList()), target);
    EXPECT_EQ(TreeView_GetSelection(tree.hwnd()), tree.ItemOf(*selected));
    // Walks parents up to the root; every ancestor must be open in the control, not just in the
    // node data.
    for (TreeNode* n = selected->parent; n; n = n->parent) EXPECT_TRUE(ExpandedInControl(*n)) << n->text;
    EXPECT_EQ(selected->text, "b");
}

TEST_F(ShellTreeWin, FolderCreatedOutsideAppearsAfterRefresh) {
    vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    const std::string parent = dir.Make("p");
    tree.SelectedLocation().SetFileSystemPath(parent);
    tree.FillTree();
    TreeNode* node = tree.Selected();
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->children.empty());
    // Created behind the tree's back, so only RefreshTree can learn of it.
    ASSERT_TRUE(CreateDirectoryW(vemora::win::Widen(parent + "\\late").c_str(), nullptr));
    tree.RefreshTree();
    // This shell gives every folder an expand button, so the new one shows on expanding.
    TreeView_Expand(tree.hwnd(), tree.ItemOf(*node), TVE_EXPAND);
    ASSERT_EQ(node->children.size(), 1u);
    EXPECT_EQ(node->children[0]->text, "late");
    EXPECT_NE(TreeView_GetChild(tree.hwnd(), tree.ItemOf(*node)), nullptr);
    EXPECT_EQ(tree.Selected(), node);

    ASSERT_TRUE(RemoveDirectoryW(vemora::win::Widen(parent + "\\late").c_str()));
    // Selects the child and then refreshes after deleting its folder, so RefreshTree has to move
    // the selection up to p.
    tree.Select(node->children[0].get());
    tree.RefreshTree();
    EXPECT_TRUE(node->children.empty());
    EXPECT_EQ(tree.Selected(), node) << "the selection moves up from a deleted folder";
}

TEST_F(ShellTreeWin, IconsComeFromTheSystemListOnFirstDraw) {
    tree.FillTree();
    TreeNode& root = *tree.Items().front();
    // The tree draws with the image list that SystemImageList(true) returns, rather than with a
    // list of its own.
    EXPECT_EQ(TreeView_GetImageList(tree.hwnd(), TVSIL_NORMAL), SystemImageList(true));
    TreeNode* computer = Computer();
    ASSERT_NE(computer, nullptr);
    // UpdateWindow forces the first paint; icon indices are assigned while drawing, so they are
    // compared only after painting and pumping.
    UpdateWindow(tree.hwnd());
    vemora::test::PumpFor(100);
    EXPECT_EQ(computer->imageIndex, ns.SysIconIndex(computer->data->AbsIdList(), false));
    EXPECT_NE(root.imageIndex, 0);
}

// A folder whose listing fails part way: the user reads the system's text for the error in the
// tree's words, never as an internal error, and the node stays closed.
TEST_F(ShellTreeWin, ShellFailuresShowTheSystemsTextInTheTreesWords) {
    vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    dir.Make("p\\q");
    // Win32 errors wrapped as HRESULTs alongside COM codes such as E_NOINTERFACE, which belongs to
    // no Win32 facility.
    const HResult codes[] = {kAccessDenied, HRESULT_FROM_WIN32(ERROR_NOT_READY),
                             HRESULT_FROM_WIN32(ERROR_BAD_NETPATH), E_OUTOFMEMORY, E_NOINTERFACE};
    for (const HResult code : codes) {
        // A fresh spy and tree for each code, so no failure or warning carries over into the next
        // round.
        SpyNamespace spy;
        TRzShellTree spied(spy);
        ASSERT_TRUE(spied.Create(host.hwnd(), 4, 4, 400, 430));
        spied.SetOptions(stoShowHidden);
        spied.BaseFolder().SetFileSystemPath(dir.path());
        spied.FillTree();
        ASSERT_FALSE(spied.Items().empty());
        TreeNode* p = nullptr;
        for (auto& child : spied.Items().front()->children) {
            if (child->text == "p") p = child.get();
        }
        ASSERT_NE(p, nullptr);
        std::vector<std::string> warnings;
        spied.onWarning = [&](const std::string& text) { warnings.push_back(text); };
        // Armed only after the fill, so it is the expansion of p that meets the failure.
        spy.failNext = code;
        TreeView_Expand(spied.hwnd(), spied.ItemOf(*p), TVE_EXPAND);
        const std::string system = vemora::win::SystemErrorText(static_cast<DWORD>(code));
        ASSERT_EQ(warnings.size(), 1u) << std::hex << code;
        EXPECT_EQ(warnings[0], "Unable to show the contents of 'p'\n\n" + system);
        char hex[16];
        // Eight upper-case hex digits, e.g. E_NOINTERFACE becomes "0x80004002", used to label the
        // check and the recorded property.
        snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(code));
        // Win32 errors in an HRESULT have the system's text; another code without one is
        // named in hexadecimal, never as a large decimal number.
        if (HRESULT_FACILITY(code) == FACILITY_WIN32) {
            // Checks for the fallback prefix that stands in when the system has no message for a
            // code.
            EXPECT_EQ(system.find("系统错误"), std::string::npos) << "the system has a text for " << hex;
        } else if (system.find("系统错误") != std::string::npos) {
            EXPECT_EQ(system, std::string("系统错误 ") + hex);
        }
        // A failed listing leaves p closed in the control.
        EXPECT_FALSE(ExpandedInControl(*p));
        // Records each code's warning text in the test report under its hex name.
        RecordProperty(hex, warnings[0]);
    }
}

// The picker cannot list its root: Execute ends with the shell's error (the caller words it)
// and the owner it disabled is usable again.
TEST_F(ShellTreeWin, APickerThatCannotListItsRootFreesItsOwner) {
    SpyNamespace spy;
    // The spy fails the dialog's first listing, so the picker cannot fill its root.
    spy.failNext = kAccessDenied;
    TRzSelectFolderDialog dialog(spy);
    dialog.Owner = host.hwnd();
    // Execute has to throw ShellError; reaching ADD_FAILURE means nothing was thrown.
    try {
        dialog.Execute();
        ADD_FAILURE() << "the failure did not reach the caller";
    } catch (const ShellError& error) {
        EXPECT_EQ(std::string(error.what()), vemora::win::SystemErrorText(static_cast<DWORD>(kAccessDenied)));
    }
    // The dialog disabled its owner while it ran; after the failure the owner must be enabled
    // again and the form gone.
    EXPECT_TRUE(IsWindowEnabled(host.hwnd()));
    EXPECT_EQ(dialog.Form(), nullptr);
}

TEST_F(ShellTreeWin, UnreadablePlacesKeepTheirExpandButtonWithoutAnErrorBox) {
    vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    // A drive letter whose target is missing stands for a drive without its medium.
    wchar_t drive[] = L"?:";
    // Scans up from Q for a letter that GetLogicalDrives does not report as in use; a letter's bit
    // is 1 << (letter - 'A'), e.g. bit 16 for Q, and the scan stops at Z.
    for (drive[0] = L'Q'; drive[0] < L'Z' && (GetLogicalDrives() & (1u << (drive[0] - L'A'))); ++drive[0]) {
    }
    // Maps the letter to a folder that does not exist, so the drive appears in the shell but
    // cannot be read.
    ASSERT_TRUE(DefineDosDeviceW(0, drive, vemora::win::Widen(dir.path() + "\\missing").c_str()));
    // Removes the mapping on every way out of the test, including an ASSERT that returns early.
    struct Undefine {
        const wchar_t* drive;
        ~Undefine() { DefineDosDeviceW(DDD_REMOVE_DEFINITION, drive, nullptr); }
    } undefine{drive};
    const std::string driveRoot = vemora::win::Narrow(drive) + "\\";
    // gone gets a subfolder so that its node shows an expand button before it vanishes.
    const std::string vanished = dir.Make("gone\\inside");

    struct Case {
        const char* what;
        std::string path;
        std::function<void()> makeUnreadable;
    };
    const Case cases[] = {
        {"a drive without its medium", driveRoot, [] {}},
        {"a folder removed after it was listed", dir.path() + "\\gone",
         [&] {
             // The inner folder goes first, because RemoveDirectoryW removes only empty folders.
             RemoveDirectoryW(vemora::win::Widen(vanished).c_str());
             RemoveDirectoryW(vemora::win::Widen(dir.path() + "\\gone").c_str());
         }},
    };
    for (const auto& c : cases) {
        SpyNamespace spy;
        std::vector<bool> enumerations;  // critical-error boxes off during each
        // Records the error mode during each enumeration the spy sees.
        spy.onEnumerate = [&] { enumerations.push_back(CriticalErrorsOff()); };
        TRzShellTree spied(spy);
        ASSERT_TRUE(spied.Create(host.hwnd(), 4, 4, 400, 430));
        spied.SetOptions(stoShowHidden);
        spied.SelectedLocation().SetFileSystemPath(c.path);
        spied.FillTree();
        TreeNode* node = spied.Selected();
        ASSERT_TRUE(node && node->data) << c.what;
        ASSERT_EQ(node->data->FileSystemPath(), c.path) << c.what;
        // The node must offer an expand button before it becomes unreadable, or the later check
        // proves nothing.
        ASSERT_TRUE(node->hasChildren) << c.what;
        c.makeUnreadable();
        // Drops the enumerations made during the fill, leaving only the one the expansion makes.
        enumerations.clear();
        // Taken before the expansion so the test can show that the tree puts back whatever mode it
        // found.
        const bool modeBefore = CriticalErrorsOff();
        TreeView_Expand(spied.hwnd(), spied.ItemOf(*node), TVE_EXPAND);  // as a click on its button
        // No dialog of this thread is showing, neither a critical-error box nor a warning box.
        EXPECT_EQ(DialogsShown(), 0) << c.what;
        EXPECT_TRUE(node->children.empty()) << c.what;
        EXPECT_TRUE(node->hasChildren) << c.what << ": the user can try again";
        // Reads cChildren from the control, which decides whether the button is drawn.
        TVITEMW item{TVIF_CHILDREN};
        item.hItem = spied.ItemOf(*node);
        ASSERT_TRUE(TreeView_GetItem(spied.hwnd(), &item));
        EXPECT_EQ(item.cChildren, 1) << c.what << ": the control still shows the button";
        // Exactly one enumeration, made with critical-error boxes turned off.
        EXPECT_EQ(enumerations, std::vector<bool>{true}) << c.what << ": boxes are off while enumerating";
        EXPECT_EQ(CriticalErrorsOff(), modeBefore) << c.what << ": the error mode is restored";
    }
}

// The user's wheel setting as the system reports it, restored afterwards.
class WheelSetting {
  public:
    // Saves the current setting first; saved_ keeps 3 if the read fails. fWinIni 0 neither writes
    // the change to the user profile nor broadcasts it.
    explicit WheelSetting(UINT lines) {
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &saved_, 0);
        SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, 0);
    }
    ~WheelSetting() { SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, saved_, nullptr, 0); }
    // Copying is deleted so the destructor restores the setting only once.
    WheelSetting(const WheelSetting&) = delete;
    WheelSetting& operator=(const WheelSetting&) = delete;

  private:
    UINT saved_ = 3;
};

// One notch scrolls the lines the user set, or a page for "one screen per notch" and for
// more lines than the tree shows; it never sends a scroll message per line of UINT_MAX.
TEST_F(ShellTreeWin, WheelNotchScrollsLinesOrOnePage) {
    vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    // Eighty subfolders named f100 to f179 have names of equal width, so they sort in creation
    // order, more than a page of rows.
    for (int i = 0; i < 80; ++i) dir.Make("many\\f" + std::to_string(100 + i));
    tree.SelectedLocation().SetFileSystemPath(dir.Make("many"));
    tree.FillTree();
    TreeNode* many = tree.Selected();
    ASSERT_NE(many, nullptr);
    TreeView_Expand(tree.hwnd(), tree.ItemOf(*many), TVE_EXPAND);
    // The number of rows one page shows, which is the scroll expected for a whole page.
    const int page = static_cast<int>(TreeView_GetVisibleCount(tree.hwnd()));
    ASSERT_GT(page, 5);
    // Counts rows from the root, in visible order, down to the first row on screen.
    const auto firstVisibleRow = [&] {
        int row = 0;
        const HTREEITEM first = TreeView_GetFirstVisible(tree.hwnd());
        for (HTREEITEM at = TreeView_GetRoot(tree.hwnd()); at && at != first;
             at = TreeView_GetNextVisible(tree.hwnd(), at)) {
            ++row;
        }
        return row;
    };
    const struct {
        const char* name;
        UINT setting;
        int rows;  // down one notch
    } cases[] = {
        {"3 lines", 3, 3},
        {"one screen per notch", WHEEL_PAGESCROLL, page},
        {"more lines than the tree shows", 1000, page},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WheelSetting setting(c.setting);
        TreeView_EnsureVisible(tree.hwnd(), tree.ItemOf(*many));
        // Back at the top before each case, so each notch starts from the same row.
        SendMessageW(tree.hwnd(), WM_VSCROLL, SB_TOP, 0);
        const int before = firstVisibleRow();
        const ULONGLONG start = GetTickCount64();
        // One notch downward: -WHEEL_DELTA (120) in the high word of wParam.
        SendMessageW(tree.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
        // WHEEL_PAGESCROLL is UINT_MAX, so scrolling it one line at a time would far exceed this
        // bound.
        EXPECT_LT(GetTickCount64() - start, 2000u);
        // A tolerance of one row allows for a partly visible last row.
        EXPECT_NEAR(firstVisibleRow() - before, c.rows, 1);
        SendMessageW(tree.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
        // One notch up must undo the notch down exactly.
        EXPECT_EQ(firstVisibleRow(), before) << "back up by the same notch";
    }
}

}  // namespace
}  // namespace vemora::shell
