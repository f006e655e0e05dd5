/*
 * Maps the dialog's look properties onto the form's parts and decides how tool buttons are drawn.
 * FormLookFor splits one TRzPickerLook into the tree frame, OK/Cancel and tool-button groups.
 * ToolButtonFaceFor and ToolButtonSelection then turn a button's state and its ToolButtonLook into
 * an edge, an image and fill colours, with system colours resolved through the caller's sysColor.
 */
#include "shell/picker_look.h"

namespace vemora::shell {

FormLook FormLookFor(const TRzPickerLook& look) {
    FormLook form;
    form.tree = {look.FrameColor, look.FrameStyle, look.FrameVisible, look.FramingPreference};
    form.okCancel = {look.ButtonColor,   look.HotTrack,          look.HighlightColor,
                     look.HotTrackColor, look.HotTrackColorType, look.ShowButtonGlyphs};
    form.toolButtons = {look.ToolBtnGradientColorStyle, look.ToolBtnSelectionColorStart,
                        look.ToolBtnSelectionColorStop, look.ToolBtnSelectionFrameColor,
                        look.ToolBtnVisualStyle};
    // The status bar has no style property of its own, so it follows the tool buttons' visual
    // style.
    form.statusBarStyle = look.ToolBtnVisualStyle;
    return form;
}

std::uint32_t HotTrackFrameColor(std::uint32_t rgb, THotTrackColorType type) {
    // The top byte is masked off either way, so the result is a plain 0x00BBGGRR. The default
    // orange 0x00149BF0 complements to 0x00EB640F.
    return type == THotTrackColorType::htctComplement ? (~rgb & 0x00FFFFFF) : (rgb & 0x00FFFFFF);
}

ToolButtonFace ToolButtonFaceFor(bool flat, bool enabled, bool hot, bool pressed, int imageIndex,
                                 int disabledIndex) {
    ToolButtonFace face;
    // Without an image the button shows its caption only, in both states.
    if (imageIndex >= 0) face.image = enabled ? imageIndex : disabledIndex;
    // A disabled button takes no pointer: it looks like it rests.
    const bool active = enabled && (hot || pressed);
    // A flat button shows an edge only while active: none at rest, sunken when pressed, raised
    // when only hot. Other buttons keep a raised edge and sink only when enabled and pressed.
    if (flat) {
        face.edge = !active ? ButtonEdge::kNone : pressed ? ButtonEdge::kSunken : ButtonEdge::kRaised;
        face.selectionFill = active;
    } else {
        face.edge = enabled && pressed ? ButtonEdge::kSunken : ButtonEdge::kRaised;
    }
    return face;
}

SelectionColors ToolButtonSelection(const ToolButtonLook& look,
                                    const std::function<std::uint32_t(int)>& sysColor) {
    SelectionColors colors;
    switch (look.gradient) {
        case TGradientColorStyle::gcsSystem:
            colors.start = sysColor(kColorBtnFace);
            colors.stop = sysColor(kColorBtnShadow);
            colors.frame = sysColor(kColor3dDkShadow);
            break;
        case TGradientColorStyle::gcsMSOffice:
            colors.start = TRzColor::Rgb(255, 244, 204).value;
            colors.stop = TRzColor::Rgb(255, 208, 145).value;
            colors.frame = TRzColor::Rgb(0, 0, 128).value;
            break;
        case TGradientColorStyle::gcsCustom:
            colors.start = look.selectionStart.Resolve(sysColor);
            colors.stop = look.selectionStop.Resolve(sysColor);
            colors.frame = look.selectionFrame.Resolve(sysColor);
            break;
    }
    colors.fill = look.visualStyle != TVisualStyle::vsClassic;
    colors.gradient = look.visualStyle == TVisualStyle::vsGradient;
    // Outside the gradient style stop is set to start, so a gradient drawn from these colours
    // comes out as one even fill.
    if (!colors.gradient) colors.stop = colors.start;
    return colors;
}

}  // namespace vemora::shell
