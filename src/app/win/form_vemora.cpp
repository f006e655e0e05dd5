// Creation, layout and the window-level commands of the main window.
#include "app/win/form_vemora.h"

#include <dbt.h>

#include <utility>

#include "app/win/app_info.h"
#include "app/win/resource.h"
#include "core/version_tag.h"
#include "shell/win/select_folder_dialog.h"
#include "shell/win/windows_namespace.h"
#include "skin/draw/copy_rect.h"
#include "skin/draw/win/dib_section.h"
#include "win/file_io.h"
#include "win/gdi.h"
#include "win/text.h"

namespace vemora {
namespace {

// The window is first created with this text, $V$ still in it; FormCreate then sets the title
// again with the tag replaced by kVersion.
constexpr char kCaption[] = "Vemora V$V$(目录监视专家)";
// The list starts right below this panel; its first height is what kClientHeight leaves after the
// panel and 21 pixels for the status bar, until LayOut sizes it from the real client area.
constexpr int kPanelHeight = 201;
// FormCreate passes these same styles to both AdjustWindowRectEx and Create, so the computed outer
// size matches the real frame.
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kExStyle = WS_EX_TOPMOST | WS_EX_CONTROLPARENT;

// Doubles the buffer until GetModuleFileNameW returns a length shorter than it, since a return
// equal to the buffer size means the path was cut off: a 300-character path fails at 260 and fits
// at 520. The result keeps its trailing backslash, so file names are appended directly.
std::string ExecutableDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    // With no backslash, npos + 1 wraps to 0 and the result is an empty string.
    return win::Narrow(path.substr(0, path.find_last_of(L'\\') + 1));
}

}  // namespace

// Each empty option falls back to the system implementation, and maxRows_ is at least 1. The event
// boxes' reference members bind to eventBoxes in order 0 to 7. settings_ and dailyLog_ are built
// from FAppDir, so FAppDir must be declared before them in the class: members initialize in
// declaration order, not in the order of this list.
TFormVemora::TFormVemora(FormOptions options)
    : ckMonitorFileName(eventBoxes[0]),
      ckMonitorDirName(eventBoxes[1]),
      ckMonitorAttributes(eventBoxes[2]),
      ckMonitorSize(eventBoxes[3]),
      ckMonitorLastWrite(eventBoxes[4]),
      ckMonitorLastAccess(eventBoxes[5]),
      ckMonitorCreationDate(eventBoxes[6]),
      ckMonitorSecurity(eventBoxes[7]),
      RzURLLabel4(options.urlLauncher ? *options.urlLauncher : win::SystemUrlLauncher()),
      RzURLLabel1(options.urlLauncher ? *options.urlLauncher : win::SystemUrlLauncher()),
      ui_(options.ui ? *options.ui : SystemUi()),
      trayShell_(options.trayShell ? *options.trayShell : SystemNotifyIconShell()),
      quitOnDestroy_(options.quitOnDestroy),
      FAppDir(options.appDir.empty() ? ExecutableDirectory() : options.appDir),
      settings_(win::Widen(FAppDir + "Vemora.ini")),
      faults_(std::move(options.faults)),
      clock_(std::move(options.clock)),
      maxRows_(std::max<size_t>(options.maxRows, 1)),
      maxSnapshotEntries_(options.maxSnapshotEntries),
      settleRescanMs_(options.settleRescanMs),
      settleMaxWaitMs_(options.settleMaxWaitMs),
      // The long form, as the watched folder's: the own-log filter compares the two.
      dailyLog_(win::Narrow(win::LongPathName(win::Widen(FAppDir)))) {}

// The watch stops first, so its worker thread is joined before the tray icon and the window it
// posts to are gone.
TFormVemora::~TFormVemora() {
    if (watch_) watch_->Stop();
    TrayIcon.reset();
    Destroy();
}

// Returns false only when the window itself cannot be created; the later steps have no failure
// path here. The watch is made after LoadSettings and the hot key, and ApplySettings runs with
// FLoading set around it.
bool TFormVemora::FormCreate() {
    RECT frame{0, 0, kClientWidth, kClientHeight};
    // Turns the wanted client size into the outer size for these styles, so the window is centred
    // by its real frame.
    AdjustWindowRectEx(&frame, kStyle, FALSE, kExStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    appIcon_.reset(static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDI_VEMORA), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    // Centres the frame in the work area: a work area 1920 wide with a 600-wide frame gives x = 0
    // + (1920 - 600) / 2 = 660.
    if (!Create(L"TFormVemora", win::Widen(kCaption).c_str(), kStyle, kExStyle,
                work.left + (work.right - work.left - width) / 2,
                work.top + (work.bottom - work.top - height) / 2, width, height, nullptr, appIcon_.get())) {
        return false;
    }

    AttachFrame();
    CreateControls();
    LoadSkin();  // as a form's references are resolved once all its components exist
    FitWindowToClient();
    CreateTrayIcon();  // the form's components are read: the tray icon shows itself

    FUpdateURL = kUpdateUrl;
    LoadSettings();
    RegisterMainHotKey();
    // The watch posts kWatchCompleted to this window; faults_.watchCompletion becomes its per-read
    // hook, and an empty clock_ means the system's local time.
    watch_ = std::make_unique<DirectoryWatch>(hwnd(), kWatchCompleted, faults_.watchCompletion, clock_);
    FLoading = true;
    FMsgNoEvents = "未选择监视选项!";
    FMsgConfirmExit = "您确认要退出目录监视软件?";
    ReadLocaleFormats();
    if (FRemember) ApplySettings();
    // The tray icon is always created first and only then switched off when the setting asks for
    // it.
    if (!FShowTray) SetTrayIconEnabled(false);
    FLoading = false;

    // The title is narrowed from a wide literal to UTF-8 for ReplaceVersionTag, then widened again
    // for the window.
    SetWindowTextW(
        hwnd(), win::Widen(ReplaceVersionTag(win::Narrow(L"Vemora V$V$(目录监视专家)"), kVersion)).c_str());
    // The label's "$V$" placeholder gets the same version.
    Label2.SetText(ReplaceVersionTag(Label2.Text(), kVersion));
    return true;
}

void TFormVemora::Show(bool minimized) {
    // A minimize reaches the tray icon as the user's would: it hides the window when the icon shows.
    ShowWindow(hwnd(), minimized ? SW_SHOWMINNOACTIVE : SW_SHOWNORMAL);
    // Only a normal show is painted right away; SW_SHOWMINNOACTIVE also leaves the current
    // foreground window active.
    if (!minimized) UpdateWindow(hwnd());
}

// Runs at creation and again on WM_SETTINGCHANGE. A field keeps its previous value when the call
// fails (0) or returns just the terminator (1, an empty string), so only a result above 1 replaces
// it.
void TFormVemora::ReadLocaleFormats() {
    const auto read = [](LCTYPE type, std::string& into) {
        wchar_t buffer[80] = {};
        if (GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, static_cast<int>(std::size(buffer))) > 1) {
            into = win::Narrow(buffer);
        }
    };
    read(LOCALE_SSHORTDATE, formats_.shortDate);
    read(LOCALE_STIMEFORMAT, formats_.longTime);
    read(LOCALE_S1159, formats_.am);
    read(LOCALE_S2359, formats_.pm);
}

void TFormVemora::CreateControls() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // A negative height asks GDI for a character height of 11 logical units rather than a cell
    // height.
    font_ = win::MakeFont({.face = L"Arial", .height = -11});
    listFont_ = win::MakeFont({.face = L"MS Sans Serif", .height = -11});
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    spSkinHint1 = std::make_unique<skin::TspSkinHint>(hwnd());
    spSkinHint1->SetSkinData(&spSkinData1);
    spDynamicSkinForm1.SkinHint = spSkinHint1.get();
    ImageMsg.Load(instance, IDB_IMAGEMSG, 16);
    // Loaded as a DIB section so its pixels can be read as an Image24; glyphStrip is captured by
    // reference in the lambda below and lives until this function returns, after every glyphButton
    // call.
    const win::UniqueBitmap glyphBitmap(static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDB_GLYPHS), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    const skin::DibSection glyphSection = skin::DibSection::FromBitmap(glyphBitmap.get());
    const skin::Image24 glyphStrip = glyphSection.View();

    spSkinPanel1.Create(hwnd(), 0, 0, kClientWidth, kPanelHeight);
    const HWND panel = spSkinPanel1.hwnd();
    SendMessageW(panel, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    spSkinLabel1.Create(panel, 5, 3, 55, 21, "监视目录:");
    spSkinLabel1.SetAutoSize(true);
    // The label reaches into the edit below it; the edit's frame stays in front.
    SetWindowPos(spSkinLabel1.hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ePath.Create(panel, 8, 21, 305, 20);
    ePath.onChange = [this] { ePathChange(); };
    ePath.onDoubleClick = [this] {
        if (!Watching()) BTNSelDirClick();  // the watched folder is fixed until Stop
    };
    spSkinHint1->Add(ePath.hwnd(), "双击显示目录选择对话框");

    // Each glyph button shows one 16 × 16 image of the strip.
    const auto glyphButton = [&](skin::TspSkinButton& button, int x, int y, int w, int h, const char* caption,
                                 int glyph, const char* hint, void (TFormVemora::*click)()) {
        button.Create(panel, x, y, w, h, caption);
        skin::Image24 one(16, 16);
        // Glyph n takes columns 16n to 16n + 16 of the strip: glyph 2 copies columns 32 to 48.
        skin::CopyRect(one, {0, 0, 16, 16}, glyphStrip, {glyph * 16, 0, glyph * 16 + 16, 16});
        button.SetGlyph(std::move(one));
        spSkinHint1->Add(button.hwnd(), hint);
        button.Hint = hint;
        // The member pointer is called on this form when the button is clicked.
        button.OnClick = [this, click] { (this->*click)(); };
    };
    glyphButton(BTNSelDir, 320, 19, 41, 25, "", 0, "选择要监视的目录", &TFormVemora::BTNSelDirClick);
    glyphButton(BTNHelp, 391, 19, 58, 25, "帮助", 1, "帮助", &TFormVemora::BTNHelpClick);
    glyphButton(BTNUpdate, 471, 19, 58, 25, "升级", 2, "升级", &TFormVemora::BTNUpdateClick);

    spSkinPageControl1.Create(panel, 8, 45, 569, 122);
    // The events page is added first, so it is index 0 and SetActivePage(0) shows it.
    CreateFirstPage(spSkinPageControl1.AddPage("监视事件").hwnd());
    CreateSecondPage(spSkinPageControl1.AddPage("其他...").hwnd());
    spSkinPageControl1.SetActivePage(0);

    ckWatchSubTree.Create(panel, 5, 171, 236, 25, "同时监视子目录");
    ckWatchSubTree.name = "ckWatchSubTree";
    ckWatchSubTree.tag = 9;
    bStart.Create(panel, 416, 173, 75, 21, "开始");
    bStart.OnClick = [this] { bStartClick(); };
    spSkinHint1->Add(bStart.hwnd(), "开始监控当前设定的目录");
    bStart.Hint = "开始监控当前设定的目录";
    bStop.Create(panel, 501, 172, 75, 22, "停止");
    bStop.OnClick = [this] { bStopClick(); };
    // Stop starts disabled: nothing is watched yet.
    bStop.SetEnabled(false);
    spSkinHint1->Add(bStop.hwnd(), "停止监控当前设定的目录");
    bStop.Hint = "停止监控当前设定的目录";

    // The last column's width is the list-view autosize constant rather than a pixel count.
    const list::TRzListView::Column kColumns[] = {
        {"", 18}, {"时间", 120}, {"类型", 50}, {"动作", 70}, {"名称", LVSCW_AUTOSIZE_USEHEADER}};
    // This height is provisional; LayOut, called at the end of this function, recomputes it from
    // the client area and the status bar's real height.
    RzLWMsg.Create(hwnd(), 0, kPanelHeight, kClientWidth, kClientHeight - kPanelHeight - 21, kColumns,
                   static_cast<int>(std::size(kColumns)));
    RzLWMsg.SetFont(listFont_.get());
    RzLWMsg.SetTextColor(RGB(0, 0, 255));
    RzLWMsg.SetImages(ImageMsg.List());
    RzLWMsg.SetSource(this);
    RzLWMsg.SetAlphaSortAll(true);
    // The last column takes what the others leave, again whenever the width changes (the
    // vertical scroll bar coming or going too), so no horizontal bar appears for nothing.
    RzLWMsg.SetFillLastColumn(true);
    RzLWMsg.onSortRows = [this](int column, list::SortDirection direction, int keepRow) {
        return SortRows(column, direction, keepRow);
    };
    CreateMemoPopupMenu();
    RzLWMsg.SetPopupMenu(&MemoPopupMenu);

    AppStatusBar.Create(hwnd());
    // An empty warning shows the default status text: the dropped-rows notice or the row count and
    // hot key text.
    SetWarning({});

    // The form's initial states; the shared handler keeps the fields in step from here on.
    for (skin::TspSkinCheckRadioBox* box : {&ckMonitorFileName, &ckMonitorLastWrite, &ckWatchSubTree,
                                            &ckSetAutoSave, &ckSetAutoClear, &ckSetShowTray}) {
        box->SetChecked(true);
    }
    // The lambda keeps a reference to the array element, which lives as long as the form.
    for (skin::TspSkinCheckRadioBox& box : eventBoxes) {
        box.OnClick = [this, &box] { ckMonitorFileNameClick(box); };
    }
    // Event boxes and option boxes share the one handler, which gets the box that was clicked.
    for (skin::TspSkinCheckRadioBox* box :
         {&ckWatchSubTree, &ckSetAutoSave, &ckSetAutoClear, &ckSetShowTray, &ckSetRember, &ckSetJsonLog}) {
        box->OnClick = [this, box] { ckMonitorFileNameClick(*box); };
    }
    const std::pair<win::Control*, const char*> names[] = {{&spSkinLabel1, "spSkinLabel1"},
                                                           {&ePath, "ePath"},
                                                           {&BTNSelDir, "BTNSelDir"},
                                                           {&BTNHelp, "BTNHelp"},
                                                           {&BTNUpdate, "BTNUpdate"},
                                                           {&spSkinPageControl1, "spSkinPageControl1"},
                                                           {&Image1, "Image1"},
                                                           {&Label1, "Label1"},
                                                           {&Label2, "Label2"},
                                                           {&Label5, "Label5"},
                                                           {&RzURLLabel4, "RzURLLabel4"},
                                                           {&Label6, "Label6"},
                                                           {&RzURLLabel1, "RzURLLabel1"},
                                                           {&bStart, "bStart"},
                                                           {&bStop, "bStop"},
                                                           {&RzLWMsg, "RzLWMsg"},
                                                           {&AppStatusBar, "AppStatusBar"}};
    for (const auto& [control, name] : names) control->name = name;
    AssignSkinData();
    LayOut();
}

// Every skinned control reads the one spSkinData1; the event boxes get it in their own loop
// because they form an array.
void TFormVemora::AssignSkinData() {
    skin::TspSkinControl* controls[] = {&spSkinPanel1,  &spSkinLabel1,   &BTNSelDir,     &BTNHelp,
                                        &BTNUpdate,     &ckWatchSubTree, &bStart,        &bStop,
                                        &ckSetAutoSave, &ckSetAutoClear, &ckSetShowTray, &ckSetRember,
                                        &ckSetJsonLog};
    for (skin::TspSkinControl* control : controls) control->SetSkinData(&spSkinData1);
    for (skin::TspSkinCheckRadioBox& box : eventBoxes) box.SetSkinData(&spSkinData1);
    spSkinPageControl1.SetSkinData(&spSkinData1);
    AppStatusBar.SetSkinData(&spSkinData1);
}

// Two columns of boxes: box i sits at x = 8 + (i % 2) * 280, y = 6 + (i / 2) * 22, so box 5 is at
// (288, 50).
void TFormVemora::CreateFirstPage(HWND page) {
    for (int i = 0; i < kEventBoxCount; ++i) {
        skin::TspSkinCheckRadioBox& box = eventBoxes[i];
        box.Create(page, 8 + (i % 2) * 280, 6 + (i / 2) * 22, 270, 20, kEventBoxes[i].caption);
        box.name = kEventBoxes[i].name;
        box.tag = kEventBoxes[i].tag;
    }
}

void TFormVemora::CreateSecondPage(HWND page) {
    const struct {
        skin::TspSkinCheckRadioBox& box;
        const char* name;
        int tag;
        const char* caption;
    } options[] = {
        {ckSetAutoSave, "ckSetAutoSave", 11, "自动保存监视记录"},
        {ckSetAutoClear, "ckSetAutoClear", 12, "开始监视时,清空以前记录"},
        {ckSetShowTray, "ckSetShowTray", 13, "显示托盘图标"},
        {ckSetRember, "ckSetRember", 14, "记住最近选择"},
    };
    // One column, 22 pixels apart: the fourth option sits at y = 4 + 3 * 22 = 70.
    for (int i = 0; i < static_cast<int>(std::size(options)); ++i) {
        options[i].box.Create(page, 8, 4 + i * 22, 220, 20, options[i].caption);
        options[i].box.name = options[i].name;
        options[i].box.tag = options[i].tag;
    }
    // The form owns the icon through image1Icon_, so the handle stays valid as long as Image1 can
    // show it.
    image1Icon_.reset(static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_IMAGE1), IMAGE_ICON, 32, 32, 0)));
    Image1.Create(page, 416, 0, 32, 32, image1Icon_.get());
    Label1.Create(page, 393, 34, 80, 16, "Vemora");
    Label2.Create(page, 476, 35, 80, 16, "(Ver$V$)");
    Label5.Create(page, 358, 55, 30, 16, "主页:");
    Label6.Create(page, 327, 79, 60, 16, "邮箱:");
    const auto link = [&](win::TRzURLLabel& label, int x, int y, const std::string& caption,
                          const std::string& url) {
        label.Create(page, x, y, 170, 16, caption);
        label.SetURL(url);
        label.SetUnvisitedColor(7879740);
        label.SetVisitedColor(4611970);
    };
    link(RzURLLabel4, 389, 54, kHomePageUrl, kHomePageUrl);
    // The label shows the plain address; only its link gets the mailto: prefix.
    link(RzURLLabel1, 389, 78, kMailAddress, std::string("mailto:") + kMailAddress);
    CreateFindControls(page);
}

void TFormVemora::CreateMemoPopupMenu() {
    MemoPopupMenu.SetImages(&ImageMsg);
    MemoPopupMenu.Add({"ClearItem", "清空(&C)", 11, true, [this] { ClearItemClick(); }});
    MemoPopupMenu.Add({"N4", "-"});
    MemoPopupMenu.Add({"SaveItem", "保存(&S)", 6, true, [this] { SaveItemClick(); }});
    MemoPopupMenu.Add({"ExportItem", "导出(&E)...", -1, true, [this] { ExportItemClick(); }});
    MemoPopupMenu.Add({"N1", "-"});
    MemoPopupMenu.Add({"OpenItem", "打开(&O)", 7, true, [this] { OpenItemClick(); }});
    MemoPopupMenu.onPopup = [this] { MemoPopupMenuPopup(); };
}

// The status bar sits at the bottom, the panel at the top, the quick filter (when open) 21 pixels
// below the panel, and the list takes the rest. With a client 150 high and a 20-pixel status bar,
// 150 - 201 - 20 is negative, so the list height is clamped to 0.
void TFormVemora::LayOut() {
    RECT client{};
    GetClientRect(hwnd(), &client);
    const int statusHeight = AppStatusBar.Height();
    MoveWindow(AppStatusBar.hwnd(), 0, client.bottom - statusHeight, client.right, statusHeight, TRUE);
    const int panelHeight = kPanelHeight;
    MoveWindow(spSkinPanel1.hwnd(), 0, 0, client.right, panelHeight, TRUE);
    int listTop = panelHeight;
    if (QuickFilterOpen()) {
        const int filterHeight = 21;
        MoveWindow(eQuickFilter.hwnd(), 0, listTop, client.right, filterHeight, TRUE);
        listTop += filterHeight;
    }
    MoveWindow(RzLWMsg.hwnd(), 0, listTop, client.right, std::max(0L, client.bottom - listTop - statusHeight),
               TRUE);
}

// A non-empty warning wins; otherwise the dropped-rows notice; otherwise the hot key text,
// preceded by the row count when there is one.
void TFormVemora::SetWarning(std::string warning) {
    warning_ = std::move(warning);
    if (!warning_.empty()) {
        AppStatusBar.SetPanelText(warning_);
    } else if (droppedShown_ != 0) {
        AppStatusBar.SetPanelText("列表只保留最新的 " + std::to_string(maxRows_) + " 行,较早的 " +
                                  std::to_string(droppedShown_) + " 行已移出列表");
    } else {
        std::string text = hotKeyRegistered_ ? "Ctrl+Alt+M 组合键控制本程序隐藏/显示"
                                             : "Ctrl+Alt+M 已被其他程序占用,无法用它隐藏/显示本程序";
        if (const std::string count = RowCountText(); !count.empty()) text = count + "    " + text;
        AppStatusBar.SetPanelText(text);
    }
}

void TFormVemora::ShowError(const std::string& text) {
    ui_.ShowMessage(hwnd(), text, kApplicationTitle, MB_OK | MB_ICONERROR);
}

// The dialog is created on first use and reused afterwards. It opens at the edit's current path, a
// shell error is reported instead of thrown on, and focus returns to the edit either way.
void TFormVemora::BTNSelDirClick() {
    if (Watching()) return;  // the watched folder is fixed until Stop
    if (!RzSelectFolderDialog1) {
        RzSelectFolderDialog1 = std::make_unique<shell::TRzSelectFolderDialog>(shell::SystemNamespace());
    }
    auto& dialog = *RzSelectFolderDialog1;
    dialog.Owner = hwnd();
    dialog.SetSelectedPath(ePath.Text());
    try {
        // Only a confirmed choice replaces the edit's text.
        if (dialog.Execute()) ePath.SetText(dialog.SelectedPath());
    } catch (const shell::ShellError& error) {
        ShowError("无法打开文件夹选择窗口:\n" + std::string(error.what()));
    }
    SetFocus(ePath.hwnd());
}

void TFormVemora::BTNHelpClick() {
    // The help file is looked up in the program's own folder.
    ui_.ShellOpen(hwnd(), L"open", win::Widen(FAppDir + kHelpFileName));
}

void TFormVemora::BTNUpdateClick() {
    // With no owner and no verb, the shell runs the URL's default action.
    ui_.ShellOpen(nullptr, nullptr, win::Widen(FUpdateURL));
}

// Only a Yes answer lets the window close.
bool TFormVemora::FormCloseQuery() {
    return ui_.ShowMessage(hwnd(), FMsgConfirmExit, kApplicationTitle, MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// A running watch is stopped through the Stop button's handler before the window is destroyed;
// WM_CLOSE calls this after the confirmation, and session end calls it without one.
void TFormVemora::CloseWithoutAsking() {
    if (Watching()) bStopClick();
    Destroy();
}

// Cases that break, rather than return, still reach Window::HandleMessage: the skin change, the
// setting change and any timer this form does not own.
LRESULT TFormVemora::HandleMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case kWatchCompleted: {
            // Input and painting go first: a timer message waits for both, so the window stays
            // usable (Stop can be pressed) through a burst that never lets up, and each window
            // paints in a message of its own, between which other threads' messages get answers.
            if (HIWORD(GetQueueStatus(QS_INPUT | QS_PAINT)) != 0) {
                // SetTimer with an existing ID replaces that timer, so repeated notifications
                // during a burst keep a single pending kRecordTimer.
                SetTimer(hwnd(), kRecordTimer, USER_TIMER_MINIMUM, nullptr);
                return 0;
            }
            ProcessCompleted();
            return 0;
        }
        case WM_TIMER:
            if (wp == kShowRowsTimer) {
                ShowNewRows();
                return 0;
            }
            if (wp == kSettleTimer) {
                SettleRescan();
                return 0;
            }
            if (wp != kRecordTimer) break;
            // One-shot: the timer is killed before the processing, so each deferral runs
            // ProcessCompleted once.
            KillTimer(hwnd(), kRecordTimer);
            ProcessCompleted();
            return 0;
        case kShowRows:
            ShowRowsSoon();
            return 0;
        case kScanReported:
            ScanReported();
            return 0;
        case WM_SIZE:
            if (AppStatusBar.hwnd()) LayOut();
            // minimized_ tracks the change of state, so the tray icon hears one minimize and one
            // restore rather than one per WM_SIZE.
            if (TrayIcon && wp == SIZE_MINIMIZED && !minimized_) {
                minimized_ = true;
                TrayIcon->ApplicationMinimized();
            } else if (TrayIcon && wp != SIZE_MINIMIZED && minimized_) {
                minimized_ = false;  // the first size after a minimize is the restore
                TrayIcon->ApplicationRestored();
            }
            return 0;
        case skin::WM_SKIN_CHANGED:
            // The frame has passed the change on to the controls; some took a new size.
            if (AppStatusBar.hwnd()) LayOut();
            break;
        case WM_DEVICECHANGE:
            // Acts only while watching and only for an event about the watched handle;
            // WatchedDriveRemoved gets true for the query that comes before a removal.
            if ((wp == DBT_DEVICEQUERYREMOVE || wp == DBT_DEVICEREMOVECOMPLETE) && Watching() &&
                watch_->IsDeviceEventFor(lp)) {
                WatchedDriveRemoved(wp == DBT_DEVICEQUERYREMOVE);
            }
            return TRUE;  // nothing here holds a removal up
        case kShowDeferredError:
            if (!deferredError_.empty()) ShowError(std::exchange(deferredError_, {}));
            return 0;
        case WM_COPYDATA:
            // The COPYDATASTRUCT is valid only during this call; WMCopyData's result becomes the
            // sender's reply, which SendWatchPathToRunningProgram accepts only when it is TRUE.
            return WMCopyData(*reinterpret_cast<const COPYDATASTRUCT*>(lp));
        case WM_HOTKEY:
            return WMHotKey(wp, lp);
        case WM_SETTINGCHANGE:
            ReadLocaleFormats();
            // A recorder, once there is one, formats its times with the new locale.
            if (recorder_) recorder_->SetFormats(formats_);
            break;
        case WM_CLOSE:
            if (FormCloseQuery()) CloseWithoutAsking();
            return 0;
        case WM_QUERYENDSESSION:
            // Windows is ending: say yes and go, without the confirmation.
            PostMessageW(hwnd(), kTerminate, 0, 0);
            return TRUE;
        case WM_ENDSESSION:
        // kTerminate always closes; WM_ENDSESSION closes only when wp is TRUE, meaning the session
        // really ends.
        case kTerminate:
            if (msg == kTerminate || wp) CloseWithoutAsking();
            return 0;
        case WM_DESTROY:
            // Only with quitOnDestroy_ set does destroying the window end the thread's message
            // loop.
            if (quitOnDestroy_) PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return Window::HandleMessage(msg, wp, lp);
}

}  // namespace vemora
