// The frame of a window that exists only as state: bounds, an active flag, a monitor, and a
// record of what the frame asked of it. The skin is Vemora's own, as the build packs it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "skin/data/skin_data.h"
#include "skin/frame/dynamic_skin_form.h"

namespace vemora::skin::testing {

// Reads the packed skin block from the path the build defines, once, into a function-local static.
// The block goes into a TspCompressedStoredSkin, and a new TspSkinData is filled from it. Every
// test shares the result, and the returned reference stays valid until the program ends.
inline const TspSkinData& VemoraSkin() {
    static const std::unique_ptr<TspSkinData> skin = [] {
        std::ifstream file(VEMORA_SKIN_BLOCK_PATH, std::ios::binary);
        TspCompressedStoredSkin stored;
        const std::vector<uint8_t> block{std::istreambuf_iterator<char>(file),
                                         std::istreambuf_iterator<char>()};
        stored.SetCompressedData(block);
        auto data = std::make_unique<TspSkinData>();
        data->SetCompressedStoredSkin(&stored);
        return data;
    }();
    return *skin;
}

// Size of the skin's frame picture. Tests use it to work out how far a window is stretched.
inline constexpr int kPictureWidth = 378;
inline constexpr int kPictureHeight = 169;

// Answers the frame's questions from public fields that tests set, and records each request the
// frame makes in fields that tests read.
class FakePlatform : public FramePlatform {
  public:
    Rect WindowBounds() const override { return bounds; }
    void SetWindowBounds(const Rect& b) override {
        bounds = b;
        ++boundsChanges;
    }
    // workArea_ carries an underscore only to differ from the parameter name. The same fields
    // serve both the monitor area and the desktop area.
    Rect MonitorArea(bool workArea) const override { return workArea ? workArea_ : monitor; }
    Rect DesktopArea(bool workArea) const override { return workArea ? workArea_ : desktop; }
    bool IsFormActive() const override { return active; }
    bool IsMainForm() const override { return mainForm; }
    bool IsToolWindow() const override { return toolWindow; }
    std::string CaptionText() const override { return caption; }
    void MinimizeApplication() override { ++applicationMinimized; }
    void CloseHost() override { ++closed; }
    void SetMouseCapture(bool c) override { captured = c; }
    // Each timer is one flag. Every timer other than kMorph maps to mouseTimer.
    void SetTimerRunning(FrameTimer t, bool running) override {
        (t == FrameTimer::kMorph ? morphTimer : mouseTimer) = running;
    }
    bool TimerRunning(FrameTimer t) const override {
        return t == FrameTimer::kMorph ? morphTimer : mouseTimer;
    }
    void RepaintObject(TspActiveSkinObject& object) override { repainted.push_back(object.IDName); }
    void RepaintFrame() override {}
    void RepaintHost() override {}
    // A null list clears the region, so tests can tell "no region" from a stale one.
    void SetWindowRegion(const std::vector<MaskRegion>* parts) override {
        region = parts ? *parts : std::vector<MaskRegion>{};
    }
    // Every anchor is kept. The return value lets a test choose whether the menu had items.
    bool ShowSystemMenu(const Rect& anchor) override {
        systemMenuAnchors.push_back(anchor);
        return systemMenuHasItems;
    }
    Point SmallIconSize() const override { return {16, 16}; }
    void DrawSmallIcon(ObjectCanvas&, Point) override {}
    void DrawDefaultButton(ObjectCanvas&, const TspSkinStdButtonObject&) override {}
    bool HasSkinHint() const override { return skinHint; }
    void ShowObjectHint(const std::string& text) override { hints.push_back("show " + text); }
    void HideObjectHint() override { hints.push_back("hide"); }

    // A 601 × 444 window at (100, 100), the same size SetUp builds.
    Rect bounds{100, 100, 100 + 601, 100 + 444};
    // The work area is 30 rows shorter than the monitor. Maximize tests compare window bounds with
    // it.
    Rect workArea_{0, 0, 1024, 738};
    Rect monitor{0, 0, 1024, 768};
    Rect desktop{0, 0, 1024, 768};
    bool active = true;
    bool mainForm = false;
    bool toolWindow = false;
    std::string caption = "Vemora V2.8";
    // These count calls; tests reset them where a case repeats an action.
    int applicationMinimized = 0, closed = 0, boundsChanges = 0;
    std::vector<Rect> systemMenuAnchors;
    bool systemMenuHasItems = true;
    bool captured = false, morphTimer = false, mouseTimer = false;
    std::vector<std::string> repainted;
    bool skinHint = false;
    std::vector<std::string> hints;  // what the hint component was asked, in order
    std::vector<MaskRegion> region;
};

// A frame set up as the main window sets it up, on a window of the given size at (left, top).
class FrameFixture : public ::testing::Test {
  protected:
    // Every fixture test starts from a 601 × 444 frame; a test may call Build again to rebuild at
    // another size.
    void SetUp() override { Build(601, 444); }

    // The order matters. Bounds are set before the form is made, so it sees them from
    // construction. MinWidth and border icons are set before the skin, and OnSize runs last, with
    // everything in place, to lay the objects out.
    void Build(int width, int height, int left = 100, int top = 100, int minWidth = 592) {
        platform.bounds = {left, top, left + width, top + height};
        // Replaces any earlier form, so objects found before a rebuild belong to the old one.
        form = std::make_unique<TspDynamicSkinForm>(platform);
        form->MinWidth = minWidth;
        TspBorderIcons icons;
        // Without the system-menu flag, the skin's sysmenubutton ends up disabled and hidden.
        icons.biSystemMenu = false;
        form->SetBorderIcons(icons);
        form->SetShowIcon(true);
        form->SetSkinData(&VemoraSkin());
        form->OnSize(width, height);
    }

    // Linear search by IDName. A missing name throws, which fails the calling test.
    TspActiveSkinObject& Object(const std::string& name) {
        for (auto& object : form->Objects()) {
            if (object->IDName == name) return *object;
        }
        throw std::runtime_error("no object " + name);
    }
    TspSkinButtonObject& Button(const std::string& name) {
        // dynamic_cast to a reference throws std::bad_cast when the object is not a button.
        return dynamic_cast<TspSkinButtonObject&>(Object(name));
    }
    // A window point as the screen point a message carries.
    Point Screen(Point p) const { return {platform.bounds.left + p.x, platform.bounds.top + p.y}; }
    // Integer centre of the object's rectangle in window coordinates. For example, 581..598 gives
    // 589.
    Point Centre(const std::string& name) {
        const Rect& r = Object(name).ObjectRect;
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // How much wider the window is than the picture: 601 - 378 = 223 for the default frame.
    int dx() const { return RectWidth(platform.bounds) - kPictureWidth; }

    FakePlatform platform;
    std::unique_ptr<TspDynamicSkinForm> form;
};

}  // namespace vemora::skin::testing
