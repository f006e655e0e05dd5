/*
 * Builds the picker window and runs its own modal message loop. FormCreate makes the top-level
 * window, its font, the tool buttons, the shell tree, the button panel with OK and Cancel, and the
 * status bar. SetFormOptions and ApplyLook then adjust these controls. ShowModal places and shows
 * the form, fills the tree through FormShow, and pumps messages until modalResult_ turns nonzero
 * from a button, Enter or Escape, WM_CLOSE or a quit message. FormResize lays the controls out
 * again on each WM_SIZE and options change, and a selection change in the tree updates the status
 * text and which tool buttons are enabled.
 */
#include "shell/win/select_folder_form.h"

#include "win/gdi.h"
#include "win/text.h"
#include "win/theme_api.h"

namespace vemora::shell {
namespace {

constexpr int kClientWidth = 358, kClientHeight = 325;
constexpr int kPanelHeight = 29;
// The same style pair is used by AdjustWindowRectEx and Create, so the created client area matches
// the designed size.
constexpr DWORD kStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_CONTROLPARENT | WS_EX_DLGMODALFRAME;

// Turns the window's screen rectangle into the parent's client coordinates; MapWindowPoints treats
// the RECT as its two corner POINTs.
RECT BoundsOf(HWND hwnd, HWND parent) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The owner is disabled while the picker runs and enabled again however the run ends, a
// failure while the tree fills included: a window left disabled takes no input at all.
class OwnerDisabled {
  public:
    // Only an owner that is enabled at the start is disabled and later enabled again; a null owner
    // or one already disabled elsewhere is left alone.
    explicit OwnerDisabled(HWND owner) : owner_(owner && IsWindowEnabled(owner) ? owner : nullptr) {
        if (owner_) EnableWindow(owner_, FALSE);
    }
    ~OwnerDisabled() { Release(); }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

    // Clears owner_, so a later call or the destructor does nothing after an explicit Release.
    void Release() {
        if (owner_) EnableWindow(owner_, TRUE);
        owner_ = nullptr;
    }

  private:
    HWND owner_;
};

}  // namespace

TRzSelectFolderForm::TRzSelectFolderForm(ShellNamespace& ns) : ShellTree(ns), ns_(ns) {}

TRzSelectFolderForm::~TRzSelectFolderForm() {
    // Children first: the tree reports to this form while it goes.
    if (hwnd()) DestroyWindow(hwnd());
}

bool TRzSelectFolderForm::FormCreate(HWND owner) {
    owner_ = owner;
    RECT outer{0, 0, kClientWidth, kClientHeight};
    // Grows the 358 by 325 client rectangle into the outer size for these styles, and that outer
    // size is passed to Create.
    AdjustWindowRectEx(&outer, kStyle, FALSE, kExStyle);
    if (!Create(L"TRzSelectFolderForm", L"", kStyle, kExStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                outer.right - outer.left, outer.bottom - outer.top, owner)) {
        return false;
    }
    // A negative height asks for a character height in pixels: 8 points at ScreenDpi, so at 96 DPI
    // MulDiv(8, 96, 72) rounds 10.67 to 11 and the height is -11.
    font_ =
        vemora::win::MakeFont({.face = L"MS Sans Serif", .height = -MulDiv(8, vemora::win::ScreenDpi(), 72)});

    ImageList1 = MakeFolderButtonImages();
    btnNewFolder.Create(hwnd(), 8, 4, 121, 24, "Create Folder");
    btnNewFolder.SetImages(ImageList1.get(), 0, 1);
    btnNewFolder.onClick = [this] { CreateBtnClick(); };
    btnDeleteFolder.Create(hwnd(), 137, 4, 92, 24, "&Delete");
    btnDeleteFolder.SetImages(ImageList1.get(), 2, 3);
    btnDeleteFolder.onClick = [this] { DeleteBtnClick(); };
    // As designed, and before the window: the picker's options and the show step add what it
    // uses, and the default drag options never set up drag and drop only to take it down.
    ShellTree.SetOptions(0);
    ShellTree.Create(hwnd(), 8, 32, 341, 241);
    ShellTree.OnChange = [this](TreeNode* node) { ShellTreeChange(node); };
    ShellTree.onContextMenu = [this](TreeNode& node, POINT at) { ShowTreeContextMenu(node, at); };
    ButtonPanel.Create(hwnd(), 0, kClientHeight - kPanelHeight, kClientWidth, kPanelHeight);
    btnOk.Create(ButtonPanel.hwnd(), 12, 2, 75, 23, "OK", true);
    // The buttons only set modalResult_; ShowModal's loop sees the nonzero value and ends.
    btnOk.onClick = [this] { modalResult_ = kModalOk; };
    btnCancel.Create(ButtonPanel.hwnd(), 92, 2, 75, 23, "Cancel", false);
    btnCancel.onClick = [this] { modalResult_ = kModalCancel; };
    RzStatusBar1.Create(hwnd());
    // Each listed child gets the form's font; the button panel is not in the list.
    for (vemora::win::Control* c :
         {static_cast<vemora::win::Control*>(&btnNewFolder),
          static_cast<vemora::win::Control*>(&btnDeleteFolder),
          static_cast<vemora::win::Control*>(&ShellTree), static_cast<vemora::win::Control*>(&btnOk),
          static_cast<vemora::win::Control*>(&btnCancel),
          static_cast<vemora::win::Control*>(&RzStatusBar1)}) {
        c->SetFont(font_.get());
    }
    // FormCreate of the design: the root line shows; the status bar sits below the panel.
    ShellTree.SetShowRoot(true);
    // Applies the default Options so that the buttons and tree match them before a dialog sets its
    // own options.
    SetFormOptions(Options);
    return true;
}

void TRzSelectFolderForm::SetCaption(const std::string& caption) {
    SetWindowTextW(hwnd(), vemora::win::Widen(caption).c_str());
}

std::string TRzSelectFolderForm::Caption() const {
    // Reads at most 255 characters plus the terminator; a longer caption comes back cut.
    wchar_t text[256] = {};
    GetWindowTextW(hwnd(), text, 256);
    return vemora::win::Narrow(text);
}

void TRzSelectFolderForm::SetFormOptions(TRzSelectFolderDialogOptions options) {
    Options = options;
    // TreeOptionsFor derives the tree's options from its current options together with the picker
    // options.
    ShellTree.SetOptions(TreeOptionsFor(ShellTree.Options(), options));
    const ToolButtonSettings buttons = ToolButtonsFor(options);
    ShowWindow(btnNewFolder.hwnd(), buttons.visible ? SW_SHOW : SW_HIDE);
    ShowWindow(btnDeleteFolder.hwnd(), buttons.visible ? SW_SHOW : SW_HIDE);
    btnNewFolder.SetImageIndex(buttons.newFolderImage);
    btnDeleteFolder.SetImageIndex(buttons.deleteImage);
    btnNewFolder.SetFlat(buttons.flat);
    btnDeleteFolder.SetFlat(buttons.flat);
    ShellTree.SetReadOnly(buttons.readOnlyTree);
    // Showing or hiding the tool buttons moves the tree's top edge, so the layout is redone.
    FormResize();
}

void TRzSelectFolderForm::ApplyLook(const FormLook& look) {
    ShellTree.SetFrame(look.tree);
    btnOk.SetLook(look.okCancel);
    btnCancel.SetLook(look.okCancel);
    if (look.okCancel.glyphs) {
        btnOk.SetGlyphBitmap(LoadButtonGlyph(true));
        btnCancel.SetGlyphBitmap(LoadButtonGlyph(false));
    }
    btnNewFolder.SetLook(look.toolButtons);
    btnDeleteFolder.SetLook(look.toolButtons);
    statusBarStyle_ = look.statusBarStyle;
    // The classic style is the bar without the system's theme.
    if (RzStatusBar1.hwnd()) {
        if (statusBarStyle_ == TVisualStyle::vsClassic) {
            vemora::win::SetWindowTheme(RzStatusBar1.hwnd(), L"", L"");
        } else {
            // Null names give the bar back the system theme after an earlier classic setting.
            vemora::win::SetWindowTheme(RzStatusBar1.hwnd(), nullptr, nullptr);
        }
    }
}

void TRzSelectFolderForm::ApplyCaptions() {
    btnOk.SetText("OK");
    btnCancel.SetText("Cancel");
    btnNewFolder.SetText("Create Folder");
    btnDeleteFolder.SetText("Delete");
    // The default caption is set only when none is set yet, so a title set earlier through
    // SetCaption survives.
    if (Caption().empty()) SetCaption("Browse for Folder");
}

void TRzSelectFolderForm::FormResize() {
    // WM_SIZE already arrives during Create, before the child windows exist.
    if (!hwnd() || !ShellTree.hwnd()) return;
    RECT client{};
    GetClientRect(hwnd(), &client);
    // The bottom-aligned controls: the status bar lowest, the button panel above it.
    SendMessageW(RzStatusBar1.hwnd(), WM_SIZE, 0, 0);
    // With the status bar hidden, the panel sits on the client bottom.
    const int statusTop = RzStatusBar1.Visible() ? BoundsOf(RzStatusBar1.hwnd(), hwnd()).top : client.bottom;
    MoveWindow(ButtonPanel.hwnd(), 0, statusTop - kPanelHeight, client.right, kPanelHeight, TRUE);

    // The tree starts 8 pixels down with no tool button showing, or 4 pixels below a visible
    // button: a button at y 4 with height 24 ends at 28, so the tree starts at 32, as designed.
    int top = 8;
    if (btnNewFolder.Visible()) {
        top = BoundsOf(btnNewFolder.hwnd(), hwnd()).bottom + 4;
    } else if (btnDeleteFolder.Visible()) {
        top = BoundsOf(btnDeleteFolder.hwnd(), hwnd()).bottom + 4;
    }
    RECT outer{};
    GetWindowRect(hwnd(), &outer);
    const RECT tree = BoundsOf(ShellTree.hwnd(), hwnd());
    // The tree's width follows the outer window width less 24; at the minimum outer width of 366
    // the tree is 342 wide.
    const int right = tree.left + (outer.right - outer.left) - 24;
    const int bottom = statusTop - kPanelHeight - 4;
    MoveWindow(ShellTree.hwnd(), tree.left, top, right - tree.left, bottom - top, TRUE);

    // Cancel keeps 8 pixels from the client's right edge and OK sits 8 pixels to its left: with a
    // client width of 358, Cancel is at 275 and OK at 192.
    const int cancelLeft = client.right - 8 - 75;
    MoveWindow(btnCancel.hwnd(), cancelLeft, 2, 75, 23, TRUE);
    MoveWindow(btnOk.hwnd(), cancelLeft - 8 - 75, 2, 75, 23, TRUE);
    // The status bar's width may have changed, so the path is shortened again.
    if (TreeNode* node = ShellTree.Selected(); node && node->data) UpdateStatus(node);
}

void TRzSelectFolderForm::UpdateStatus(TreeNode* node) {
    // Callers guarantee that node and node->data are non-null.
    const std::string path = node->data->FileSystemPath();
    RECT bar{};
    GetClientRect(RzStatusBar1.hwnd(), &bar);
    const vemora::win::ClientDc barDc(RzStatusBar1.hwnd());
    const vemora::win::ScopedSelect select(barDc.get(), font_.get());
    const auto widthOf = [dc = barDc.get()](const std::string& text) {
        const std::wstring wide = vemora::win::Widen(text);
        SIZE size{};
        GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
        return static_cast<int>(size.cx);
    };
    // The path is measured with the form's font in the bar's DC and shortened to the bar's client
    // width less 20.
    RzStatusBar1.SetPanelText(ShortenPath(path, widthOf, bar.right - 20));
}

void TRzSelectFolderForm::ShellTreeChange(TreeNode* node) {
    if (!node || !node->data) return;
    UpdateStatus(node);
    // The tool buttons work only on nodes with a file-system path; Delete is also disabled on the
    // node at absolute index 0.
    const bool hasPath = !node->data->FileSystemPath().empty();
    btnNewFolder.SetEnabled(hasPath);
    btnDeleteFolder.SetEnabled(hasPath && ShellTree.AbsoluteIndex(*node) != 0);
    if (OnSelChange) OnSelChange(*this, node->data->AbsIdList());
}

void TRzSelectFolderForm::CreateBtnClick() {
    ShellTree.CreateNewFolder();
}

void TRzSelectFolderForm::DeleteBtnClick() {
    ShellTree.InvokeNodeVerb(ShellTree.Selected(), "delete");
    // The tree is refreshed after the verb so that it shows the result of the delete.
    ShellTree.RefreshTree();
}

void TRzSelectFolderForm::ShowTreeContextMenu(TreeNode& node, POINT screen) {
    ShellTree.ShowShellContextMenu(node, screen);
}

void TRzSelectFolderForm::PlaceOnScreen() {
    RECT outer{};
    GetWindowRect(hwnd(), &outer);
    int w = outer.right - outer.left, h = outer.bottom - outer.top;
    // A designed size smaller than the minimum is raised to it: for example, a width of 300
    // becomes 366.
    if (designedBounds.right > 0) w = std::max<int>(designedBounds.right, kMinOuterWidth);
    if (designedBounds.bottom > 0) h = std::max<int>(designedBounds.bottom, kMinOuterHeight);
    int x = 0, y = 0;
    if (Position == TPosition::poDesigned) {
        x = designedBounds.left;
        y = designedBounds.top;
    } else {
        RECT work{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        // Centres the form in the work area: a work area 1920 wide with w 400 gives x 760.
        x = work.left + (work.right - work.left - w) / 2;
        y = work.top + (work.bottom - work.top - h) / 2;
    }
    SetWindowPos(hwnd(), nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

int TRzSelectFolderForm::ShowModal() {
    // A result left from an earlier run would otherwise end the loop at once.
    modalResult_ = 0;
    OwnerDisabled ownerDisabled(owner_);
    PlaceOnScreen();
    ShowWindow(hwnd(), WindowState == TWindowState::wsMaximized   ? SW_SHOWMAXIMIZED
                       : WindowState == TWindowState::wsMinimized ? SW_SHOWMINIMIZED
                                                                  : SW_SHOWNORMAL);
    SetForegroundWindow(hwnd());
    SetFocus(ShellTree.hwnd());
    // Replaces the dialog's wait cursor with the arrow while the form runs; the cursor that was
    // current is restored at the end.
    const HCURSOR waiting = SetCursor(LoadCursorW(nullptr, IDC_ARROW));
    FormShow();
    MSG msg{};
    // If the window is destroyed while modalResult_ is still 0, the run returns 0, which the
    // dialog does not count as OK.
    while (modalResult_ == 0 && IsWindow(hwnd())) {
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        // GetMessage returns 0 for WM_QUIT and -1 on error; both count as Cancel, and a quit is
        // posted again so the outer loop still ends.
        if (got <= 0) {
            if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));  // the application's end
            modalResult_ = kModalCancel;
            break;
        }
        // IsDialogMessage handles Tab movement and turns Enter and Escape into the IDOK and
        // IDCANCEL commands that HandleMessage catches.
        if (IsDialogMessageW(hwnd(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    ownerDisabled.Release();  // before the form hides, so the owner takes the activation back
    if (OnFormClose) OnFormClose(*this);
    // The form is only hidden, not destroyed, because the dialog reads its placement afterwards;
    // the destructor destroys it.
    if (IsWindow(hwnd())) ShowWindow(hwnd(), SW_HIDE);
    SetCursor(waiting);
    return modalResult_;
}

void TRzSelectFolderForm::FormShow() {
    // Auto-fill is added only now, because FormCreate cleared the tree's options.
    ShellTree.SetOptions(ShellTree.Options() | stoAutoFill);
    ShellTree.FillTree();
    ApplyCaptions();
    if (OnFormShow) OnFormShow(*this);
}

LRESULT TRzSelectFolderForm::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_GETFONT:
            // The form's font is returned to anyone who asks the form for its font.
            return reinterpret_cast<LRESULT>(font_.get());
        case WM_SIZE:
            FormResize();
            return 0;
        case WM_GETMINMAXINFO: {
            auto& info = *reinterpret_cast<MINMAXINFO*>(lp);
            // Uses the same minimum as PlaceOnScreen, so the user cannot drag the form smaller
            // than a designed size can make it.
            info.ptMinTrackSize = {kMinOuterWidth, kMinOuterHeight};
            return 0;
        }
        case WM_CLOSE:
            // Closing cancels without destroying the window; the loop then ends and hides it.
            modalResult_ = kModalCancel;
            return 0;
        case WM_COMMAND:
            // Enter and Escape, as IsDialogMessage reports them.
            if (lp == 0 && (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL)) {
                modalResult_ = LOWORD(wp) == IDOK ? kModalOk : kModalCancel;
                return 0;
            }
            break;
    }
    return Window::HandleMessage(msg, wp, lp);
}

}  // namespace vemora::shell
