// A main window in a test: its own application directory, the fake user interface, and
// helpers to watch a directory and wait for rows.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "app/win/form_vemora.h"
#include "support/fake_ui.h"
#include "support/pump.h"
#include "support/recording_shell.h"
#include "support/test_dir.h"
#include "win/text.h"

namespace vemora::test {

// Opens nothing; remembers what it was asked to open.
// A key pressed and released on a window, with Shift held or not.
inline void PressKey(HWND window, UINT key, bool shift = false) {
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(keys);
    SendMessageW(window, WM_KEYDOWN, key, 1);
    SendMessageW(window, WM_KEYUP, key, 0xC0000001);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
}

class LinkRecorder : public win::UrlLauncher {
  public:
    DWORD Open(const std::wstring& target) override {
        opened.push_back(target);
        return ERROR_SUCCESS;
    }
    void RunOpenAsForHtm() override {}
    std::vector<std::wstring> opened;
};

class FormFixture : public testing::Test {
  protected:
    void SetUp() override { CreateForm(dirs.path() + "\\app\\"); }

    // The application directory need not exist: the log writer creates it.
    void CreateForm(const std::string& appDir) {
        form.reset();
        tray.calls.clear();
        form = std::make_unique<TFormVemora>(FormOptions{&ui, appDir, false, &tray, &links, faults, clock,
                                                         maxRows, maxSnapshotEntries, settleRescanMs,
                                                         settleMaxWaitMs});
        ASSERT_TRUE(form->FormCreate());
    }

    // Watches a fresh directory (or the given one) with the boxes as they are.
    void StartWatching(const std::string& path) {
        form->ePath.SetText(path);
        form->bStart.Click();
        ASSERT_TRUE(form->Watching()) << (ui.messages.empty() ? "" : ui.messages.back().text);
    }

    bool WaitForRows(size_t count) {
        return PumpUntil([&] { return form->Events().size() >= count; });
    }

    // Every row as "image|type|action|name", for readable comparisons.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        const EventStore& events = form->Events();
        for (size_t i = 0; i < events.size(); ++i) {
            rows.push_back(std::to_string(events.Image(i)) + "|" +
                           std::string(events.Text(i, EventStore::kType)) + "|" +
                           std::string(events.Text(i, EventStore::kAction)) + "|" +
                           std::string(events.Text(i, EventStore::kName)));
        }
        return rows;
    }

    void SetOnly(std::initializer_list<skin::TspSkinCheckRadioBox*> boxes) {
        for (skin::TspSkinCheckRadioBox& box : form->eventBoxes) box.SetChecked(false);
        for (skin::TspSkinCheckRadioBox* box : boxes) box->SetChecked(true);
    }

    TestDir dirs;  // holds the application directory and the watched ones
    TestDir watched;
    FakeUi ui;
    RecordingShell tray;
    LinkRecorder links;
    FaultSeams faults;                 // set before CreateForm
    std::function<LocalTime()> clock;  // the system's when empty; set before CreateForm
    size_t maxRows = kMaxListRows;     // set before CreateForm
    size_t maxSnapshotEntries = TreeSnapshot::kDefaultMaxEntries;  // set before CreateForm
    unsigned settleRescanMs = kSettleRescanMs;                     // set before CreateForm
    unsigned settleMaxWaitMs = kSettleMaxWaitMs;                   // set before CreateForm
    std::unique_ptr<TFormVemora> form;
};

// A form watching with auto-save off and only file and directory names ticked.
class WatchFixture : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        form->ckSetAutoSave.SetChecked(false);
        SetOnly({&form->ckMonitorFileName, &form->ckMonitorDirName});
    }

    bool WaitForRow(const std::string& name) {
        return PumpUntil([&] {
            for (const std::string& row : Rows()) {
                if (row.ends_with("|" + name)) return true;
            }
            return false;
        });
    }

    // The snapshot a rescan compares with must know the folder before the changes an overflow
    // hides from it: it is built in the background after Start.
    bool WaitForTheSnapshot() {
        return PumpUntil([&] { return form->Scanner() && form->Scanner()->Idle(); });
    }

    // Not watching, and ready to start again.
    void ExpectIdle() {
        EXPECT_FALSE(form->Watching());
        EXPECT_TRUE(form->bStart.Enabled());
        EXPECT_TRUE(form->ePath.Enabled());
        EXPECT_FALSE(form->bStop.Enabled());
    }
};

}  // namespace vemora::test
