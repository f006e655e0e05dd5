// The main window: owner of the whole running program's state. Its handlers keep the
// names of the controls they belong to.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "app/change_recorder.h"
#include "app/daily_log.h"
#include "app/event_store.h"
#include "app/name_mask.h"
#include "app/new_entry_dedup.h"
#include "app/notify_records.h"
#include "app/quick_filter.h"
#include "app/row_pace.h"
#include "app/watch_options.h"
#include "app/win/directory_watch.h"
#include "app/win/private_profile.h"
#include "app/win/tree_scanner.h"
#include "app/win/ui_services.h"
#include "core/date_format.h"
#include "list/list_sort.h"
#include "list/win/rz_list_view.h"
#include "skin/controls/win/skin_button.h"
#include "skin/controls/win/skin_check_box.h"
#include "skin/controls/win/skin_page_control.h"
#include "skin/controls/win/skin_panel.h"
#include "skin/data/skin_data.h"
#include "skin/data/stored_skin.h"
#include "skin/data/win/form_skin_notifier.h"
#include "skin/frame/win/skin_frame_window.h"
#include "skin/hints/win/skin_hint.h"
#include "tray/win/rz_tray_icon.h"
#include "win/controls/basic_controls.h"
#include "win/controls/image_strip.h"
#include "win/controls/popup_menu.h"
#include "win/controls/rz_url_label.h"
#include "win/controls/virtual_list_view.h"
#include "win/window.h"

namespace vemora {

namespace shell {
class TRzSelectFolderDialog;
}

// Places where tests make the recording path fail, as running out of memory would.
struct FaultSeams {
    std::function<void()> recordBatch;      // before each batch is recorded
    std::function<void()> watchCompletion;  // on the watch's worker, at each completed read
};

// A burst that overflowed may also lose single names without an overflow (Wine drops a few):
// once the records have been quiet this long, one more rescan finds them.
inline constexpr unsigned kSettleRescanMs = 1000;
// A folder that never goes quiet gets that rescan too, at the latest this long after the gap.
inline constexpr unsigned kSettleMaxWaitMs = 10000;

struct FormOptions {
    UiServices* ui = nullptr;                 // the system's dialogs when null
    std::string appDir;                       // the executable's directory when empty; ends with a backslash
    bool quitOnDestroy = true;                // the application ends with this window
    NotifyIconShell* trayShell = nullptr;     // the system's notification area when null
    win::UrlLauncher* urlLauncher = nullptr;  // the shell when null
    FaultSeams faults;
    std::function<LocalTime()> clock;  // the local time of the system when null
    size_t maxRows = kMaxListRows;     // the list keeps the newest rows up to this many
    size_t maxSnapshotEntries = TreeSnapshot::kDefaultMaxEntries;  // a larger tree is not rescanned
    // After a gap, the quiet before one more rescan settles the burst.
    unsigned settleRescanMs = kSettleRescanMs;
    unsigned settleMaxWaitMs = kSettleMaxWaitMs;  // and the longest wait for it
};

class TFormVemora : public win::Window, private win::VirtualListView::Source {
  public:
    explicit TFormVemora(FormOptions options = {});
    ~TFormVemora() override;

    bool FormCreate();                  // creates the window and its controls; false when that failed
    void Show(bool minimized = false);  // minimized: into the tray when the tray icon is on

    // Handlers
    void bStartClick();
    void bStopClick();
    void AddEvent(const std::string& action, const std::string& name);
    void AppendRow(const EventRow& row);
    // One completed read, as the worker hands it over; empty: changes were lost.
    void RecordBatch(const std::vector<std::byte>& batch, RecordFormat format = RecordFormat::kBasic);
    void WatchFailed(DWORD error);  // a later read was refused
    // WM_DEVICECHANGE about the watched folder's drive: removal asked for, or done.
    void WatchedDriveRemoved(bool queried);
    // Lists the watched tree again and records what differs from its snapshot, in the order of
    // the records recorded so far: after an overflow, or whenever the system may have missed
    // changes. Nothing while not watching.
    void RescanTree();
    // After a gap: (re)arms the rescan that settles the burst once the records are quiet.
    void SettleLater();
    void SettleRescan();
    void ClearItemClick();
    void MemoPopupMenuPopup();
    void SaveItemClick();
    void OpenItemClick();
    void ckMonitorFileNameClick(const skin::TspSkinCheckRadioBox& sender);
    void ePathChange();
    void LoadSettings();
    void ApplySettings();
    void SaveSetting(int number);
    LRESULT WMHotKey(WPARAM wp, LPARAM lp);
    LRESULT WMCopyData(const COPYDATASTRUCT& data);  // a path from a second start's /watch
    void NShowClick();
    void NExitClick();
    void BTNSelDirClick();
    void BTNHelpClick();
    void BTNUpdateClick();

    // Finding what changed (form_vemora_filter.cpp, form_vemora_export.cpp, form_vemora_follow.cpp)
    bool TranslateShortcut(const MSG& msg);  // Ctrl+F, and Esc in the quick filter; true when taken
    void ShowQuickFilter();                  // Ctrl+F
    void HideQuickFilter();                  // Esc: all rows again
    void eQuickFilterChange();
    void eIncludeChange();
    void eExcludeChange();
    void ExportItemClick();
    DWORD ExportShownRows(const std::wstring& path, bool jsonLines);  // the system's error, 0 when written
    void WatchPath(const std::string& path);  // the command line's /watch, also from a second start
    size_t ShownRowCount() const;
    size_t ShownStoreIndex(size_t shown) const;
    long long ShownIndexOfStoreRow(size_t storeIndex) const;  // -1 when the quick filter hides it
    bool Following() const { return following_; }
    // Shown above the list, whether or not the window itself is (it may be in the tray).
    bool QuickFilterOpen() const {
        return (GetWindowLongW(eQuickFilter.hwnd(), GWL_STYLE) & WS_VISIBLE) != 0;
    }
    const NameFilter& Masks() const { return masks_; }

    const EventStore& Events() const { return events_; }
    std::string StatusText() const { return AppStatusBar.PanelText(); }
    bool Watching() const { return watch_ && watch_->Running(); }
    const std::string& LogFileName() const { return dailyLog_.FileName(); }
    const std::string& AppDir() const { return FAppDir; }
    std::string HintOf(const win::Control& control) const { return spSkinHint1->TextOf(control.hwnd()); }
    const skin::TspSkinHint& SkinHint() const { return *spSkinHint1; }
    const skin::TspSkinData& SkinData() const { return spSkinData1; }
    const skin::SkinFrameWindow& Frame() const { return spDynamicSkinForm1; }
    skin::SkinFrameWindow& Frame() { return spDynamicSkinForm1; }
    skin::TspSkinData& SkinData() { return spSkinData1; }
    const skin::TspCompressedStoredSkin& StoredSkin() const { return spCompressedStoredSkin1; }
    DirectoryWatch::TestSeam& WatchSeam() { return watch_->Seam(); }
    DirectoryWatch& Watch() { return *watch_; }
    const TreeScanner* Scanner() const { return scanner_.get(); }  // while watching

    // Controls, top to bottom
    skin::TspSkinPanel spSkinPanel1;
    skin::TspSkinLabel spSkinLabel1;
    win::Edit ePath;
    skin::TspSkinButton BTNSelDir, BTNHelp, BTNUpdate;
    skin::TspSkinPageControl spSkinPageControl1;
    std::array<skin::TspSkinCheckRadioBox, kEventBoxCount> eventBoxes;  // in kEventBoxes order
    skin::TspSkinCheckRadioBox &ckMonitorFileName, &ckMonitorDirName, &ckMonitorAttributes, &ckMonitorSize,
        &ckMonitorLastWrite, &ckMonitorLastAccess, &ckMonitorCreationDate, &ckMonitorSecurity;
    skin::TspSkinCheckRadioBox ckSetAutoSave, ckSetAutoClear, ckSetShowTray, ckSetRember;
    win::Label lbInclude, lbExclude;
    win::Edit eInclude, eExclude;
    skin::TspSkinCheckRadioBox ckSetJsonLog;
    win::Picture Image1;
    win::Label Label1, Label2, Label5, Label6;
    win::TRzURLLabel RzURLLabel4, RzURLLabel1;
    skin::TspSkinCheckRadioBox ckWatchSubTree;
    skin::TspSkinButton bStart, bStop;
    win::Edit eQuickFilter;  // above the list while the quick filter is open
    list::TRzListView RzLWMsg;
    skin::TspSkinStatusBar AppStatusBar;
    win::PopupMenu MemoPopupMenu;
    win::PopupMenu TrayPopupMenu;
    win::ImageStrip ImageMsg;
    std::unique_ptr<TRzTrayIcon> TrayIcon;  // after the image strip and menu it shows
    std::unique_ptr<shell::TRzSelectFolderDialog> RzSelectFolderDialog1;  // made on first use

  protected:
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    // Laid out in pixels, as the skin is drawn: the program declares itself DPI-unaware, so on
    // a high-DPI display Windows scales the window as one picture.
    static constexpr int kClientWidth = 585;
    static constexpr int kClientHeight = 410;
    enum : UINT {
        kWatchCompleted = WM_APP + 1,
        kTerminate = WM_APP + 2,
        kShowRows = WM_APP + 3,
        kShowDeferredError = WM_APP + 4,
        kScanReported = WM_APP + 5,
    };
    static constexpr UINT_PTR kRecordTimer = 1;
    static constexpr UINT_PTR kShowRowsTimer = 2;
    static constexpr UINT_PTR kSettleTimer = 3;

    void CreateControls();
    void CreateFirstPage(HWND page);
    void CreateSecondPage(HWND page);
    void CreateMemoPopupMenu();
    void CreateTrayIcon();
    void LayOut();
    void CreateFindControls(HWND secondPage);
    void LoadMaskSettings();
    void ApplyMasks();          // to the recorder too, also during a watch
    void ApplyJsonLog();        // the JSON log box to the daily log
    void ReapplyQuickFilter();  // after a sort or an open: the same text over the new order
    std::string RowCountText() const;
    // The list follows the newest row while its end is in view and the user has not picked a
    // row; RememberFollow looks before new rows show, FollowNewRows after.
    void RememberFollow();
    void FollowNewRows();

    // Records what the watch completed: everything, or as much as fits in one time slice so
    // that input and painting get through a burst (the rest is scheduled).
    void ProcessCompleted(bool everything = false);
    void TakeCompleted(std::string& failure);
    void RecordPending(ULONGLONG deadline, std::string& failure);
    void FlushLog();  // the gathered daily-log lines, one append per file
    LocalTime Now() const;
    // The recorder of the running watch; outside a watch, one for the path in the edit.
    ChangeRecorder& Recorder();
    std::unique_ptr<ChangeRecorder> MakeRecorder(const std::string& path, bool subtree) const;
    void RecordOne(const ChangeRecord& record, const LocalTime& arrived);
    // A record of the watch's: also told to the scanner, and merged with new folders' listings.
    void RecordWatched(const ChangeRecord& record, const LocalTime& arrived);
    void ScanReported();                         // records what the scanner found
    std::string GapCause() const;                // why the last gap came, in the status bar's words
    bool StartRefused(const std::string& path);  // a path that names no folder is told, not opened
    void ShowRowsSoon();                         // after the last show's interval while recording goes on
    void ShowNewRows();                          // the list learns of appended and dropped rows
    void DropOldestRows(size_t count);
    void EndWatch();  // closes the watch and re-enables Start
    void ShowError(const std::string& text);
    void SetWarning(std::string warning);
    void ReadLocaleFormats();
    void LoadSkin();
    void AttachFrame();
    void FitWindowToClient();
    void AssignSkinData();  // every skinned control draws from spSkinData1

    bool* BoolSettingField(int number);                       // null for numbers without a boolean setting
    skin::TspSkinCheckRadioBox* SettingCheckBox(int number);  // the box whose Tag is the number
    void RegisterMainHotKey();
    void SetTrayIconEnabled(bool enabled);

    bool FormCloseQuery();
    void CloseWithoutAsking();

    // VirtualListView::Source, by shown row
    int ImageOf(size_t row) const override;
    std::wstring TextOf(size_t row, int column) const override;
    int SortRows(int column, list::SortDirection direction, int keepRow);

    UiServices& ui_;
    NotifyIconShell& trayShell_;
    const bool quitOnDestroy_;

    std::string FAppDir;
    std::string FUpdateURL;
    std::string FMsgNoEvents;
    std::string FMsgConfirmExit;
    bool FLoading = false;
    int FHotKeyId = 0;
    bool hotKeyRegistered_ = false;
    bool minimized_ = false;
    PrivateProfile settings_;
    std::string FDir;
    std::array<bool, 10> FEventFlags{};
    bool FAutoSave = true;
    bool FAutoClear = true;
    bool FShowTray = true;
    bool FRemember = false;
    bool FJsonLog = false;
    std::string FInclude, FExclude;
    NameFilter masks_;
    QuickFilter quickFilter_;
    bool following_ = true;
    int followSelection_ = -1;  // the selected row when the list last followed
    int followTop_ = 0;         // the top row then

    // The skin the executable carries; the notifier must outlive the skin data that uses it.
    skin::TspCompressedStoredSkin spCompressedStoredSkin1;
    skin::FormSkinNotifier skinNotifier_;
    skin::TspSkinData spSkinData1{&skinNotifier_};
    // Draws the window's border and caption from the skin; it uses the skin data above.
    skin::SkinFrameWindow spDynamicSkinForm1;
    skin::TMenuItem SystemMenu;  // the frame's system menu: empty
    // The hints of the controls, drawn from the skin; made once the window exists.
    std::unique_ptr<skin::TspSkinHint> spSkinHint1;

    std::unique_ptr<DirectoryWatch> watch_;
    const FaultSeams faults_;
    const std::function<LocalTime()> clock_;
    const size_t maxRows_;
    const size_t maxSnapshotEntries_;
    const unsigned settleRescanMs_;
    const unsigned settleMaxWaitMs_;
    struct PendingRecord {
        ChangeRecord record;
        LocalTime arrived;
    };
    std::deque<PendingRecord> pending_;  // decoded, not yet recorded
    DailyLog dailyLog_;
    std::unique_ptr<ChangeRecorder> recorder_;
    std::unique_ptr<TreeScanner> scanner_;  // from Start to Stop
    NewEntryDedup dedup_;
    bool gapAfterReconnect_ = false;  // the last gap row came from a reconnection, not an overflow
    bool settlePending_ = false;      // a gap came, and the burst it came in has not settled yet
    ULONGLONG settleDeadline_ = 0;    // when the settling rescan runs however busy the folder is
    size_t rescanFound_ = 0;          // what the rescans since the gap found
    bool recorderForWatch_ = false;   // recorder_ is the watch's, until its last batch is recorded
    std::string idlePath_;            // the edit's text recorder_ was made for outside a watch
    bool processing_ = false;
    bool processingDeferred_ = false;
    bool recordFailing_ = false;  // told once until a batch is recorded again
    bool rowsPosted_ = false;
    ULONGLONG rowsShownAt_ = 0;
    ULONGLONG rowsInterval_ = kShowRowsMinIntervalMs;  // before the next update (row_pace.h)
    uint64_t droppedShown_ = 0;                        // rows dropped from the list, as the status bar tells
    std::string warning_;
    std::string deferredError_;  // told once the system has had its answer (kShowDeferredError)

    EventStore events_;
    list::RowOrder order_;  // the order the list shows the rows in, since the last header click
    DateTimeFormats formats_;
    win::UniqueFont font_, listFont_;
    win::UniqueIcon appIcon_, image1Icon_;
};

}  // namespace vemora
