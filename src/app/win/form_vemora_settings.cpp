// The settings: read at every start, copied into the controls in remember mode, and
// written back one value at a time.
#include "app/settings.h"
#include "app/win/form_vemora.h"
#include "core/code_point_escape.h"
#include "win/local_clock.h"
#include "win/text.h"

namespace vemora {

// Setting numbers 11 to 15 map to the named fields, and 1 to 9 index FEventFlags by the number
// itself, not by number minus one. Any other number, including 0 for the folder text, gives
// nullptr.
bool* TFormVemora::BoolSettingField(int number) {
    switch (number) {
        case 11:
            return &FAutoSave;
        case 12:
            return &FAutoClear;
        case 13:
            return &FShowTray;
        case 14:
            return &FRemember;
        case 15:
            return &FJsonLog;
        default:
            return number >= 1 && number <= 9 ? &FEventFlags[number] : nullptr;
    }
}

// Numbers 9 and 11 to 15 are fixed boxes; any other number is looked up among eventBoxes by tag.
// When no box carries it, the result is nullptr.
skin::TspSkinCheckRadioBox* TFormVemora::SettingCheckBox(int number) {
    switch (number) {
        case 9:
            return &ckWatchSubTree;
        case 11:
            return &ckSetAutoSave;
        case 12:
            return &ckSetAutoClear;
        case 13:
            return &ckSetShowTray;
        case 14:
            return &ckSetRember;
        case 15:
            return &ckSetJsonLog;
        default:
            for (skin::TspSkinCheckRadioBox& box : eventBoxes) {
                if (box.tag == number) return &box;
            }
            return nullptr;
    }
}

// The text setting is unescaped because SaveSetting stores it with EscapeForAnsi. Each other
// setting falls back to its own defaultValue through ReadBoolSetting when the stored text does not
// give one.
void TFormVemora::LoadSettings() {
    for (const Setting& setting : kSettings) {
        const std::string stored = settings_.Read(setting.section, setting.key);
        if (setting.isText) {
            FDir = UnescapeCodePoints(stored);
        } else {
            *BoolSettingField(setting.number) = ReadBoolSetting(stored, setting.defaultValue);
        }
    }
    LoadMaskSettings();
}

// Text settings are skipped in the loop because FDir already went to ePath above.
void TFormVemora::ApplySettings() {
    ePath.SetText(FDir);
    for (const Setting& setting : kSettings) {
        if (!setting.isText) SettingCheckBox(setting.number)->SetChecked(*BoolSettingField(setting.number));
    }
    ApplyJsonLog();
}

// A null offset source turns the JSON log off.
void TFormVemora::ApplyJsonLog() {
    dailyLog_.SetJsonLog(FJsonLog ? DailyLog::UtcOffset(win::UtcOffsetMinutes) : nullptr);
}

// A number not found by FindSetting writes nothing.
void TFormVemora::SaveSetting(int number) {
    const Setting* setting = FindSetting(number);
    if (!setting) return;
    settings_.Write(setting->section, setting->key,
                    // The file is in the code page: a folder name it cannot hold is kept escaped.
                    setting->isText ? win::EscapeForAnsi(FDir) : BoolSettingText(*BoolSettingField(number)));
}

// Every setting box shares this handler, and its tag is the setting number. While FLoading is set,
// clicks change nothing.
void TFormVemora::ckMonitorFileNameClick(const skin::TspSkinCheckRadioBox& sender) {
    if (FLoading) return;
    bool* field = BoolSettingField(sender.tag);
    if (!field) return;
    *field = sender.Checked();
    if (sender.tag == 9 && watch_) watch_->SetWatchSubtree(*field);
    // The filter is rebuilt from every event box, not only the one clicked, so it always matches
    // all the boxes.
    if (sender.tag >= 1 && sender.tag <= 8 && watch_) {
        std::array<bool, kEventBoxCount> checked{};
        for (int i = 0; i < kEventBoxCount; ++i) checked[i] = eventBoxes[i].Checked();
        const uint32_t filter = BuildNotifyFilter(checked);
        watch_->SetNotifyFilter(filter);  // from the next read
        // The recorder receives the filter only while it still belongs to the running watch.
        if (recorder_ && recorderForWatch_) recorder_->AddNotifyFilter(filter);
    }
    if (sender.tag == 13) SetTrayIconEnabled(*field);
    if (sender.tag == 15) ApplyJsonLog();
    // When Remember is turned off, FRemember is already false and the line below saves nothing, so
    // this line is what stores the off state.
    if (sender.tag == 14) SaveSetting(14);
    if (FRemember) SaveSetting(sender.tag);
}

// The folder is saved as setting 0, the text setting.
void TFormVemora::ePathChange() {
    FDir = ePath.Text();
    if (FRemember) SaveSetting(0);
}

}  // namespace vemora
