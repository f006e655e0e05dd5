/*
 * Shows the folder picker as a modal run and carries its results between runs. Execute refuses a
 * nested call through a flag that is set only for the call's duration, then hands over to
 * DoExecute. DoExecute builds a fresh form, copies the dialog's settings into it with PrepareForm,
 * runs it modally, and copies back the placement and, after OK, the selection with ReadBackForm. A
 * scope guard destroys the form and restores the cursor however DoExecute ends, so form_ is only
 * non-null during a run.
 */
#include "shell/win/select_folder_dialog.h"

#include <stdexcept>

namespace vemora::shell {
namespace {

// Sets the referenced flag on construction and clears it on destruction, so the flag drops again
// even when DoExecute throws; copying is deleted so that no copy can clear the flag while the run
// goes on.
class ClearOnExit {
  public:
    explicit ClearOnExit(bool& flag) : flag_(flag) { flag_ = true; }
    ~ClearOnExit() { flag_ = false; }
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;

  private:
    bool& flag_;
};

}  // namespace

bool TRzShellDialog::Execute() {
    // The check comes before the guard is built, so a nested call throws without touching the flag
    // and the outer run keeps it set.
    if (executing_) throw std::runtime_error(std::string(ClassName()) + " already executing");
    ClearOnExit executing(executing_);
    return DoExecute();
}

// Placement changes only when FormPlacement::Read yields a value; on unreadable bytes the previous
// placement stays and false is returned.
bool TRzShellDialog::ReadPlacement(std::span<const std::uint8_t> bytes) {
    const auto read = FormPlacement::Read(bytes);
    if (read) Placement = *read;
    return read.has_value();
}

TRzCustomSelectFolderDialog::TRzCustomSelectFolderDialog(ShellNamespace& ns)
    : ns_(ns), baseFolder_(ns), selectedLocation_(ns) {}

bool TRzCustomSelectFolderDialog::DoExecute() {
    // A second DoExecute while a form is active throws rather than replacing the running form.
    if (form_) throw std::runtime_error("TRzSelectFolderDialog form already active");
    const HCURSOR saved = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    struct CleanUp {
        TRzCustomSelectFolderDialog& dialog;
        HCURSOR cursor;
        // Runs on normal return and on exceptions alike: it destroys the form first and then
        // restores the cursor that was current before the wait cursor.
        ~CleanUp() {
            dialog.form_.reset();
            SetCursor(cursor);
        }
    } cleanUp{*this, saved};
    // The form stays in a local owner until PrepareForm succeeds, so a throw from either step
    // destroys it without ever setting form_.
    auto form = CreateDialogForm();
    PrepareForm(*form);
    form_ = std::move(form);
    // Fires after form_ is set, so a handler can reach the prepared but not yet shown form through
    // Form().
    DoInitialized();
    const bool ok = form_->ShowModal() == TRzSelectFolderForm::kModalOk;
    // Runs after ShowModal has hidden the form but before CleanUp destroys it, so the window
    // handle is still valid; the placement is read back on Cancel too.
    ReadBackForm(*form_);
    return ok;
}

std::unique_ptr<TRzSelectFolderForm> TRzCustomSelectFolderDialog::CreateDialogForm() {
    auto form = std::make_unique<TRzSelectFolderForm>(ns_);
    // The form has no usable window when FormCreate fails; throwing lets the unique_ptr destroy
    // it.
    if (!form->FormCreate(Owner)) throw std::runtime_error("Cannot create the folder picker's window");
    return form;
}

void TRzCustomSelectFolderDialog::PrepareForm(TRzSelectFolderForm& form) {
    form.OnSelChange = OnSelChange;
    form.OnFormShow = OnFormShow;
    form.OnFormClose = OnFormClose;
    form.ShellTree.OnAddItem = OnAddItem;
    form.SetStatusText(StatusText);
    form.Position = Placement.FormPosition;
    // Left and top matter only for poDesigned; a width or height of zero or less leaves the -1
    // default, which PlaceOnScreen reads as keeping the created size.
    if (Placement.FormPosition == TPosition::poDesigned) {
        form.designedBounds.left = Placement.FormLeft;
        form.designedBounds.top = Placement.FormTop;
    }
    if (Placement.FormWidth > 0) form.designedBounds.right = Placement.FormWidth;
    if (Placement.FormHeight > 0) form.designedBounds.bottom = Placement.FormHeight;
    form.WindowState = Placement.FormWindowState;
    form.SetFormOptions(Options);
    // An empty Title falls back to the default caption.
    form.SetCaption(Title.empty() ? "Browse for Folder" : Title);
    form.ApplyLook(FormLookFor(Look));
    // The base folder first: changing it clears the tree's selected location.
    form.ShellTree.BaseFolder().CopyFrom(&baseFolder_);
    form.ShellTree.SelectedLocation().CopyFrom(&selectedLocation_);
}

void TRzCustomSelectFolderDialog::ReadBackForm(TRzSelectFolderForm& form) {
    // The brace initialiser fills the structure's length field, which GetWindowPlacement requires.
    WINDOWPLACEMENT placement{sizeof(placement)};
    if (GetWindowPlacement(form.hwnd(), &placement)) {
        const RECT& r = placement.rcNormalPosition;
        Placement.FormLeft = r.left;
        Placement.FormTop = r.top;
        // rcNormalPosition is the restored rectangle, so the stored size is the normal one even
        // for a maximized form; for example, left 100 and right 500 store width 400.
        Placement.FormWidth = r.right - r.left;
        Placement.FormHeight = r.bottom - r.top;
        // The form is hidden by now; its style still tells how it was shown.
        Placement.FormWindowState = IsZoomed(form.hwnd())   ? TWindowState::wsMaximized
                                    : IsIconic(form.hwnd()) ? TWindowState::wsMinimized
                                                            : TWindowState::wsNormal;
    }
    Placement.FormPosition = form.Position;
    // Only OK replaces the stored selection; on Cancel the previous selection stays.
    if (form.ModalResult() == TRzSelectFolderForm::kModalOk) {
        selectedLocation_.CopyFrom(&form.ShellTree.SelectedLocation());
    }
}

TRzSelectFolderDialog::TRzSelectFolderDialog(ShellNamespace& ns) : TRzCustomSelectFolderDialog(ns) {}

}  // namespace vemora::shell
