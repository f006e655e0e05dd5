// A million rows filtered as the user types (beside std::copy_if over the same rows) and
// exported to CSV and JSON Lines (beside one WriteFile of the same bytes).
#include "bench/win/find_bench.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/win/form_vemora.h"
#include "support/fake_ui.h"
#include "support/pump.h"
#include "win/file_io.h"

namespace vemora::bench {
namespace {

// Runs work once and returns the wall-clock time it took in milliseconds, taken from the
// performance counter as the tick difference times 1000 over the ticks per second. For example,
// 3,000,000 ticks at 10,000,000 per second gives 300 ms.
double Ms(const std::function<void()>& work) {
    LARGE_INTEGER frequency{}, start{}, end{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return double(end.QuadPart - start.QuadPart) * 1000.0 / double(frequency.QuadPart);
}

// Builds row i from i alone, so every run gets the same rows. The first field is i % 5, the same
// index that picks the action. The time shows minute i / 60 % 60 and second i % 60 with no zero
// padding, so i = 65 gives "15:1:5". Rows with i % 3 == 0 take the second type text. The name lies
// under subfolder number i % 97 and ends in .tmp when i % 4 == 0, otherwise in .docx; i = 12 gives
// Report-12.tmp.
EventRow Row(size_t i) {
    static const char* kActions[] = {"新建", "删除", "修改", "更名", "更名为"};
    return {int(i % 5), "2026/12/13 15:" + std::to_string(i / 60 % 60) + ":" + std::to_string(i % 60),
            i % 3 ? "文件" : "目录", kActions[i % 5],
            "项目\\子目录" + std::to_string(i % 97) + "\\Report-" + std::to_string(i) +
                (i % 4 ? ".docx" : ".tmp")};
}

}  // namespace

// Returns 0 once every filter and export has been timed and printed. It returns 1 if the main
// window cannot be created, or if an export reports an error or its file cannot be read back.
int FindBench(size_t rows) {
    const std::wstring dir = L"Z:\\tmp\\vemora-find-bench";
    // The result is not checked, so a folder left by an earlier run is simply reused.
    CreateDirectoryW(dir.c_str(), nullptr);
    test::FakeUi ui;
    TFormVemora form({&ui, "Z:\\tmp\\vemora-find-bench\\", false});
    if (!form.FormCreate()) {
        fprintf(stderr, "bench: the main window could not be created\n");
        return 1;
    }
    form.Show();
    form.ckSetAutoSave.SetChecked(false);
    // plain keeps its own copy of each row handed to the form, so the std::copy_if reference scans
    // the same data.
    std::vector<EventRow> plain;
    plain.reserve(rows);
    for (size_t i = 0; i < rows; ++i) {
        plain.push_back(Row(i));
        form.AppendRow(plain.back());
    }
    // The list view's item count can trail the appends, so messages are handled until it equals
    // rows; the filter timings then start from a full list.
    test::PumpUntil([&] { return ListView_GetItemCount(form.RzLWMsg.hwnd()) == static_cast<int>(rows); });

    form.ShowQuickFilter();
    // std::string::find is case-sensitive, and the names hold "Report-" and ".docx". The reference
    // therefore copies no rows for any of the three texts, though it still scans every row; its
    // count is never compared with ShownRowCount.
    for (const char* text : {"report-12", "DOCX", "no such name"}) {
        std::vector<EventRow> copied;
        const std::string needle = text;
        const double reference = Ms([&] {
            std::copy_if(plain.begin(), plain.end(), std::back_inserter(copied),
                         [&](const EventRow& row) { return row.name.find(needle) != std::string::npos; });
        });
        // UpdateWindow forces the list's pending repaint, so the filter time includes the redraw
        // as well as setting the text.
        const double filter = Ms([&] {
            form.eQuickFilter.SetText(text);
            UpdateWindow(form.RzLWMsg.hwnd());
        });
        printf("filter \"%s\": %zu rows, %zu shown in %.0f ms (x%.2f); std::copy_if of the rows %.0f ms\n",
               text, rows, form.ShownRowCount(), filter, filter / reference, reference);
    }
    form.HideQuickFilter();

    for (const bool jsonLines : {false, true}) {
        const std::wstring file = dir + (jsonLines ? L"\\export.jsonl" : L"\\export.csv");
        DWORD error = 0;
        const double exported = Ms([&] { error = form.ExportShownRows(file, jsonLines); });
        std::string bytes;
        // The file as read back is the exact payload that the reference then writes. An export
        // counts as failed if it returns a nonzero error or its file cannot be read.
        if (error != 0 || win::ReadFileContents(file, bytes) != 0) {
            fprintf(stderr, "bench: the export failed (%lu)\n", error);
            return 1;
        }
        const std::wstring copy = dir + L"\\reference.bin";
        // The same bytes are written with one create, write and close, none of them checked. The
        // ratio is then what the export costs beyond writing its output once.
        const double reference = Ms([&] {
            const HANDLE out = CreateFileW(copy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                           FILE_ATTRIBUTE_NORMAL, nullptr);
            DWORD written = 0;
            WriteFile(out, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
            CloseHandle(out);
        });
        printf("export %s: %zu rows, %zu bytes in %.0f ms (x%.2f); one WriteFile of the same bytes %.0f ms\n",
               jsonLines ? "JSON Lines" : "CSV", rows, bytes.size(), exported, exported / reference,
               reference);
    }
    return 0;
}

}  // namespace vemora::bench
