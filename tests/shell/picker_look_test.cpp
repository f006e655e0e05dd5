/*
 * Checks how a picker's look properties turn into the looks of its controls through FormLookFor:
 * the tree frame, the OK/Cancel push buttons, the tool buttons and the status bar. It also checks
 * how a TRzColor resolves through a callback for system colour indices, how the hot-track frame
 * colour is complemented, which edge, fill and image a tool button shows in each state, and which
 * selection colours a tool-button look produces.
 */
#include "shell/picker_look.h"

#include <gtest/gtest.h>

#include <functional>

namespace vemora::shell {
namespace {

// A default-constructed TRzPickerLook maps to these values. They are also the baseline that every
// case of the next test changes by one field.
TEST(PickerLook, DefaultsAreThePickersDesignedLook) {
    const FormLook form = FormLookFor(TRzPickerLook{});
    EXPECT_EQ(form.tree, (TreeFrameLook{TRzColor::System(16), TFrameStyle::fsFlat, false,
                                        TFramingPreference::fpXPThemes}));
    EXPECT_EQ(form.okCancel,
              (PushButtonLook{TRzColor::System(15), false, TRzColor::System(13), TRzColor{false, 1350640},
                              THotTrackColorType::htctActual, false}));
    EXPECT_EQ(form.toolButtons,
              (ToolButtonLook{TGradientColorStyle::gcsSystem, TRzColor::System(15), TRzColor::System(16),
                              TRzColor::System(21), TVisualStyle::vsWinXP}));
    EXPECT_EQ(form.statusBarStyle, TVisualStyle::vsWinXP);
}

// Each property, set away from its default, reaches its own control and nothing else.
TEST(PickerLook, EachPropertyReachesItsControl) {
    const TRzColor red = TRzColor::Rgb(255, 0, 0), green = TRzColor::Rgb(0, 255, 0);
    struct Case {
        const char* property;
        std::function<void(TRzPickerLook&)> set;
        std::function<void(FormLook&)> expect;
    };
    // Each case changes one property of a default look and the one matching field of the default
    // FormLook. Whole-struct equality then fails if a property reaches any other control.
    const Case cases[] = {
        {"FrameColor", [&](auto& l) { l.FrameColor = red; }, [&](auto& f) { f.tree.color = red; }},
        {"FrameStyle", [](auto& l) { l.FrameStyle = TFrameStyle::fsLowered; },
         [](auto& f) { f.tree.style = TFrameStyle::fsLowered; }},
        {"FrameVisible", [](auto& l) { l.FrameVisible = true; }, [](auto& f) { f.tree.visible = true; }},
        {"FramingPreference", [](auto& l) { l.FramingPreference = TFramingPreference::fpCustomFraming; },
         [](auto& f) { f.tree.framing = TFramingPreference::fpCustomFraming; }},
        {"ButtonColor", [&](auto& l) { l.ButtonColor = red; }, [&](auto& f) { f.okCancel.color = red; }},
        {"ShowButtonGlyphs", [](auto& l) { l.ShowButtonGlyphs = true; },
         [](auto& f) { f.okCancel.glyphs = true; }},
        {"HighlightColor", [&](auto& l) { l.HighlightColor = green; },
         [&](auto& f) { f.okCancel.highlightColor = green; }},
        {"HotTrack", [](auto& l) { l.HotTrack = true; }, [](auto& f) { f.okCancel.hotTrack = true; }},
        {"HotTrackColor", [&](auto& l) { l.HotTrackColor = green; },
         [&](auto& f) { f.okCancel.hotTrackColor = green; }},
        {"HotTrackColorType", [](auto& l) { l.HotTrackColorType = THotTrackColorType::htctComplement; },
         [](auto& f) { f.okCancel.hotTrackColorType = THotTrackColorType::htctComplement; }},
        {"ToolBtnGradientColorStyle",
         [](auto& l) { l.ToolBtnGradientColorStyle = TGradientColorStyle::gcsCustom; },
         [](auto& f) { f.toolButtons.gradient = TGradientColorStyle::gcsCustom; }},
        {"ToolBtnSelectionColorStart", [&](auto& l) { l.ToolBtnSelectionColorStart = red; },
         [&](auto& f) { f.toolButtons.selectionStart = red; }},
        {"ToolBtnSelectionColorStop", [&](auto& l) { l.ToolBtnSelectionColorStop = red; },
         [&](auto& f) { f.toolButtons.selectionStop = red; }},
        {"ToolBtnSelectionFrameColor", [&](auto& l) { l.ToolBtnSelectionFrameColor = red; },
         [&](auto& f) { f.toolButtons.selectionFrame = red; }},
        {"ToolBtnVisualStyle", [](auto& l) { l.ToolBtnVisualStyle = TVisualStyle::vsGradient; },
         [](auto& f) {
             f.toolButtons.visualStyle = TVisualStyle::vsGradient;
             // ToolBtnVisualStyle is the only case that changes two fields: the status bar takes
             // the tool buttons' visual style.
             f.statusBarStyle = TVisualStyle::vsGradient;
         }},
    };
    for (const auto& c : cases) {
        TRzPickerLook look;
        c.set(look);
        FormLook expected = FormLookFor(TRzPickerLook{});
        c.expect(expected);
        EXPECT_EQ(FormLookFor(look), expected) << c.property;
    }
}

TEST(PickerLook, ColoursResolveAndHotTrackComplements) {
    // This callback maps system index i to i shifted left by 16 bits, so System(16) resolving to
    // 0x100000 shows that the index went through the callback.
    const auto sys = [](int index) { return 0x010000u * static_cast<std::uint32_t>(index); };
    EXPECT_EQ(TRzColor::System(16).Resolve(sys), 0x100000u);
    // Rgb stores red in the low byte: (240, 155, 20) becomes 0x149BF0.
    EXPECT_EQ(TRzColor::Rgb(240, 155, 20).Resolve(sys), 0x149BF0u);
    struct Case {
        std::uint32_t rgb;
        THotTrackColorType type;
        std::uint32_t frame;
    };
    // The complement subtracts each byte from 0xFF: 0x149BF0 gives 0xEB640F, and black and white
    // swap. Actual returns the colour unchanged.
    const Case cases[] = {
        {0x149BF0, THotTrackColorType::htctActual, 0x149BF0},
        {0x149BF0, THotTrackColorType::htctComplement, 0xEB640F},
        {0x000000, THotTrackColorType::htctComplement, 0xFFFFFF},
        {0xFFFFFF, THotTrackColorType::htctComplement, 0x000000},
    };
    for (const auto& c : cases) EXPECT_EQ(HotTrackFrameColor(c.rgb, c.type), c.frame) << std::hex << c.rgb;
}

TEST(PickerLook, ToolButtonFaceInEachState) {
    struct Case {
        bool flat, enabled, hot, pressed;
        int imageIndex, disabledIndex;
        ButtonEdge edge;
        bool fill;
        int image;
    };
    // A flat enabled button fills whenever it is hot or pressed, and pressing wins over hot for
    // the edge. A non-flat button never fills and is sunken only while pressed. A disabled button
    // shows disabledIndex, except that an image index of -1 stays -1.
    const Case cases[] = {
        // Flat: no border at rest, raised under the pointer, sunken while pressed.
        {true, true, false, false, 0, 1, ButtonEdge::kNone, false, 0},
        {true, true, true, false, 0, 1, ButtonEdge::kRaised, true, 0},
        {true, true, true, true, 2, 3, ButtonEdge::kSunken, true, 2},
        {true, true, false, true, 2, 3, ButtonEdge::kSunken, true, 2},
        // Disabled: its own image, and no reaction to the pointer.
        {true, false, true, false, 0, 1, ButtonEdge::kNone, false, 1},
        {true, false, false, false, 2, 3, ButtonEdge::kNone, false, 3},
        // Not flat: always a raised push button.
        {false, true, false, false, 0, 1, ButtonEdge::kRaised, false, 0},
        {false, true, true, true, 0, 1, ButtonEdge::kSunken, false, 0},
        {false, false, false, false, 2, 3, ButtonEdge::kRaised, false, 3},
        // No image index: the caption alone, enabled or not.
        {false, true, false, false, -1, 1, ButtonEdge::kRaised, false, -1},
        {false, false, false, false, -1, 3, ButtonEdge::kRaised, false, -1},
    };
    for (const auto& c : cases) {
        const ToolButtonFace face =
            ToolButtonFaceFor(c.flat, c.enabled, c.hot, c.pressed, c.imageIndex, c.disabledIndex);
        // The four state flags and the image index label each failure.
        const std::string at =
            testing::PrintToString(std::vector<bool>{c.flat, c.enabled, c.hot, c.pressed}) + " image " +
            std::to_string(c.imageIndex);
        EXPECT_EQ(face.edge, c.edge) << at;
        EXPECT_EQ(face.selectionFill, c.fill) << at;
        EXPECT_EQ(face.image, c.image) << at;
    }
}

TEST(PickerLook, ToolButtonSelectionColours) {
    // Here index i resolves to i shifted left by 8 bits, so 0x0F00 is System(15) and 0x0700 is
    // System(7), while Rgb(1,0,0) and Rgb(2,0,0) resolve to 1 and 2.
    const auto sys = [](int index) { return 0x000100u * static_cast<std::uint32_t>(index); };
    const ToolButtonLook custom{TGradientColorStyle::gcsCustom, TRzColor::Rgb(1, 0, 0),
                                TRzColor::Rgb(2, 0, 0), TRzColor::System(7), TVisualStyle::vsGradient};
    struct Case {
        const char* what;
        ToolButtonLook look;
        std::uint32_t start, stop, frame;
        bool fill, gradient;
    };
    // The default XP look fills with one system colour at both ends and draws no gradient. Custom
    // gradient style uses the custom start, stop and frame colours. System style under vsGradient
    // replaces all three with system colours 15, 16 and 21. Classic uses the start colour at both
    // ends and draws neither fill nor gradient.
    const Case cases[] = {
        {"system colours, XP", ToolButtonLook{}, 0x0F00, 0x0F00, 0x1500, true, false},
        {"custom gradient", custom, 1, 2, 0x0700, true, true},
        {"custom colours ignored by the system style",
         ToolButtonLook{TGradientColorStyle::gcsSystem, custom.selectionStart, custom.selectionStop,
                        custom.selectionFrame, TVisualStyle::vsGradient},
         0x0F00, 0x1000, 0x1500, true, true},
        {"classic only draws edges",
         ToolButtonLook{TGradientColorStyle::gcsCustom, custom.selectionStart, custom.selectionStop,
                        custom.selectionFrame, TVisualStyle::vsClassic},
         1, 1, 0x0700, false, false},
    };
    for (const auto& c : cases) {
        const SelectionColors colors = ToolButtonSelection(c.look, sys);
        EXPECT_EQ(colors.start, c.start) << c.what;
        EXPECT_EQ(colors.stop, c.stop) << c.what;
        EXPECT_EQ(colors.frame, c.frame) << c.what;
        EXPECT_EQ(colors.fill, c.fill) << c.what;
        EXPECT_EQ(colors.gradient, c.gradient) << c.what;
    }
}

}  // namespace
}  // namespace vemora::shell
