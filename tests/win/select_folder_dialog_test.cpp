// The folder picker against the real shell: Execute runs a real modal form, driven from
// its OnFormShow as a user would press its buttons.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "shell/shell_ops.h"
#include "shell/win/select_folder_dialog.h"
#include "shell/win/windows_namespace.h"
#include "support/test_dir.h"
#include "win/gdi.h"

namespace vemora::shell {
namespace {

class SelectFolderWin : public testing::Test {
  protected:
    // Presses a button of the running form once its loop runs.
    static void Press(vemora::win::Button& button) { PostMessageW(button.hwnd(), BM_CLICK, 0, 0); }
    // Reads the native tree-view state of the item backing node, so a node the wrapper knows about
    // but the control never expanded reads false.
    static bool Expanded(TRzSelectFolderForm& form, const TreeNode& node) {
        return TreeView_GetItemState(form.ShellTree.hwnd(), form.ShellTree.ItemOf(node), TVIS_EXPANDED) &
               TVIS_EXPANDED;
    }

    // Declared first because members are built in declaration order, so COM is set up before the
    // namespace and dialog below and released after them.
    win::ComScope com;
    WindowsNamespace& ns = SystemNamespace();
    // A fresh dialog for each test, built on the shared system namespace.
    TRzSelectFolderDialog dialog{ns};
};

// A deep folder is set, the live form is inspected from OnFormShow, OK is posted, and then
// Execute's result and the dialog's path are checked.
TEST_F(SelectFolderWin, OpensAtTheTypedFolderAndOkReturnsIt) {
    vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    // Three nested levels, so the ancestor loop below checks more than one parent.
    const std::string target = dir.Make("one\\two\\three");
    dialog.SetSelectedPath(target);
    bool checked = false;
    // OnFormShow runs inside Execute while the modal form is up, and the checks must run here
    // because the form is gone once Execute returns. Press only posts BM_CLICK, so every assertion
    // finishes before the form's loop handles the click.
    dialog.OnFormShow = [&](TRzSelectFolderForm& form) {
        TreeNode* node = form.ShellTree.Selected();
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->data->FileSystemPath(), target);
        // Every ancestor of the selected node, up to the root, must be expanded in the native
        // control, so the selection is visible.
        for (TreeNode* n = node->parent; n; n = n->parent) EXPECT_TRUE(Expanded(form, *n)) << n->text;
        EXPECT_EQ(form.Caption(), "Browse for Folder");
        EXPECT_EQ(form.btnOk.Text(), "OK");
        EXPECT_EQ(form.btnCancel.Text(), "Cancel");
        EXPECT_EQ(form.btnDeleteFolder.Text(), "Delete");
        EXPECT_FALSE(form.btnNewFolder.Visible()) << "the default options hide the tool buttons";
        EXPECT_EQ(form.ShellTree.Options(), stoAutoFill | stoContextMenus | stoShowHidden)
            << "no drive watching, no command keys, no virtual folders in the picker";
        // Delete is enabled on an ordinary folder, unlike the root case in the next test.
        EXPECT_TRUE(form.btnDeleteFolder.Enabled());
        // Only checks that some text is shown for the selection; the wording isn't pinned.
        EXPECT_FALSE(form.RzStatusBar1.PanelText().empty());
        checked = true;
        Press(form.btnOk);
    };
    EXPECT_TRUE(dialog.Execute());
    // Guards against a run where OnFormShow never fired and the checks above were skipped.
    EXPECT_TRUE(checked);
    EXPECT_EQ(dialog.SelectedPath(), target);
    EXPECT_EQ(dialog.Form(), nullptr) << "the form is gone when Execute returns";
}

// Each text is unusable in its own way: a drive and path that don't exist, characters not allowed
// in file names, and an empty string.
TEST_F(SelectFolderWin, UnusablePathOpensOnTheRootAndCancelKeepsTheSelection) {
    for (const char* text : {"Q:\\no\\such\\folder", "Z:\\tmp\\bad<name>|?", ""}) {
        dialog.SetSelectedPath(text);
        // Read back after setting, since the stored value for an unusable text may differ from the
        // text itself; Cancel must leave exactly this value.
        const std::string before = dialog.SelectedPath();
        dialog.OnFormShow = [&](TRzSelectFolderForm& form) {
            ASSERT_FALSE(form.ShellTree.Items().empty());
            // With no usable folder, the selection falls back to the tree's first top-level item.
            EXPECT_EQ(form.ShellTree.Selected(), form.ShellTree.Items().front().get()) << text;
            EXPECT_FALSE(form.btnDeleteFolder.Enabled()) << "Delete is off on the root";
            Press(form.btnCancel);
        };
        EXPECT_FALSE(dialog.Execute()) << text;
        EXPECT_EQ(dialog.SelectedPath(), before) << text;
    }
}

// The selection is moved from inside the form through the tree's locator. A drive root gives back
// its path and enables Delete; the folder from kCsidlDrives, chosen by id list, gives an empty
// path and keeps Delete off.
TEST_F(SelectFolderWin, OkOnADriveRootAndOnMyComputer) {
    IdList computer;
    // Resolves kCsidlDrives to an id list, so the second case selects by id list rather than by
    // path.
    ASSERT_TRUE(Succeeded(ns.SpecialFolderLocation(kCsidlDrives, computer)));
    struct Case {
        std::function<void(TRzShellLocator&)> choose;
        std::string path;
        bool deleteEnabled;
    };
    // path is both the expected result and the failure label; an empty path also drives the New
    // button's expected state below.
    const Case cases[] = {
        {[](TRzShellLocator& l) { l.SetFileSystemPath("Z:\\"); }, "Z:\\", true},
        {[&](TRzShellLocator& l) { l.SetItemIdList(computer); }, "", false},
    };
    for (const auto& c : cases) {
        dialog.OnFormShow = [&](TRzSelectFolderForm& form) {
            c.choose(form.ShellTree.SelectedLocation());  // the tree walks there and selects it
            EXPECT_EQ(form.btnDeleteFolder.Enabled(), c.deleteEnabled) << c.path;
            // New is enabled exactly when the selection has a file-system path: "Z:\\" enables it,
            // and the "" case disables it.
            EXPECT_EQ(form.btnNewFolder.Enabled(), !c.path.empty()) << c.path;
            Press(form.btnOk);
        };
        EXPECT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.SelectedPath(), c.path);
    }
}

// The first run resizes to 520 by 470 and cancels. The second run checks that the form opened at
// that size, then shrinks it below the minimum.
TEST_F(SelectFolderWin, ReopensWithTheSizeTheUserLeft) {
    dialog.OnFormShow = [&](TRzSelectFolderForm& form) {
        SetWindowPos(form.hwnd(), nullptr, 30, 40, 520, 470, SWP_NOZORDER);
        Press(form.btnCancel);
    };
    EXPECT_FALSE(dialog.Execute());
    // Saved even though the user cancelled.
    EXPECT_EQ(dialog.Placement.FormWidth, 520);
    EXPECT_EQ(dialog.Placement.FormHeight, 470);
    // Filled in during the second run's OnFormShow and read after Execute returns.
    RECT second{};
    dialog.OnFormShow = [&](TRzSelectFolderForm& form) {
        GetWindowRect(form.hwnd(), &second);
        SetWindowPos(form.hwnd(), nullptr, 0, 0, 100, 100, SWP_NOZORDER | SWP_NOMOVE);  // below the minimum
        Press(form.btnCancel);
    };
    EXPECT_FALSE(dialog.Execute());
    // The outer window rect of the second form matches the 520 by 470 left by the first run.
    EXPECT_EQ(second.right - second.left, 520);
    EXPECT_EQ(second.bottom - second.top, 470);
    // A 100 by 100 size is raised to at least the form's minimum outer size before it is stored,
    // so the saved placement never falls below it.
    EXPECT_GE(dialog.Placement.FormWidth, TRzSelectFolderForm::kMinOuterWidth);
    EXPECT_GE(dialog.Placement.FormHeight, TRzSelectFolderForm::kMinOuterHeight);
}

// A nested Execute from inside OnFormShow, while the first run is still up, must throw. Its
// message is captured and the outer run is then cancelled normally.
TEST_F(SelectFolderWin, ReenteringExecuteIsRefused) {
    std::string error;
    dialog.OnFormShow = [&](TRzSelectFolderForm& form) {
        try {
            dialog.Execute();
        } catch (const std::exception& e) {
            error = e.what();
        }
        Press(form.btnCancel);
    };
    // The outer run still completes and returns false because of the Cancel.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(error, "TRzSelectFolderDialog already executing");
    dialog.OnFormShow = [&](TRzSelectFolderForm& form) { Press(form.btnOk); };
    EXPECT_TRUE(dialog.Execute()) << "the flag is cleared afterwards";
}

// The owner is disabled while the picker runs and takes input again on every way out: OK,
// Cancel, closing the window, and a failure while the tree is filled and shown.
TEST_F(SelectFolderWin, OwnerIsEnabledAgainOnEveryWayOut) {
    // A plain visible top-level window to own the dialog; Execute must disable it during the run
    // and enable it again afterwards.
    const HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 200,
                                       100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    dialog.Owner = owner;
    // Each case leaves the form in one way; throws marks the case whose exception from OnFormShow
    // must come out of Execute.
    const struct {
        const char* name;
        std::function<void(TRzSelectFolderForm&)> leave;
        bool throws;
    } cases[] = {
        {"OK", [](TRzSelectFolderForm& form) { Press(form.btnOk); }, false},
        {"Cancel", [](TRzSelectFolderForm& form) { Press(form.btnCancel); }, false},
        {"closing the window", [](TRzSelectFolderForm& form) { PostMessageW(form.hwnd(), WM_CLOSE, 0, 0); },
         false},
        {"a failure while the tree is shown",
         [](TRzSelectFolderForm&) { throw std::runtime_error("unreadable network folder"); }, true},
    };
    for (const auto& c : cases) {
        // Labels every failure below with the case's name.
        SCOPED_TRACE(c.name);
        bool disabledMeanwhile = false;
        dialog.OnFormShow = [&](TRzSelectFolderForm& form) {
            // Sampled from inside the running form, which is the time the owner must be disabled.
            disabledMeanwhile = !IsWindowEnabled(owner);
            c.leave(form);
        };
        // The throwing case must let std::runtime_error pass out of Execute, yet the owner and
        // form checks below must still hold.
        if (c.throws) {
            EXPECT_THROW(dialog.Execute(), std::runtime_error);
        } else {
            EXPECT_NO_THROW(dialog.Execute());
        }
        EXPECT_TRUE(disabledMeanwhile);
        // Checked after every exit path, including the exception.
        EXPECT_TRUE(IsWindowEnabled(owner));
        EXPECT_EQ(dialog.Form(), nullptr);
    }
    // Destroyed only after the loop, so all four cases share the same owner.
    DestroyWindow(owner);
}

// Adding sfdoCreateDeleteButtons shows both tool buttons and moves the tree down to make room.
TEST_F(SelectFolderWin, ToolButtonsFollowTheOptions) {
    vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    dialog.SetSelectedPath(dir.Make("x"));
    dialog.Options = kDefaultSelectFolderOptions | sfdoCreateDeleteButtons;
    dialog.OnFormShow = [&](TRzSelectFolderForm& form) {
        EXPECT_TRUE(form.btnNewFolder.Visible());
        EXPECT_TRUE(form.btnDeleteFolder.Visible());
        RECT button{}, tree{};
        GetWindowRect(form.btnNewFolder.hwnd(), &button);
        GetWindowRect(form.ShellTree.hwnd(), &tree);
        // In screen coordinates the tree starts exactly 4 pixels below the New button, so any
        // change to that gap breaks this check.
        EXPECT_EQ(tree.top, button.bottom + 4) << "the tree starts below the tool buttons";
        Press(form.btnCancel);
    };
    EXPECT_FALSE(dialog.Execute());
}

// Counts the pixels of a colour in what a control paints for itself.
int PixelsOf(HWND control, COLORREF color) {
    // The client size bounds both the bitmap and the scan; a control with no client area counts
    // zero.
    RECT r{};
    GetClientRect(control, &r);
    // The control paints into an off-screen bitmap, so windows overlapping it on screen don't
    // affect the count.
    const win::UniqueMemoryDc dc = win::CreateMemoryDc();
    // Made compatible with a screen DC so the bitmap holds full screen colours.
    const win::UniqueBitmap bitmap(CreateCompatibleBitmap(win::ClientDc().get(), r.right, r.bottom));
    const win::ScopedSelect selected(dc.get(), bitmap.get());
    // WM_PRINTCLIENT with PRF_CLIENT asks the control to paint its client area into the given DC.
    // SendMessageW is synchronous, so the bitmap is complete when it returns.
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.get()), PRF_CLIENT);
    int count = 0;
    for (int y = 0; y < r.bottom; ++y) {
        // Only exact matches count: a blended or dithered near-colour is missed, so each probed
        // colour must be drawn unblended.
        for (int x = 0; x < r.right; ++x) count += GetPixel(dc.get(), x, y) == color;
    }
    return count;
}

// Three option sets. Defaults plus the buttons give both images, flat; the buttons plus
// sfdoCreateFolderIcon give only the New image, not flat; the buttons alone give no images and are
// not flat.
TEST_F(SelectFolderWin, ToolButtonsDrawTheirImagesByState) {
    // Probe colours for the two images, matched exactly by PixelsOf.
    constexpr COLORREF folderYellow = RGB(240, 200, 80), deleteRed = RGB(200, 30, 30);
    vemora::test::TestDir dir(vemora::test::TestDir::Under::kLinuxTmp);
    dialog.SetSelectedPath(dir.Make("x"));
    struct Case {
        TRzSelectFolderDialogOptions options;
        bool newImage, deleteImage, flat;
    };
    const Case cases[] = {
        {kDefaultSelectFolderOptions | sfdoCreateDeleteButtons, true, true, true},
        {sfdoCreateDeleteButtons | sfdoCreateFolderIcon, true, false, false},
        {sfdoCreateDeleteButtons, false, false, false},
    };
    for (const auto& c : cases) {
        dialog.Options = c.options;
        dialog.OnFormShow = [&](TRzSelectFolderForm& form) {
            EXPECT_EQ(form.btnNewFolder.Flat(), c.flat) << c.options;
            EXPECT_EQ(PixelsOf(form.btnNewFolder.hwnd(), folderYellow) > 0, c.newImage) << c.options;
            EXPECT_EQ(PixelsOf(form.btnDeleteFolder.hwnd(), deleteRed) > 0, c.deleteImage) << c.options;
            // The delete colour must never show on the New button, so the two buttons don't share
            // or swap images.
            EXPECT_EQ(PixelsOf(form.btnNewFolder.hwnd(), deleteRed), 0) << "each button its own image";
            if (c.newImage) {
                // Disabled, the button shows its disabled image instead.
                form.btnNewFolder.SetEnabled(false);
                // The repaint after SetEnabled(false) must contain no folder yellow at all, and
                // some pixels of RGB(192, 192, 192) grey.
                EXPECT_EQ(PixelsOf(form.btnNewFolder.hwnd(), folderYellow), 0);
                EXPECT_GT(PixelsOf(form.btnNewFolder.hwnd(), RGB(192, 192, 192)), 0);
            }
            Press(form.btnCancel);
        };
        EXPECT_FALSE(dialog.Execute());
    }
}

// The first run checks the system look. The second run sets custom framing, colours, glyphs and
// the classic tool style, then compares each control with the look FormLookFor computes from the
// same settings.
TEST_F(SelectFolderWin, LookReachesTheTreeAndTheButtons) {
    // WS_BORDER in the style means the system, not the tree, draws the frame.
    const auto hasBorder = [](HWND hwnd) { return (GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_BORDER) != 0; };
    dialog.OnFormShow = [&](TRzSelectFolderForm& form) {
        EXPECT_FALSE(form.btnOk.OwnerDrawn()) << "the default look is the system's button";
        EXPECT_TRUE(hasBorder(form.ShellTree.hwnd()));
        EXPECT_FALSE(form.ShellTree.DrawsOwnFrame());
        Press(form.btnCancel);
    };
    EXPECT_FALSE(dialog.Execute());

    dialog.Look.FrameVisible = true;
    dialog.Look.FramingPreference = TFramingPreference::fpCustomFraming;
    dialog.Look.FrameColor = TRzColor::Rgb(0, 0, 255);
    dialog.Look.ButtonColor = TRzColor::Rgb(200, 220, 240);
    dialog.Look.HotTrack = true;
    dialog.Look.ShowButtonGlyphs = true;
    dialog.Look.ToolBtnVisualStyle = TVisualStyle::vsClassic;
    // Computed from the same Look the dialog receives, so the test checks that the form applies
    // FormLookFor's result without restating its values.
    const FormLook expected = FormLookFor(dialog.Look);
    dialog.OnFormShow = [&](TRzSelectFolderForm& form) {
        EXPECT_EQ(form.ShellTree.Frame(), expected.tree);
        EXPECT_TRUE(form.ShellTree.DrawsOwnFrame());
        for (TRzBitBtn* button : {&form.btnOk, &form.btnCancel}) {
            EXPECT_EQ(button->Look(), expected.okCancel);
            EXPECT_TRUE(button->OwnerDrawn());
            EXPECT_TRUE(button->HasGlyph());
            // The ButtonColor set above, RGB(200, 220, 240), must appear in what each owner-drawn
            // button paints.
            EXPECT_GT(PixelsOf(button->hwnd(), RGB(200, 220, 240)), 0) << "the face colour";
        }
        EXPECT_EQ(form.btnNewFolder.Look(), expected.toolButtons);
        EXPECT_EQ(form.btnDeleteFolder.Look(), expected.toolButtons);
        EXPECT_EQ(form.StatusBarStyle(), TVisualStyle::vsClassic);
        Press(form.btnOk);
    };
    EXPECT_TRUE(dialog.Execute()) << "Enter and clicks still reach the owner-drawn OK";
}

}  // namespace
}  // namespace vemora::shell
