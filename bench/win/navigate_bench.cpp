// Moving through the event list as a user does (arrow keys, Page Down, End, Home, a
// Shift+Down run, clicks), each step posted to the list and timed until every message it
// caused, the repaint among them, is handled; beside a bare owner-data list view of the same
// shape (five columns, state images, grid lines, whole-row selection, one selected row) in
// the same run, alternately, best of the rounds.
#include "bench/win/navigate_bench.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/win/form_vemora.h"
#include "support/fake_ui.h"
#include "support/pump.h"
#include "win/handles.h"

namespace vemora::bench {
namespace {

// Converts a performance-counter difference to seconds, asking for the counter frequency on each
// call.
double Seconds(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return double(to.QuadPart - from.QuadPart) / double(frequency.QuadPart);
}

// Spreads the rows evenly over one day with second = i * 86400 / rows; with rows = 1,000,000, i =
// 500,000 gives 43200, shown as "12:00:00". The formulas and formats match BareList::Answer, so
// both lists show the same texts. For example, i = 7 has i % 3 nonzero and gets the name
// "dir\file-0000007.txt".
EventRow Row(size_t i, size_t rows) {
    char time[32], name[64];
    const unsigned second = static_cast<unsigned>(i * 86400 / rows);
    snprintf(time, sizeof(time), "2026/12/10 %u:%02u:%02u", second / 3600, second / 60 % 60, second % 60);
    snprintf(name, sizeof(name), i % 3 ? "dir\\file-%07zu.txt" : "子目录\\文件-%07zu.txt", i);
    static const char* kActions[] = {"新建", "删除", "修改", "更名", "更名为"};
    return {static_cast<int>(i % 5), time, i % 2 ? "文件" : "目录", kActions[i % 5], name};
}

// A plain window holding an owner-data list view built the way a Win32 program would, with
// no wrapper: the rows' texts are made on request from their number.
class BareList {
  public:
    // The host window is sized so that its client area equals bounds: AdjustWindowRectEx grows a
    // client-sized rectangle by the frame. this is passed as the creation parameter so Proc can
    // find the object from WM_NCCREATE onward. rows_ is set before any window exists, so a display
    // request during construction is already answered.
    BareList(size_t rows, HFONT font, const RECT& bounds) : rows_(rows) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &BareList::Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"VemoraBareListHost";
        wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        RegisterClassW(&wc);
        RECT frame{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
        AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
        host_ = CreateWindowExW(0, wc.lpszClassName, L"bare list", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 40,
                                40, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                nullptr, this);
        // With LVS_OWNERDATA the control stores no rows; it only knows their count and asks the
        // host for each shown cell through LVN_GETDISPINFOW.
        list_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA |
                                    LVS_SHOWSELALWAYS | LVS_SINGLESEL,
                                0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top, host_, nullptr,
                                nullptr, nullptr);
        SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        ListView_SetExtendedListViewStyle(list_,
                                          LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
        // ImageList_Add cuts the 80-pixel-wide strip into 80 / 16 = 5 images with indexes 0 to 4,
        // the range Answer hands out as i % 5. The bitmap is created without pixel data, and strip
        // releases it at the end of the constructor once it has been added.
        images_ = ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 5, 0);
        win::UniqueBitmap strip(CreateBitmap(80, 16, 1, 32, nullptr));
        ImageList_Add(images_, strip.get(), nullptr);
        ListView_SetImageList(list_, images_, LVSIL_SMALL);  // the list destroys it
        const struct {
            const wchar_t* header;
            int width;
        } columns[] = {{L"", 18}, {L"时间", 120}, {L"类型", 50}, {L"动作", 70}, {L"名称", 300}};
        for (int i = 0; i < 5; ++i) {
            LVCOLUMNW column{};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = const_cast<wchar_t*>(columns[i].header);
            column.cx = columns[i].width;
            ListView_InsertColumn(list_, i, &column);
        }
        // LVSCW_AUTOSIZE_USEHEADER on the last column stretches it over the width left by the
        // other four.
        ListView_SetColumnWidth(list_, 4, LVSCW_AUTOSIZE_USEHEADER);
        // Only the count is set, with LVSICF_NOSCROLL keeping the scroll position; no row text
        // exists until it is asked for.
        ListView_SetItemCountEx(list_, static_cast<int>(rows), LVSICF_NOSCROLL);
        ShowWindow(host_, SW_SHOWNORMAL);
    }
    // Destroying the host destroys the child list with it.
    ~BareList() { DestroyWindow(host_); }
    BareList(const BareList&) = delete;
    BareList& operator=(const BareList&) = delete;

    HWND List() const { return list_; }

  private:
    // WM_NCCREATE comes before the other creation messages and stores the this pointer from
    // CreateWindowExW. Messages that arrive earlier find a null self, which the check guards. Only
    // LVN_GETDISPINFOW is answered here; everything else goes to DefWindowProcW.
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == WM_NCCREATE) {
            SetWindowLongPtrW(
                hwnd, GWLP_USERDATA,
                reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
        }
        auto* self = reinterpret_cast<BareList*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (msg == WM_NOTIFY && self && reinterpret_cast<NMHDR*>(lp)->code == LVN_GETDISPINFOW) {
            self->Answer(reinterpret_cast<NMLVDISPINFOW*>(lp)->item);
            return 0;
        }
        return DefWindowProcW(hwnd, msg, wp, lp);
    }

    // Fills one cell on request. Out-of-range rows are ignored. The image index is i % 5, and text
    // is written only when it is asked for and a buffer is given. Column 0 gets empty text.
    void Answer(LVITEMW& item) const {
        const size_t i = static_cast<size_t>(item.iItem);
        if (item.iItem < 0 || i >= rows_) return;
        if (item.mask & LVIF_IMAGE) item.iImage = static_cast<int>(i % 5);
        if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
        static const wchar_t* kActions[] = {L"新建", L"删除", L"修改", L"更名", L"更名为"};
        const unsigned second = static_cast<unsigned>(i * 86400 / rows_);
        // _snwprintf leaves the buffer unterminated when the text does not fit, so the last slot
        // is always set to zero below. With cchTextMax = 10 and the 20-character
        // "dir\file-0000007.txt", 10 characters are written and the cell shows the first 9.
        switch (item.iSubItem) {
            case 1:
                _snwprintf(item.pszText, item.cchTextMax, L"2026/12/10 %u:%02u:%02u", second / 3600,
                           second / 60 % 60, second % 60);
                break;
            case 2:
                _snwprintf(item.pszText, item.cchTextMax, L"%ls", i % 2 ? L"文件" : L"目录");
                break;
            case 3:
                _snwprintf(item.pszText, item.cchTextMax, L"%ls", kActions[i % 5]);
                break;
            case 4:
                _snwprintf(item.pszText, item.cchTextMax,
                           i % 3 ? L"dir\\file-%07u.txt" : L"子目录\\文件-%07u.txt",
                           static_cast<unsigned>(i));
                break;
            default:
                item.pszText[0] = L'\0';
                break;
        }
        item.pszText[item.cchTextMax - 1] = L'\0';
    }

    // rows_ bounds the answered rows and divides the day in the time column.
    size_t rows_;
    HWND host_ = nullptr;
    HWND list_ = nullptr;
    // The list view takes ownership of images_, so the destructor does not release it.
    HIMAGELIST images_ = nullptr;
};

// The program's own loop: the main window's dialog keys first, as in wWinMain.
void Drain(HWND dialog) {
    MSG msg{};
    // Handles every queued message and returns once the queue is empty, never waiting; messages
    // posted while draining are handled in the same loop. With a null dialog, every message is
    // translated and dispatched directly.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (dialog && IsDialogMessageW(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Sets this thread's key state, with 0x80 meaning down, so a control that checks Shift sees it
// held. The posted key messages carry no modifier of their own.
void SetShift(bool down) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = keys[VK_LSHIFT] = down ? 0x80 : 0;
    SetKeyboardState(keys);
}

struct Target {
    HWND list;
    HWND dialog;  // null: no dialog keys
};

// The key is posted, not sent, so it passes through Drain, and through IsDialogMessageW for the
// program's window, as real input would. The up message's lParam 0xC0000001 sets the
// previous-state and transition bits of a release with a repeat count of 1. UpdateWindow then
// paints any invalidated area before returning, so the repaint falls inside the timed step.
void Key(const Target& t, UINT key) {
    PostMessageW(t.list, WM_KEYDOWN, key, 1);
    PostMessageW(t.list, WM_KEYUP, key, 0xC0000001);
    Drain(t.dialog);
    UpdateWindow(t.list);
}

// Clicks 200 pixels right of the left edge of the row shownRow places below the top visible row,
// at its vertical middle, in the list's client coordinates.
void Click(const Target& t, int shownRow) {
    const int top = ListView_GetTopIndex(t.list);
    RECT r{};
    ListView_GetItemRect(t.list, top + shownRow, &r, LVIR_BOUNDS);
    const LPARAM at = MAKELPARAM(r.left + 200, (r.top + r.bottom) / 2);
    PostMessageW(t.list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(t.list, WM_LBUTTONUP, 0, at);
    Drain(t.dialog);
    UpdateWindow(t.list);
}

// once performs one repeat of the step; before and after are optional and may be empty.
struct Step {
    const char* name;
    int repeats;
    std::function<void(const Target&)> once;
    std::function<void()> before, after;
};

// Milliseconds per repeat of the step. With a budget, the step ends after the repeat that
// passes it: the bare list under Wine takes seconds a press in a long list.
double TimeStep(const Target& t, const Step& step, double budgetSeconds) {
    // before runs before the start time is read, and after runs after the last end time, so
    // neither is counted.
    if (step.before) step.before();
    LARGE_INTEGER start{}, end{};
    QueryPerformanceCounter(&start);
    int done = 0;
    while (done < step.repeats) {
        step.once(t);
        ++done;
        QueryPerformanceCounter(&end);
        // A budget of 0 or less means every repeat runs.
        if (budgetSeconds > 0 && Seconds(start, end) > budgetSeconds) break;
    }
    if (step.after) step.after();
    // Divides by the repeats actually done, which is at least 1 when repeats is positive. Twenty
    // repeats in 0.1 s give 5 ms; a budget that stops after 2 repeats at 3.4 s gives 1700 ms.
    return Seconds(start, end) * 1000.0 / done;
}

}  // namespace

// Applies only to the bare list, which is target 0.
constexpr double kBareBudgetSeconds = 3;

// Returns 1 only when the main window cannot be created, otherwise 0 after printing the table.
int NavigateBench(size_t rows, int rounds) {
    test::FakeUi ui;
    FormOptions options{&ui, "Z:\\tmp\\vemora-navigate-bench\\", false};
    // maxRows is made at least the row count, so the form's row limit does not cut the list below
    // rows; with rows = 0 it is 1.
    options.maxRows = std::max<size_t>(rows, 1);
    TFormVemora form(std::move(options));
    if (!form.FormCreate()) {
        fprintf(stderr, "bench: the main window could not be created\n");
        return 1;
    }
    form.Show();
    form.ckSetAutoSave.SetChecked(false);
    for (size_t i = 0; i < rows; ++i) form.AppendRow(Row(i, rows));
    test::PumpUntil([&] { return ListView_GetItemCount(form.RzLWMsg.hwnd()) == static_cast<int>(rows); },
                    600000);
    RECT bounds{};
    // The list's screen rectangle is moved to the origin, so bounds carries only its width and
    // height for the bare list. The bare list also takes the same font.
    GetWindowRect(form.RzLWMsg.hwnd(), &bounds);
    OffsetRect(&bounds, -bounds.left, -bounds.top);
    const BareList bare(rows, reinterpret_cast<HFONT>(SendMessageW(form.RzLWMsg.hwnd(), WM_GETFONT, 0, 0)),
                        bounds);
    // Both windows get time to show and paint before the first step is timed.
    test::PumpFor(300);

    // The bare list gets no dialog, while the program's list goes through IsDialogMessageW on the
    // main window, as in its own loop.
    const Target targets[] = {{bare.List(), nullptr}, {form.RzLWMsg.hwnd(), form.hwnd()}};
    // The steps run in this order on the same list, so each starts where the one before left the
    // selection. The click counter lives in the shared lambda and carries over between targets and
    // rounds. Ten clicks per call keep it even at each start, so every call alternates rows 2, 5,
    // 2 and so on.
    const std::vector<Step> steps = {
        {"Down", 100, [](const Target& t) { Key(t, VK_DOWN); }, {}, {}},
        {"Page Down", 10, [](const Target& t) { Key(t, VK_NEXT); }, {}, {}},
        {"Page Up", 5, [](const Target& t) { Key(t, VK_PRIOR); }, {}, {}},
        {"End", 1, [](const Target& t) { Key(t, VK_END); }, {}, {}},
        {"Up", 20, [](const Target& t) { Key(t, VK_UP); }, {}, {}},
        {"Home", 1, [](const Target& t) { Key(t, VK_HOME); }, {}, {}},
        {"Shift+Down", 20, [](const Target& t) { Key(t, VK_DOWN); }, [] { SetShift(true); },
         [] { SetShift(false); }},
        {"click", 10, [clicks = 0](const Target& t) mutable { Click(t, ++clicks % 2 ? 2 : 5); }, {}, {}},
    };
    // best[which][s] holds the lowest milliseconds per repeat of step s on target which; 1e30
    // makes the first round always replace it.
    std::vector<double> best[2];
    for (auto& b : best) b.assign(steps.size(), 1e30);
    for (int round = 0; round < rounds; ++round) {
        for (int which = 0; which < 2; ++which) {
            const Target& t = targets[which];
            // Focus and Home bring each target back to the top before its steps, so every round
            // starts from the same row.
            SetFocus(t.list);
            Key(t, VK_HOME);
            for (size_t s = 0; s < steps.size(); ++s) {
                const double budget = which == 0 ? kBareBudgetSeconds : 0;
                best[which][s] = std::min(best[which][s], TimeStep(t, steps[s], budget));
            }
        }
    }
    // The program list's selected row after the last round, printed so that the end state can be
    // checked.
    const int selected = ListView_GetNextItem(form.RzLWMsg.hwnd(), -1, LVNI_SELECTED);
    printf("navigate: %zu rows, ms per step, best of %d alternating rounds (selected row at the end: %d)\n",
           rows, rounds, selected);
    printf("  (the bare list ends a step after %.0f s: a press there walks every row under Wine)\n",
           kBareBudgetSeconds);
    printf("  %-16s %10s %10s %8s\n", "step", "bare list", "Vemora", "ratio");
    double bareTotal = 0, ourTotal = 0;
    for (size_t s = 0; s < steps.size(); ++s) {
        // The ratio is Vemora over the bare list; above 1 means Vemora is slower.
        printf("  %-16s %10.3f %10.3f %8.2f\n",
               (std::to_string(steps[s].repeats) + " x " + steps[s].name).c_str(), best[0][s], best[1][s],
               best[1][s] / best[0][s]);
        // Per-repeat best times repeats gives the whole sequence, so 0.5 ms for 100 Downs adds 50
        // ms. Where the budget cut a step short, this total is extrapolated from the repeats that
        // ran.
        bareTotal += best[0][s] * steps[s].repeats;
        ourTotal += best[1][s] * steps[s].repeats;
    }
    printf("  %-16s %10.1f %10.1f %8.2f   (ms for the whole sequence)\n", "all", bareTotal, ourTotal,
           ourTotal / bareTotal);
    return 0;
}

}  // namespace vemora::bench
