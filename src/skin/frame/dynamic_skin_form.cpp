// Skin application, geometry, outline and composition of the frame.
#include "skin/frame/dynamic_skin_form.h"

#include <algorithm>

#include "skin/draw/effects.h"

namespace vemora::skin {

// Tool windows get the smaller pair of numbers; ClientArea reads the caption height from it and
// BuiltInLayout reads the button size.
BuiltInFrameMetrics BuiltInMetrics(bool toolWindow) {
    return toolWindow ? BuiltInFrameMetrics{15, 13} : BuiltInFrameMetrics{19, 17};
}

TspDynamicSkinForm::TspDynamicSkinForm(FramePlatform& platform) : platform_(platform) {}

TspDynamicSkinForm::~TspDynamicSkinForm() = default;

// The skin is applied at once; a null pointer makes ApplySkin clear the objects and drop the
// window region, leaving the built-in frame.
void TspDynamicSkinForm::SetSkinData(const TspSkinData* skinData) {
    skinData_ = skinData;
    ApplySkin();
}

void TspDynamicSkinForm::SetShowIcon(bool value) {
    showIcon_ = value;
    platform_.RepaintFrame();
}

// The hint is hidden before hoverObject_ is reset because HideHoverHint tests that index. All
// objects, skin ones included, are replaced by the six default buttons, and every stored index is
// cleared because it points into objects_.
void TspDynamicSkinForm::SetBorderIcons(const TspBorderIcons& icons) {
    borderIcons_ = icons;
    HideHoverHint();
    objects_.clear();
    hoverObject_ = previousHoverObject_ = captureObject_ = -1;
    CreateDefaultButtons();
    ApplyBorderIcons();
}

// Callers must hold a skin data; skinData_ is dereferenced here without a check.
FrameSkin TspDynamicSkinForm::Skin() const {
    return FrameSkin{&skinData_->FormInfo, skinData_->Picture.Width(), skinData_->Picture.Height()};
}

// A skin counts as usable only if it is non-empty and has a non-empty client rectangle; otherwise
// ClientArea uses the built-in metrics.
bool TspDynamicSkinForm::UsableSkin() const {
    return skinData_ && !skinData_->Empty() && !IsEmptyRect(skinData_->FormInfo.ClientRect);
}

// Steps run in order. The hint is hidden and indices reset, objects are rebuilt with translated
// hints, and the minimum size is enforced, which may resize the window. Only then is the frame
// size read from the bounds, so geometry, object placement and the region use the final size. The
// mouse timer is started in both branches.
void TspDynamicSkinForm::ApplySkin() {
    HideHoverHint();
    hoverObject_ = previousHoverObject_ = captureObject_ = -1;
    skinApplied_ = skinData_ && !skinData_->Empty();
    if (skinApplied_) {
        objects_ = BuildObjects(*this, *skinData_);
        for (auto& object : objects_) object->Hint = platform_.SkinText(object->Hint);
        ApplyBorderIcons();
    } else {
        objects_.clear();
        UpdateWindowRegion();
    }
    EnforceMinimumSize();
    const Rect bounds = platform_.WindowBounds();
    frameWidth_ = RectWidth(bounds);
    frameHeight_ = RectHeight(bounds);
    if (skinApplied_) UpdateFrameGeometry(true);
    platform_.RepaintHost();
    UpdateCaptionObjects(true);
    platform_.SetTimerRunning(FrameTimer::kMouse, true);
}

// Only this form's own skin data counts. Objects and timers go away until SkinChanged calls
// ApplySkin again, so no hover or morph work runs against data that is being replaced.
void TspDynamicSkinForm::SkinChanging(const TspSkinData* skinData) {
    if (skinData != skinData_ || !skinData_) return;
    skinApplied_ = false;
    StopTimers();
    HideHoverHint();
    objects_.clear();
    hoverObject_ = previousHoverObject_ = captureObject_ = -1;
}

// The hovered object is about to be forgotten (or to go): its hint goes with it.
void TspDynamicSkinForm::HideHoverHint() {
    if (hoverObject_ != -1 && ObjectHints()) platform_.HideObjectHint();
}

void TspDynamicSkinForm::SkinChanged(const TspSkinData* skinData) {
    if (skinData == skinData_ && skinData_) ApplySkin();
}

void TspDynamicSkinForm::StopTimers() {
    platform_.SetTimerRunning(FrameTimer::kMorph, false);
    platform_.SetTimerRunning(FrameTimer::kMouse, false);
}

// The top-left corner stays put; only the far edges move.
void TspDynamicSkinForm::SetSize(int width, int height) {
    Rect b = platform_.WindowBounds();
    platform_.SetWindowBounds({b.left, b.top, b.left + width, b.top + height});
}

void TspDynamicSkinForm::EnforceMinimumSize() {
    const Rect b = platform_.WindowBounds();
    const int w = RectWidth(b), h = RectHeight(b);
    const int minW = MinTrackWidth(), minH = MinTrackHeight();
    // Example with a minimum of 120 x 30: a 100 x 20 window becomes 120 x 30, and a 200 x 20
    // window becomes 200 x 30. A window already large enough goes through ForceResize so a resize
    // still happens.
    if (w < minW && h < minH) {
        SetSize(minW, minH);
    } else if (h < minH) {
        SetSize(w, minH);
    } else if (w < minW) {
        SetSize(minW, h);
    } else {
        ForceResize();
    }
    // A rolled-up or minimized frame is held at the minimum height, and a minimized one at the
    // minimum width too.
    if (rollUpState_ || frameState_ == kFrameMinimized) {
        const Rect now = platform_.WindowBounds();
        if (RectHeight(now) != minH) SetSize(RectWidth(now), minH);
        if (frameState_ == kFrameMinimized) SetSize(minW, minH);
    }
}

void TspDynamicSkinForm::ForceResize() {
    const Rect b = platform_.WindowBounds();
    const int w = RectWidth(b), h = RectHeight(b);
    // The window is nudged one pixel and set back, so two real size changes happen even though the
    // final size equals the start. A window 120 wide with a minimum of 120 grows to 121 instead,
    // since 119 would fall below the minimum.
    if (w - 1 < MinTrackWidth()) {
        SetSize(w + 1, h);
    } else {
        SetSize(w - 1, h);
    }
    SetSize(w, h);
}

void TspDynamicSkinForm::CalcFrameGeometry() {
    // A zero stored size means no size has been recorded yet, so the current window bounds are
    // used.
    if (frameWidth_ == 0 || frameHeight_ == 0) {
        const Rect b = platform_.WindowBounds();
        frameWidth_ = RectWidth(b);
        frameHeight_ = RectHeight(b);
    }
    geometry_ = skin::CalcFrameGeometry(Skin(), frameWidth_, frameHeight_);
}

void TspDynamicSkinForm::UpdateFrameGeometry(bool withObjects) {
    // Without skin data there is no geometry to compute. When a region was set, no RepaintFrame
    // call follows here.
    if (!skinData_ || skinData_->Empty()) return;
    CalcFrameGeometry();
    if (withObjects) PlaceObjects();
    UpdateWindowRegion();
    if (!regionSet_) platform_.RepaintFrame();
}

Rect TspDynamicSkinForm::ClientArea(const Rect& window) {
    // This branch also stores the given window size and recomputes geometry as a side effect, so
    // later layout uses this rectangle.
    if (UsableSkin()) {
        frameWidth_ = RectWidth(window);
        frameHeight_ = RectHeight(window);
        CalcFrameGeometry();
        return SkinClientArea(Skin(), window);
    }
    const BuiltInFrameMetrics m = BuiltInMetrics(platform_.IsToolWindow());
    const int b = BuiltInFrameMetrics::kBorder;
    Rect r{window.left + b, window.top + m.captionHeight + b, window.right - b, window.bottom - b};
    // The clamps turn a window too small for the border and caption into an empty rectangle
    // instead of an inverted one.
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

void TspDynamicSkinForm::UpdateWindowRegion() {
    // With no mask the region is removed, but SetWindowRegion(nullptr) is called only if one was
    // set. mask_ is cleared so the hit test sees no strips.
    if (!skinData_ || skinData_->MaskPicture.IsEmpty() || !skinApplied_) {
        if (regionSet_) platform_.SetWindowRegion(nullptr);
        regionSet_ = false;
        mask_ = MaskStrips{};
        return;
    }
    const FrameGeometry& g = geometry_;
    const BorderStrips strips =
        BuildBorderStrips(PictureMaskPoints(Skin()), WindowMaskPoints(g), skinData_->MaskPicture, g.width);
    // The strips are views of one block; the hit test keeps copies that own their pixels.
    mask_ = MaskStrips{strips.top, strips.bottom, strips.left, strips.right, true};
    std::vector<MaskRegion> parts;
    const Rect& m = g.NewMaskRectArea;
    // The middle rectangle is taken whole; only the four border strips are scanned pixel by pixel.
    if (!IsEmptyRect(m)) parts.push_back(MaskRegion{m, {m}});
    const auto add = [&](const Image24& strip, int x, int y) {
        if (auto part = MaskToRegionRects(strip, x, y); part && !part->rects.empty()) {
            parts.push_back(std::move(*part));
        }
    };
    // Strips are placed in window coordinates: top at the origin, bottom at the mask area's bottom
    // edge, left and right beside the mask area, starting at its top. Strips that yield no
    // rectangles are skipped.
    add(mask_.top, 0, 0);
    add(mask_.bottom, 0, m.bottom);
    add(mask_.left, 0, m.top);
    add(mask_.right, m.right, m.top);
    platform_.SetWindowRegion(&parts);
    regionSet_ = true;
}

void TspDynamicSkinForm::ApplyBorderIcons() {
    for (auto& object : objects_) {
        TspSkinStdButtonObject* button = AsStdButton(object.get());
        if (!button) continue;
        // A hidden button is always disabled; it stays visible only when its skin rectangle is not
        // in the picture.
        const auto hide = [&] {
            button->Enabled = false;
            button->Visible = !button->SkinRectInAPicture;
        };
        if (HideCaptionButtons) {
            hide();
            continue;
        }
        switch (button->Command) {
            case SkinCommand::cmDefault:
                button->Visible = false;  // custom buttons stay hidden unless shown by the program
                break;
            case SkinCommand::cmMinimizeToTray:
                if (!borderIcons_.biMinimizeToTray) hide();
                break;
            case SkinCommand::cmRollUp:
                if (!borderIcons_.biRollUp) hide();
                break;
            case SkinCommand::cmMaximize:
                if (!borderIcons_.biMaximize) hide();
                break;
            case SkinCommand::cmMinimize:
                if (!borderIcons_.biMinimize) hide();
                break;
            case SkinCommand::cmSysMenu:
                if (!borderIcons_.biSystemMenu) hide();
                break;
            // Close is never hidden by the border icons, only by HideCaptionButtons.
            case SkinCommand::cmClose:
                break;
        }
    }
    TspSkinCaptionObject* first = nullptr;
    bool marked = false;
    for (auto& object : objects_) {
        TspSkinCaptionObject* caption = AsCaption(object.get());
        if (!caption) continue;
        if (!first) first = caption;
        if (caption->Record().DefaultCaption) {
            caption->Text = platform_.CaptionText();
            marked = true;
        }
    }
    // Every caption object marked as default gets the window text; when none is marked, only the
    // first caption object gets it.
    if (!marked && first) first->Text = platform_.CaptionText();
    // Default hints overwrite the skin's hints for every standard button except custom ones.
    if (UseDefaultObjectHint && skinData_) {
        for (auto& object : objects_) {
            TspSkinStdButtonObject* button = AsStdButton(object.get());
            if (button && button->Command != SkinCommand::cmDefault)
                button->Hint = DefaultObjectHint(button->Command);
        }
    }
}

std::string TspDynamicSkinForm::DefaultObjectHint(SkinCommand command) const {
    struct Default {
        SkinCommand command;
        const char* key;
        const char* text;
    };
    static constexpr Default kDefaults[] = {
        {SkinCommand::cmClose, "CLOSEBUTTON_HINT", "关闭"},
        {SkinCommand::cmMaximize, "MAXBUTTON_HINT", "最大化"},
        {SkinCommand::cmMinimize, "MINBUTTON_HINT", "最小化"},
        {SkinCommand::cmSysMenu, "MENUBUTTON_HINT", "系统菜单"},
        {SkinCommand::cmRollUp, "ROLLUPBUTTON_HINT", "卷起"},
        {SkinCommand::cmMinimizeToTray, "TRAYBUTTON_HINT", "最小化到系统托盘区"},
    };
    // A resource string found by key is passed through SkinText. An empty or missing one falls
    // back to the built-in text, and a command without an entry, such as cmDefault, gives an empty
    // string.
    for (const Default& d : kDefaults) {
        if (d.command != command) continue;
        const TspResourceStrData* strings = skinData_ ? skinData_->ResourceStrData() : nullptr;
        if (strings) {
            const std::string text = strings->GetResStr(d.key);
            if (!text.empty()) return platform_.SkinText(text);
        }
        return d.text;
    }
    return {};
}

void TspDynamicSkinForm::PlaceObjects() {
    const FrameSkin skin = Skin();
    // All objects first get their skin rectangle mapped into the window. The lines below then
    // re-lay the caption buttons in the buttons rectangle, or the caption rectangle if the skin
    // has no buttons rectangle; with neither, the mapped rectangles stay.
    for (auto& object : objects_) object->ObjectRect = MapFrameRect(skin, geometry_, object->SkinRect);
    const bool inButtonsRect = !IsEmptyRect(skin.Info().ButtonsRect);
    Rect area;
    if (inButtonsRect) {
        area = geometry_.NewButtonsRect;
    } else if (!IsEmptyRect(skin.Info().CaptionRect)) {
        area = geometry_.NewCaptionRect;
    } else {
        return;
    }
    const int t = area.top, o = geometry_.ButtonsOffset;
    const auto takesPart = [](const TspSkinStdButtonObject* b) {
        return b && b->Visible && b->SkinRectInAPicture;
    };
    const auto sizeOf = [&](const TspSkinStdButtonObject& b) {
        if (b.Command == SkinCommand::cmSysMenu && showIcon_ && b.SkinRectInAPicture) {
            return platform_.SmallIconSize();
        }
        return Point{RectWidth(b.SkinRect), RectHeight(b.SkinRect)};
    };
    std::vector<TspSkinStdButtonObject*> row;
    // The row holds the first visible picture button for each command, in this order, then every
    // custom button; the system-menu button is placed separately.
    for (SkinCommand command : {SkinCommand::cmClose, SkinCommand::cmMaximize, SkinCommand::cmMinimize,
                                SkinCommand::cmRollUp, SkinCommand::cmMinimizeToTray}) {
        for (auto& object : objects_) {
            TspSkinStdButtonObject* b = AsStdButton(object.get());
            if (takesPart(b) && b->Command == command) {
                row.push_back(b);
                break;
            }
        }
    }
    TspSkinStdButtonObject* sysMenu = nullptr;
    for (auto& object : objects_) {
        TspSkinStdButtonObject* b = AsStdButton(object.get());
        if (!takesPart(b)) continue;
        if (b->Command == SkinCommand::cmDefault) row.push_back(b);
        if (b->Command == SkinCommand::cmSysMenu && !sysMenu) sysMenu = b;
    }
    TspSkinCaptionObject* caption = nullptr;
    for (auto& object : objects_) {
        if ((caption = AsCaption(object.get()))) break;
    }
    const Rect& cr = geometry_.NewCaptionRect;
    if (!geometry_.ButtonsInLeft) {
        int x = area.right;
        for (TspSkinStdButtonObject* b : row) {
            const Point s = sizeOf(*b);
            // Buttons run leftward from the right edge with a gap of o. With right edge 200, o 2
            // and two 16-wide buttons, they get 184..200 and 166..182, and the caption then ends
            // at 166.
            b->ObjectRect = {x - s.x, t, x, t + s.y};
            x -= o + s.x;
        }
        if (!inButtonsRect && caption) caption->ObjectRect.right = x + o;
        if (sysMenu) {
            const Point s = sizeOf(*sysMenu);
            // The system-menu button is centred vertically in the caption: top 0, height 20 and
            // icon height 16 give top 2.
            const int top = cr.top + RectHeight(cr) / 2 - s.y / 2;
            sysMenu->ObjectRect = {cr.left, top, cr.left + s.x, top + s.y};
            if (caption) caption->ObjectRect.left = cr.left + s.x;
        }
    } else {
        int x = area.left;
        for (TspSkinStdButtonObject* b : row) {
            const Point s = sizeOf(*b);
            b->ObjectRect = {x, t, x + s.x, t + s.y};
            x += o + s.x;
        }
        // With buttons on the left inside a buttons rectangle, the system-menu button and caption
        // keep their mapped rectangles.
        if (!inButtonsRect) {
            if (sysMenu) {
                const Point s = sizeOf(*sysMenu);
                sysMenu->ObjectRect = {x, t, x + s.x, t + s.y};
                x += o + s.x;
            }
            if (caption) caption->ObjectRect.left = x + o;
        }
    }
}

bool TspDynamicSkinForm::CanPaintSkin() const {
    if (!UsableSkin()) return false;
    const Rect b = platform_.WindowBounds();
    // Painting needs a usable skin and a window at least the minimum track size in both
    // directions.
    return RectWidth(b) >= MinTrackWidth() && RectHeight(b) >= MinTrackHeight();
}

const Image24& TspDynamicSkinForm::SourcePicture() const {
    // The inactive picture is used only when the form is inactive and the skin has one; skin data
    // must be present.
    const bool inactive = !platform_.IsFormActive() && !skinData_->InactivePicture.IsEmpty();
    return inactive ? skinData_->InactivePicture : skinData_->Picture;
}

// The frame size is refreshed, geometry recomputed and objects placed before the picture is
// stretched into four strips, so the strips and object rectangles agree.
BorderStrips TspDynamicSkinForm::ComposeFrame() {
    const Rect b = platform_.WindowBounds();
    frameWidth_ = RectWidth(b);
    frameHeight_ = RectHeight(b);
    CalcFrameGeometry();
    PlaceObjects();
    const Image24& picture = SourcePicture();
    const SkinFormInfo& fi = skinData_->FormInfo;
    BorderStrips strips =
        BuildStretchBorderStrips(PictureFramePoints(Skin()), WindowFramePoints(geometry_), picture,
                                 {0, 0, picture.Width(), picture.Height()}, frameWidth_, frameHeight_,
                                 {fi.LeftStretch, fi.TopStretch, fi.RightStretch, fi.BottomStretch});
    ObjectCanvas top{strips.top, {0, 0}};
    ObjectCanvas bottom{strips.bottom, {0, geometry_.NewClientRect.bottom}};
    for (auto& object : objects_) {
        if (!object->Visible || !InCurrentSet(*object)) continue;
        // An object ending at or above the client top is drawn into the top strip; any other
        // object goes to the bottom strip, whose origin is the client bottom.
        ObjectCanvas& canvas = object->ObjectRect.bottom <= geometry_.NewClientRect.top ? top : bottom;
        object->Draw(canvas, false);
    }
    // The inactive effect runs after the objects are drawn, so buttons and caption are dimmed with
    // the strips.
    if (!platform_.IsFormActive() && fi.AutoRenderingInActiveImage) {
        for (Image24* strip : {&strips.top, &strips.bottom, &strips.left, &strips.right}) {
            if (!strip->IsEmpty()) ApplyImageEffect(*strip, fi.InActiveEffect);
        }
    }
    return strips;
}

std::optional<CaptionTextPlacement> PlaceCaptionText(const TspSkinCaptionObject& caption,
                                                     const std::string& text, const TextMeasure& measure,
                                                     int textHeight) {
    const TspDataSkinCaption& r = caption.Record();
    if (text.empty() || IsEmptyRect(r.TextRect)) return std::nullopt;
    const Rect& o = caption.ObjectRect;
    Rect t = r.TextRect;
    // The text area widens by as much as the object is wider than its skin rectangle. A TextRect
    // of 10..100 with skin width 120 and object width 200 ends at 180.
    t.right += RectWidth(o) - RectWidth(caption.SkinRect);
    if (!IsEmptyRect(r.FrameRect)) {
        t.left += r.FrameTextRect.left;
        t.top += r.FrameTextRect.top;
        t.right += r.FrameTextRect.right - RectWidth(r.FrameRect);
    }
    CaptionTextPlacement placed{text, {}, t};
    EllipsizeText(placed.text, RectWidth(t), measure);
    const int width = measure(placed.text);
    int x = t.left;
    if (r.Alignment == TextAlignment::taRightJustify) x = t.right - width;
    // Centring uses integer halves: a 100-wide area starting at 10 and text 41 wide gives x = 10 +
    // 50 - 20 = 40. The results are moved into window coordinates by the object's origin.
    if (r.Alignment == TextAlignment::taCenter) x = t.left + RectWidth(t) / 2 - width / 2;
    const int y = t.top + RectHeight(t) / 2 - textHeight / 2;
    placed.at = {x + o.left, y + o.top};
    placed.textRect = {t.left + o.left, t.top + o.top, t.right + o.left, t.bottom + o.top};
    return placed;
}

std::optional<CaptionTextPlacement> PlaceBuiltInCaptionText(const Rect& captionArea, int captionHeight,
                                                            const std::string& text,
                                                            const TextMeasure& measure, int textHeight) {
    if (text.empty()) return std::nullopt;
    // In the caption bitmap, which starts at (3, 3) of the window.
    const int left = captionArea.left - 3, right = captionArea.right - 3;
    // Example: a caption area of 3..103 gives left 0, right 100 and free 103. Text 50 wide then
    // gets c = 0 + 51 - 27 = 24, a text rectangle 24..79, and is drawn at x 27.
    const int free = right - left + 3;
    CaptionTextPlacement placed{text, {}, {}};
    EllipsizeText(placed.text, free, measure);
    const int width = measure(placed.text);
    const int c = left + free / 2 - (width + 5) / 2;
    placed.textRect = {c, 0, c + width + 5, captionHeight};
    placed.at = {c + 3, captionHeight / 2 - textHeight / 2};
    return placed;
}

void TspDynamicSkinForm::CreateDefaultButtons() {
    for (SkinCommand command :
         {SkinCommand::cmClose, SkinCommand::cmMaximize, SkinCommand::cmMinimize, SkinCommand::cmRollUp,
          SkinCommand::cmSysMenu, SkinCommand::cmMinimizeToTray}) {
        FrameObjectHost& host = *this;
        // Buttons are appended; callers clear objects_ first or call this on an empty list.
        objects_.push_back(std::make_unique<TspSkinStdButtonObject>(host, command));
    }
}

// Every visible button matching each command gets an s-by-s box at y 4, right to left with no gap.
// With w 200 and s 16, close and minimize take 181..197 and 165..181, and the caption ends at 165.
Rect TspDynamicSkinForm::BuiltInLayout() {
    if (objects_.empty()) {
        CreateDefaultButtons();
        ApplyBorderIcons();
    }
    const Rect b = platform_.WindowBounds();
    const int w = RectWidth(b);
    const BuiltInFrameMetrics m = BuiltInMetrics(platform_.IsToolWindow());
    const int s = m.buttonSize;
    Rect caption{3, 3, w - 3, m.captionHeight};
    int x = w - 3;
    for (SkinCommand command : {SkinCommand::cmClose, SkinCommand::cmMaximize, SkinCommand::cmMinimize,
                                SkinCommand::cmRollUp, SkinCommand::cmMinimizeToTray}) {
        for (auto& object : objects_) {
            TspSkinStdButtonObject* button = AsStdButton(object.get());
            if (button && button->Visible && button->Command == command) {
                button->ObjectRect = {x - s, 4, x, 4 + s};
                x -= s;
            }
        }
    }
    caption.right = x;
    for (auto& object : objects_) {
        TspSkinStdButtonObject* button = AsStdButton(object.get());
        if (button && button->Visible && button->Command == SkinCommand::cmSysMenu) {
            // The system-menu button sits at (3, 4), sized to the small icon when the icon is
            // shown; the caption then starts at its right edge.
            const Point size = showIcon_ ? platform_.SmallIconSize() : Point{s, s};
            button->ObjectRect = {3, 4, 3 + size.x, 4 + size.y};
            caption.left = button->ObjectRect.right;
        }
    }
    return caption;
}

void TspDynamicSkinForm::DrawDefaultButton(ObjectCanvas& canvas, const TspActiveSkinObject& button) {
    // The static_cast requires callers to pass only standard buttons.
    platform_.DrawDefaultButton(canvas, static_cast<const TspSkinStdButtonObject&>(button));
}

void TspDynamicSkinForm::RepaintObject(TspActiveSkinObject& object) {
    // Objects outside the current set are ignored, so only objects that InCurrentSet accepts reach
    // the platform.
    if (!InCurrentSet(object)) return;
    platform_.RepaintObject(object);
}

}  // namespace vemora::skin
