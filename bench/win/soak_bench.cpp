/*
 * Runs the main form on a real watched folder until an outside driver ends the run, printing
 * resource samples along the way. It turns last-write monitoring off and autosave on, starts
 * watching, then writes the ready file. It then handles messages, takes a sample each interval and
 * notes when the event count or the log size last changed. It stops once the done file exists and
 * five quiet seconds have passed, then prints a last sample and lists every message the UI
 * received.
 */
#include "bench/win/soak_bench.h"

#include <windows.h>
#include <cstdio>

#include "app/win/form_vemora.h"
#include "support/fake_ui.h"
#include "support/gui_objects.h"
#include "support/process_counts.h"
#include "win/file_io.h"
#include "win/text.h"

namespace vemora::bench {
namespace {

// Counts '\n' bytes, so a last line without a newline is not counted; an unreadable file gives 0.
size_t CountLines(const std::string& path) {
    std::string bytes;
    if (win::ReadFileContents(win::Widen(path), bytes) != 0) return 0;
    size_t lines = 0;
    for (char c : bytes) lines += c == '\n';
    return lines;
}

// Joins the two 32-bit halves into one size, so high 1 and low 16 give 4294967312; 0 when the
// attributes cannot be read.
uint64_t FileBytes(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(win::Widen(path).c_str(), GetFileExInfoStandard, &data)) return 0;
    return (uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Handles messages for up to ms milliseconds.
void Pump(DWORD ms) {
    // After emptying the queue it waits for new input or the time left, whichever comes first, so
    // it neither spins nor overruns the deadline.
    const ULONGLONG end = GetTickCount64() + ms;
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64()) {
        MSG msg{};
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
}

}  // namespace

// Returns 1 when the window cannot be created or watching does not start, otherwise 0.
int SoakBench(const std::wstring& watched, const std::wstring& appDir, const std::wstring& ready,
              const std::wstring& done, size_t maxRows, unsigned intervalSeconds) {
    test::FakeUi ui;
    FormOptions options;
    options.ui = &ui;
    options.appDir = win::Narrow(appDir);
    options.quitOnDestroy = false;
    options.maxRows = maxRows;
    TFormVemora form(options);
    if (!form.FormCreate()) {
        fprintf(stderr, "soak: the main window could not be created\n");
        return 1;
    }
    form.Show();
    form.ckMonitorLastWrite.SetChecked(false);  // one row per creation and one per deletion
    form.ckSetAutoSave.SetChecked(true);
    form.ePath.SetText(win::Narrow(watched));
    form.bStart.Click();
    if (!form.Watching()) {
        // Shows the last message the UI received, if there is one, as the reason.
        fprintf(stderr, "soak: cannot start: %s\n",
                ui.messages.empty() ? "" : ui.messages.back().text.c_str());
        return 1;
    }
    size_t lastSize = 0;
    uint64_t lastBytes = 0;
    const auto sample = [&](ULONGLONG start) {
        const test::GuiObjects gui = test::CountGuiObjects();
        // Fields: seconds since start, private kilobytes, kernel handles, GDI objects, USER
        // objects, events held and lines in the log.
        printf("sample: %llu %zu %lu %lu %lu %zu %zu\n", (GetTickCount64() - start) / 1000,
               test::PrivateBytes() / 1024, test::KernelHandles(), gui.gdi, gui.user, form.Events().size(),
               CountLines(form.LogFileName()));
        fflush(stdout);
    };
    // Written only after watching has started, so the driver can begin changing the folder.
    win::ReplaceFileContents(ready, "ready");
    const ULONGLONG start = GetTickCount64();
    ULONGLONG nextSample = start, quietSince = start;
    for (;;) {
        Pump(200);
        const ULONGLONG now = GetTickCount64();
        if (now >= nextSample) {
            sample(start);
            // Advancing from the previous target keeps samples on the interval's grid. With
            // intervalSeconds 0 the target never moves, and a sample is taken on every pass of
            // about 200 ms.
            nextSample += intervalSeconds * 1000ull;
        }
        // With no log file name yet, the size counts as 0.
        const uint64_t bytes = form.LogFileName().empty() ? 0 : FileBytes(form.LogFileName());
        if (form.Events().size() != lastSize || bytes != lastBytes) {
            lastSize = form.Events().size();
            lastBytes = bytes;
            quietSince = now;
        }
        // Both conditions are needed: events still arriving after the done file appears are waited
        // out until five seconds pass with no change.
        if (Exists(done) && now - quietSince > 5000) break;
    }
    sample(start);
    form.bStopClick();
    printf("soak: log %s, messages %zu, status \"%s\"\n", form.LogFileName().c_str(), ui.messages.size(),
           form.StatusText().c_str());
    for (const auto& message : ui.messages) printf("soak: message \"%s\"\n", message.text.c_str());
    return 0;
}

}  // namespace vemora::bench
