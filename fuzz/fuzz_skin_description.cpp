// Skin descriptions as anyone may have written them: every record reader runs, the only
// failure is a SkinError, and whatever was read writes back to a section that reads the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/blank_trim.h"
#include "core/integer_text.h"
#include "skin/data/skin_data.h"
#include "skin/data/skin_error.h"

namespace {

using namespace vemora::skin;

// One input stays cheap, so that the search runs millions of them: a list count makes the
// reader look up that many keys whether they are written or not, and every record of a list
// reads, writes and reads its section again below. The real skin comes in as seeds of one
// record each (fuzz/seeds.sh); the limits themselves are covered by the native tests.
constexpr size_t kMaxText = 8192;
constexpr int32_t kMaxListCount = 64;

bool EndsWithFolded(std::string_view key, std::string_view tail) {
    if (key.size() < tail.size()) return false;
    key.remove_prefix(key.size() - tail.size());
    for (size_t i = 0; i < tail.size(); ++i) {
        const char c = key[i] >= 'A' && key[i] <= 'Z' ? char(key[i] - 'A' + 'a') : key[i];
        if (c != tail[i]) return false;
    }
    return true;
}

// Whether a line of the text sets a list count ("count", "activepicturescount", "…linecount")
// above kMaxListCount. Lines are split more generously than the reader splits them, so no
// such line slips through.
bool HasLargeListCount(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = vemora::TrimBlanks(line.substr(0, eq));
        if (!EndsWithFolded(key, "count") || EndsWithFolded(key, "framescount")) continue;
        const auto value = vemora::ParseInteger(vemora::TrimBlanks(line.substr(eq + 1)));
        if (value && *value > kMaxListCount) return true;
    }
    return false;
}

template <class Record, class... Adjust>
void CheckReadsBack(Record& record, Adjust... adjust) {
    SkinIni written;
    record.SaveToIni(written);
    record.LoadFromIni(written, adjust...);
    SkinIni again;
    record.SaveToIni(again);
    if (written.Text() != again.Text()) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (size > kMaxText || HasLargeListCount(text)) return 0;
    SkinContainer container;
    container.version = 3;
    container.description.assign(text);
    TspSkinData skin;
    try {
        skin.LoadFromContainer(std::move(container));
    } catch (const SkinError&) {
        if (!skin.Empty() || !skin.SkinControls.empty() || !skin.SkinObjects.empty()) __builtin_trap();
        return 0;
    }
    if (skin.Empty()) __builtin_trap();
    for (const auto& object : skin.SkinObjects) CheckReadsBack(*object);
    for (const auto& control : skin.SkinControls) CheckReadsBack(*control);
    // The window records hold their defaults when their section is missing, and defaults that
    // read back once read back every time: only written sections (and a mask picture, which
    // adjusts the frame) are worth the work.
    const SkinIni written(text);
    // Without the mask adjustments: they replace hit-test points by corners clamped since.
    if (written.HasSection(SkinFormInfo::kSection) || !skin.MaskPictureName.empty())
        CheckReadsBack(skin.FormInfo, false);
    if (written.HasSection(TspDataSkinPopupWindow::kSection)) CheckReadsBack(skin.PopupWindowData);
    if (written.HasSection(TspDataSkinHintWindow::kSection)) CheckReadsBack(skin.HintWindowData);
    for (const auto& area : skin.SkinAreas) {
        if (skin.IndexOfArea(area->SkinSectionName) < 0) __builtin_trap();
    }
    return 0;
}
