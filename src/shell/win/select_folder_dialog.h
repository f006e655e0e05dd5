// The folder picker component: holds the chosen place and the form's last placement
// between calls; Execute shows a fresh TRzSelectFolderForm each time.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "shell/picker_look.h"
#include "shell/select_folder_options.h"
#include "shell/shell_locator.h"
#include "shell/win/select_folder_form.h"

namespace vemora::shell {

// Base of the shell dialogs: the non-virtual Execute wraps the subclass's DoExecute with the
// reentry guard, and ClassName names the class in the error that a nested call throws.
class TRzShellDialog {
  public:
    virtual ~TRzShellDialog() = default;
    // True when the user closed the form with OK; throws when already running.
    bool Execute();
    virtual const char* ClassName() const = 0;

    FormPlacement Placement;  // FormPosition, FormLeft ... FormWindowState
    TRzPickerLook Look;       // FrameColor ... ToolBtnVisualStyle
    std::string Title;
    std::function<void(TRzShellDialog&)> OnInitialized;
    std::function<void(TRzSelectFolderForm&)> OnFormShow, OnFormClose;
    HWND Owner = nullptr;  // disabled while the form runs

    // Serialises Placement to bytes; ReadPlacement is the counterpart that reads them back.
    std::vector<std::uint8_t> WritePlacement() const { return Placement.Write(); }
    bool ReadPlacement(std::span<const std::uint8_t> bytes);

  protected:
    virtual bool DoExecute() = 0;
    // Does nothing when no handler is set.
    void DoInitialized() {
        if (OnInitialized) OnInitialized(*this);
    }

  private:
    // True only while Execute runs; it is set and cleared through ClearOnExit.
    bool executing_ = false;
};

// Keeps the base folder and the selection in its own locators, which outlive each run; each form
// gets copies before it shows and returns the selection only after OK.
class TRzCustomSelectFolderDialog : public TRzShellDialog {
  public:
    explicit TRzCustomSelectFolderDialog(ShellNamespace& ns);

    TRzShellLocator& BaseFolder() { return baseFolder_; }
    TRzShellLocator& SelectedLocation() { return selectedLocation_; }
    // Reads the stored selection, which changes only after an OK run, not the live tree's
    // selection during a run.
    std::string SelectedPath() { return selectedLocation_.FileSystemPath(); }
    void SetSelectedPath(const std::string& path) { selectedLocation_.SetFileSystemPath(path); }
    // Null outside DoExecute.
    TRzSelectFolderForm* Form() const { return form_.get(); }

    // Copied into the form by PrepareForm at each run; changing it while a form is showing does
    // not affect that form.
    TRzSelectFolderDialogOptions Options = kDefaultSelectFolderOptions;
    std::string StatusText;
    std::function<bool(ShellFolder*, const IdList&, const IdList&, std::uint32_t)> OnAddItem;
    std::function<void(TRzSelectFolderForm&, const IdList&)> OnSelChange;

  protected:
    bool DoExecute() override;
    virtual std::unique_ptr<TRzSelectFolderForm> CreateDialogForm();
    virtual void PrepareForm(TRzSelectFolderForm& form);
    virtual void ReadBackForm(TRzSelectFolderForm& form);

  private:
    // The dialog keeps a reference and passes it to each form it creates, so the namespace must
    // outlive the dialog.
    ShellNamespace& ns_;
    std::unique_ptr<TRzSelectFolderForm> form_;
    TRzShellLocator baseFolder_;
    TRzShellLocator selectedLocation_;
};

// The concrete picker; it adds only its class name.
class TRzSelectFolderDialog : public TRzCustomSelectFolderDialog {
  public:
    explicit TRzSelectFolderDialog(ShellNamespace& ns);
    const char* ClassName() const override { return "TRzSelectFolderDialog"; }
};

}  // namespace vemora::shell
