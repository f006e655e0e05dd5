// Export of the shown rows for other programs: CSV for spreadsheets, JSON Lines for log
// collectors. The file is written under a temporary name beside the target and takes the
// target's name only once complete, so a failure never leaves a partial file or costs the
// user an older file of that name.
#include "app/export_format.h"
#include "app/win/form_vemora.h"
#include "core/date_parse.h"
#include "win/error_text.h"
#include "win/file_io.h"
#include "win/local_clock.h"
#include "win/text.h"

namespace vemora {
namespace {

constexpr size_t kExportPieceBytes = 1 << 20;
constexpr wchar_t kExportFilter[] = L"CSV 文件 (*.csv)\0*.csv\0JSON Lines 文件 (*.jsonl)\0*.jsonl\0";

bool EndsWithNoCase(const std::wstring& text, std::wstring_view suffix) {
    if (text.size() < suffix.size()) return false;
    return CompareStringOrdinal(text.c_str() + text.size() - suffix.size(), static_cast<int>(suffix.size()),
                                suffix.data(), static_cast<int>(suffix.size()), TRUE) == CSTR_EQUAL;
}

// Rows of one second share their time text: it is read once. The time zone is asked once an
// hour of local time, as offsets change on the hour.
class IsoTimes {
  public:
    explicit IsoTimes(const DateTimeFormats& formats) : formats_(formats) {}
    std::string_view Of(std::string_view timeText) {
        if (timeText == text_ && valid_) return iso_;
        text_.assign(timeText);
        valid_ = true;
        const std::optional<LocalTime> t = ParseTimeText(timeText, formats_);
        iso_ = t ? Iso8601(*t, OffsetOf(*t)) : std::string();
        return iso_;
    }

  private:
    int OffsetOf(const LocalTime& t) {
        const long long hour = ((t.year * 100LL + t.month) * 100 + t.day) * 100 + t.hour;
        if (hour != hour_) {
            hour_ = hour;
            offset_ = win::UtcOffsetMinutes(t);
        }
        return offset_;
    }

    const DateTimeFormats& formats_;
    std::string text_, iso_;
    bool valid_ = false;
    long long hour_ = -1;
    int offset_ = 0;
};

std::wstring DirectoryOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash + 1);
}

}  // namespace

void TFormVemora::ExportItemClick() {
    if (ShownRowCount() == 0) return;
    const std::optional<std::wstring> file =
        ui_.ChooseSaveFile(hwnd(), {L"监视记录.csv", {}, kExportFilter, L"csv"});
    if (!file) return;
    const bool jsonLines = EndsWithNoCase(*file, L".jsonl") || EndsWithNoCase(*file, L".json") ||
                           EndsWithNoCase(*file, L".ndjson");
    if (const DWORD error = ExportShownRows(*file, jsonLines)) {
        ShowError("无法导出到文件 \"" + win::Narrow(*file) + "\":\n" + win::SystemErrorText(error));
    }
}

DWORD TFormVemora::ExportShownRows(const std::wstring& path, bool jsonLines) {
    wchar_t temporary[MAX_PATH + 1] = {};
    if (!GetTempFileNameW(DirectoryOf(path).c_str(), L"vem", 0, temporary)) return GetLastError();
    DWORD error = 0;
    {
        win::FileReplacement out(temporary);
        std::string text = jsonLines ? std::string() : kUtf8Bom + CsvHeaderLine();
        IsoTimes times(formats_);
        const size_t rows = ShownRowCount();
        for (size_t i = 0; i < rows && out.Error() == 0; ++i) {
            const size_t row = ShownStoreIndex(i);
            const EventRowView view{events_.Image(row), events_.Text(row, EventStore::kTime),
                                    events_.Text(row, EventStore::kType),
                                    events_.Text(row, EventStore::kAction),
                                    events_.Text(row, EventStore::kName)};
            if (jsonLines) {
                AppendJsonLine(text, view, times.Of(view.time));
            } else {
                AppendCsvLine(text, view);
            }
            if (text.size() >= kExportPieceBytes) {
                out.Write(text);
                text.clear();
            }
        }
        if (!text.empty()) out.Write(text);
        error = out.Close();
    }
    if (error == 0 &&
        !MoveFileExW(temporary, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_COPY_ALLOWED)) {
        error = GetLastError();
    }
    if (error != 0) DeleteFileW(temporary);
    return error;
}

}  // namespace vemora
