// The picker's look: the colour, frame, hot-track and tool-button properties the dialog keeps
// between calls, where each of them lands on the form, and how the buttons are drawn in
// their states.
#pragma once

#include <cstdint>
#include <functional>

namespace vemora::shell {

// A system colour (by its index) or an explicit red-green-blue value.
struct TRzColor {
    bool system = false;
    std::uint32_t value = 0;  // the system colour index, or 0x00BBGGRR

    static constexpr TRzColor System(int index) { return {true, static_cast<std::uint32_t>(index)}; }
    static constexpr TRzColor Rgb(int r, int g, int b) {
        return {false, static_cast<std::uint32_t>(r | (g << 8) | (b << 16))};
    }
    // The colour to draw with; sysColor answers for system colours.
    std::uint32_t Resolve(const std::function<std::uint32_t(int)>& sysColor) const {
        return system ? sysColor(static_cast<int>(value)) : value;
    }
    friend bool operator==(const TRzColor&, const TRzColor&) = default;
};

inline constexpr int kColorHighlight = 13, kColorBtnFace = 15, kColorBtnShadow = 16, kColor3dDkShadow = 21;

enum class TFrameStyle : std::uint8_t {
    fsNone,
    fsFlat,
    fsGroove,
    fsBump,
    fsPopup,
    fsLowered,
    fsRaised,
    fsFlatBold
};
enum class TFramingPreference : std::uint8_t { fpCustomFraming, fpXPThemes };
enum class THotTrackColorType : std::uint8_t { htctComplement, htctActual };
enum class TGradientColorStyle : std::uint8_t { gcsSystem, gcsMSOffice, gcsCustom };
enum class TVisualStyle : std::uint8_t { vsClassic, vsWinXP, vsGradient };

// The dialog's look properties with their defaults.
struct TRzPickerLook {
    TRzColor FrameColor = TRzColor::System(kColorBtnShadow);
    TFrameStyle FrameStyle = TFrameStyle::fsFlat;
    bool FrameVisible = false;
    TFramingPreference FramingPreference = TFramingPreference::fpXPThemes;
    TRzColor ButtonColor = TRzColor::System(kColorBtnFace);
    bool ShowButtonGlyphs = false;
    TRzColor HighlightColor = TRzColor::System(kColorHighlight);
    bool HotTrack = false;
    TRzColor HotTrackColor = TRzColor::Rgb(240, 155, 20);
    THotTrackColorType HotTrackColorType = THotTrackColorType::htctActual;
    TGradientColorStyle ToolBtnGradientColorStyle = TGradientColorStyle::gcsSystem;
    TRzColor ToolBtnSelectionColorStart = TRzColor::System(kColorBtnFace);
    TRzColor ToolBtnSelectionColorStop = TRzColor::System(kColorBtnShadow);
    TRzColor ToolBtnSelectionFrameColor = TRzColor::System(kColor3dDkShadow);
    TVisualStyle ToolBtnVisualStyle = TVisualStyle::vsWinXP;
};

// What the tree takes: it draws its own frame only when asked to.
struct TreeFrameLook {
    TRzColor color;
    TFrameStyle style = TFrameStyle::fsFlat;
    bool visible = false;
    TFramingPreference framing = TFramingPreference::fpXPThemes;
    friend bool operator==(const TreeFrameLook&, const TreeFrameLook&) = default;
};

// What OK and Cancel take.
struct PushButtonLook {
    TRzColor color = TRzColor::System(kColorBtnFace);
    bool hotTrack = false;
    TRzColor highlightColor = TRzColor::System(kColorHighlight);
    TRzColor hotTrackColor = TRzColor::Rgb(240, 155, 20);
    THotTrackColorType hotTrackColorType = THotTrackColorType::htctActual;
    bool glyphs = false;
    friend bool operator==(const PushButtonLook&, const PushButtonLook&) = default;
};

// What both tool buttons take.
struct ToolButtonLook {
    TGradientColorStyle gradient = TGradientColorStyle::gcsSystem;
    TRzColor selectionStart = TRzColor::System(kColorBtnFace);
    TRzColor selectionStop = TRzColor::System(kColorBtnShadow);
    TRzColor selectionFrame = TRzColor::System(kColor3dDkShadow);
    TVisualStyle visualStyle = TVisualStyle::vsWinXP;
    friend bool operator==(const ToolButtonLook&, const ToolButtonLook&) = default;
};

struct FormLook {
    TreeFrameLook tree;
    PushButtonLook okCancel;
    ToolButtonLook toolButtons;
    TVisualStyle statusBarStyle = TVisualStyle::vsWinXP;
    friend bool operator==(const FormLook&, const FormLook&) = default;
};

FormLook FormLookFor(const TRzPickerLook& look);

// The colour a hot button's frame is drawn in: the colour itself, or its complement.
std::uint32_t HotTrackFrameColor(std::uint32_t rgb, THotTrackColorType type);

// How a tool button is drawn in a state.
enum class ButtonEdge { kNone, kRaised, kSunken };
struct ToolButtonFace {
    ButtonEdge edge = ButtonEdge::kNone;
    bool selectionFill = false;  // the hot or pressed background in the selection colours
    int image = -1;              // the image list index to draw; -1 for none
};
ToolButtonFace ToolButtonFaceFor(bool flat, bool enabled, bool hot, bool pressed, int imageIndex,
                                 int disabledIndex);

// The colours a hot or pressed tool button is filled and framed with: the system's, a fixed
// office-like pair, or the dialog's own. Only the gradient style runs from start to stop;
// the XP style fills with start, the classic style only draws its edges.
struct SelectionColors {
    std::uint32_t start = 0, stop = 0, frame = 0;
    bool fill = false, gradient = false;
};
SelectionColors ToolButtonSelection(const ToolButtonLook& look,
                                    const std::function<std::uint32_t(int)>& sysColor);

}  // namespace vemora::shell
