// Non-client behaviour of the frame: hit test, size limits, window states, roll-up, the
// move and size loops, and the routing of the mouse to the caption objects.
#include <algorithm>
#include <cmath>

#include "skin/frame/dynamic_skin_form.h"

namespace vemora::skin {
namespace {

// Half-open test: left and top edges are inside, right and bottom are not. For example, {0, 0, 10,
// 10} holds (9, 9) but not (10, 5).
bool PtIn(const Rect& r, Point p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

// Window coordinates put (0, 0) at the window's outer top-left corner, border included. For
// example, bounds at (100, 50) turn screen point (130, 60) into (30, 10).
Point TspDynamicSkinForm::ScreenToFrame(Point screen) const {
    const Rect b = platform_.WindowBounds();
    return {screen.x - b.left, screen.y - b.top};
}

// Only caption objects in the current roll-up set count here. Buttons and other objects are
// ignored, so this callback only marks caption objects for the skinned hit test.
bool TspDynamicSkinForm::OnCaptionObject(Point p) const {
    for (const auto& object : objects_) {
        if (AsCaption(object.get()) && InCurrentSet(*object) && PtIn(object->ObjectRect, p)) return true;
    }
    return false;
}

// The skinned frame delegates to skin::FrameHitTest with a snapshot of the frame's state. The
// built-in frame is tested by hand against its fixed three-pixel border. Either way, a hit on an
// object starts hover tracking.
int TspDynamicSkinForm::FrameHitTest(Point screen) {
    const Point p = ScreenToFrame(screen);
    int code;
    if (skinApplied_ && UsableSkin()) {
        // A zero width means the geometry and mask were never computed for this size. They are
        // built here, with the objects, before the test reads them.
        if (geometry_.width == 0) UpdateFrameGeometry(true);
        HitTestState state;
        state.rolledUp = rollUpState_;
        state.minimized = frameState_ == kFrameMinimized;
        state.maximized = frameState_ == kFrameMaximized;
        state.sizeable = Sizeable;
        state.inSizeMove = inSizeMove_;
        // This reflects the hover found by the last hover update, not a fresh test of p.
        state.onObject = hoverObject_ != -1;
        state.borderWidth = skinData_->FormInfo.BorderWidth;
        code = skin::FrameHitTest(geometry_, mask_, state, p, [this](Point q) { return OnCaptionObject(q); });
    } else {
        const Rect caption = BuiltInLayout();
        const Rect b = platform_.WindowBounds();
        const int w = RectWidth(b), h = RectHeight(b);
        const int ch = BuiltInMetrics(platform_.IsToolWindow()).captionHeight;
        code = 0;
        // Sizing edges exist only for a normal, unrolled, sizeable window. For a 200-wide window,
        // x <= 2 is the left edge and x >= 198 is the right edge.
        if (frameState_ == kFrameNormal && !rollUpState_ && Sizeable) {
            // A hovered object takes precedence over the edge under it.
            if (hoverObject_ != -1) {
                code = kHtObject;
            } else if (p.x <= 2 && p.y <= 2) {
                code = kHtTopLeft;
            } else if (p.x >= w - 2 && p.y <= 2) {
                code = kHtTopRight;
            } else if (p.x <= 2 && p.y >= h - 2) {
                code = kHtBottomLeft;
            } else if (p.x >= w - 2 && p.y >= h - 2) {
                code = kHtBottomRight;
            } else if (p.x <= 2) {
                code = kHtLeft;
            } else if (p.y <= 2) {
                code = kHtTop;
            } else if (p.x >= w - 2) {
                code = kHtRight;
            } else if (p.y >= h - 2) {
                code = kHtBottom;
            }
        }
        // With no edge hit, the order is the caption area, then the inner client rectangle, then
        // the rest of the border as an object. For a tool window (caption 15) of 200x100, the
        // client is {3, 18, 197, 97}.
        if (code == 0) {
            if (PtIn(caption, p)) {
                code = kHtCaption;
            } else if (PtIn({3, ch + 3, w - 3, h - 3}, p)) {
                code = kHtClient;
            } else {
                code = kHtObject;
            }
        }
    }
    // The mouse timer is started only here. OnMouseTimer stops it again once nothing is hovered or
    // held and the pointer is off the frame.
    if (code == kHtObject && !platform_.TimerRunning(FrameTimer::kMouse)) {
        UpdateHoverObject(p, true);
        platform_.SetTimerRunning(FrameTimer::kMouse, true);
    }
    return code;
}

// Unskinned, the width is MinWidth or 130 when MinWidth is 0. Skinned, it is the skin picture's
// width, raised to a larger MinWidth unless the window is minimized. For example, picture 120 and
// MinWidth 300 give 300, or 120 when minimized.
int TspDynamicSkinForm::MinTrackWidth() const {
    if (!skinApplied_ || !skinData_) return MinWidth ? MinWidth : 130;
    const int pw = skinData_->Picture.Width();
    return pw < MinWidth && frameState_ != kFrameMinimized ? MinWidth : pw;
}

// Skinned, the bar height is the picture height minus the skin client height: 100 - 60 = 40. A
// larger MinHeight (say 200) wins unless the window is rolled up or minimized. Unskinned, it is
// the caption plus two 3-pixel borders, e.g. 19 + 6 = 25.
int TspDynamicSkinForm::MinTrackHeight() const {
    const bool small = rollUpState_ || frameState_ == kFrameMinimized;
    if (!skinApplied_ || !skinData_) {
        const int h = BuiltInMetrics(platform_.IsToolWindow()).captionHeight + 6;
        return small ? h : std::max(h, MinHeight);
    }
    const int bar = skinData_->Picture.Height() - RectHeight(skinData_->FormInfo.ClientRect);
    return bar >= MinHeight || small ? bar : MinHeight;
}

// The limit is the monitor's work area, or the whole monitor with MaximizeOnFullScreen. A positive
// MaxWidth below that caps it, e.g. 800 of 1920. A MaxWidth of 0 means no cap.
int TspDynamicSkinForm::MaxTrackWidth() const {
    const int w = RectWidth(platform_.MonitorArea(!MaximizeOnFullScreen));
    return MaxWidth > 0 && MaxWidth < w ? MaxWidth : w;
}

int TspDynamicSkinForm::MaxTrackHeight() const {
    const int h = RectHeight(platform_.MonitorArea(!MaximizeOnFullScreen));
    return MaxHeight > 0 && MaxHeight < h ? MaxHeight : h;
}

// The new state is stored before the window moves. The exception is minimizing the main form,
// which minimizes the application and leaves frameState_ as it was. restoreBounds_ is captured
// only when empty, so going from maximized to minimized keeps the original normal bounds.
void TspDynamicSkinForm::SetFrameState(int state) {
    if (state == frameState_) return;
    const bool mainForm = platform_.IsMainForm();
    if (!(state == kFrameMinimized && mainForm)) frameState_ = state;
    const Rect bounds = platform_.WindowBounds();
    switch (state) {
        case kFrameNormal: {
            rollUpInMaximized_ = false;
            if (!IsEmptyRect(restoreBounds_)) platform_.SetWindowBounds(restoreBounds_);
            platform_.SetTimerRunning(FrameTimer::kMouse, true);
            const Rect now = platform_.WindowBounds();
            // An unchanged size produces no WM_SIZE, so ForceResize redoes the layout for the
            // restored state.
            if (RectWidth(now) == RectWidth(bounds) && RectHeight(now) == RectHeight(bounds)) ForceResize();
            platform_.RepaintHost();
            // Cleared so that the next minimize or maximize captures fresh normal bounds.
            restoreBounds_ = {};
            break;
        }
        case kFrameMinimized: {
            if (mainForm) {
                platform_.MinimizeApplication();
                return;
            }
            if (IsEmptyRect(restoreBounds_)) restoreBounds_ = bounds;
            // The minimized tile is MinTrackWidth x MinTrackHeight and starts at the work area's
            // bottom-left. It steps right past other minimized forms and wraps a row up past the
            // right edge. With width 1000, bottom 700, w 200, h 40, the slot after {800, 660,
            // 1000, 700} becomes {0, 620, 200, 660}.
            const int w = MinTrackWidth(), h = MinTrackHeight();
            const Rect a = platform_.MonitorArea(true);
            const Rect first{a.left, a.bottom - h, a.left + w, a.bottom};
            Rect place = first;
            while (platform_.MinimizedFormAt(place)) {
                place = {place.left + w, place.top, place.right + w, place.bottom};
                if (place.right > a.right) place = {a.left, place.top - h, a.left + w, place.bottom - h};
                // Running above the work area gives up the search and reuses the first slot.
                if (place.top < a.top) {
                    place = first;
                    break;
                }
            }
            platform_.SetWindowBounds(place);
            break;
        }
        case kFrameMaximized: {
            if (IsEmptyRect(restoreBounds_)) restoreBounds_ = bounds;
            Rect target = platform_.MonitorArea(!MaximizeOnFullScreen);
            if (!MaximizeOnFullScreen) {
                const Rect whole = platform_.MonitorArea(false);
                // Only sizes are compared. When the work area is as large as the monitor, and the
                // monitor equals the desktop, the window is kept one pixel inside each edge.
                const bool autoHiddenBar =
                    RectWidth(target) == RectWidth(whole) && RectHeight(target) == RectHeight(whole);
                if (autoHiddenBar && whole == platform_.DesktopArea(false)) {
                    target = {target.left + 1, target.top + 1, target.right - 1, target.bottom - 1};
                }
            }
            platform_.SetWindowBounds(target);
            break;
        }
        default:
            break;
    }
}

// Roll-up is refused without the roll-up icon or while minimized.
void TspDynamicSkinForm::SetRollUpState(bool value) {
    if (!borderIcons_.biRollUp || frameState_ == kFrameMinimized) return;
    // A window rolled up before it was maximized cannot be toggled while maximized.
    // rollUpInMaximized_ records whether the roll-up happened inside the maximized state, which
    // CaptionDoubleClick reads.
    if (rollUpState_ && frameState_ == kFrameMaximized && !rollUpInMaximized_) return;
    if (frameState_ == kFrameMaximized) rollUpInMaximized_ = value;
    const Rect b = platform_.WindowBounds();
    // Set before MinTrackHeight is read, so the rolled-up height ignores MinHeight and is just the
    // bars' height.
    rollUpState_ = value;
    if (value) {
        rollUpSavedHeight_ = RectHeight(b);
        SetSize(RectWidth(b), MinTrackHeight());
    } else {
        SetSize(RectWidth(b), rollUpSavedHeight_);
    }
}

// With UseFormCursorInNCArea, every non-client code except the sizing ones is reported as client,
// so the form's cursor shows there. Edges keep their resize cursors.
int TspDynamicSkinForm::CursorHitCode(int code) const {
    if (!UseFormCursorInNCArea || code == kHtClient || IsSizingCode(code)) return code;
    return kHtClient;
}

// The size is always stored. The geometry is rebuilt only while skinned and at least the minimum
// track size. A skinned window below that size is left as it is.
void TspDynamicSkinForm::OnSize(int width, int height) {
    frameWidth_ = width;
    frameHeight_ = height;
    if (skinApplied_ && width >= MinTrackWidth() && height >= MinTrackHeight()) {
        UpdateFrameGeometry(true);
    } else if (!skinApplied_) {
        platform_.RepaintFrame();
    }
}

// Handled here only inside a full-drag size loop, otherwise WM_SIZE does the work. The minimum
// check reads the window's current bounds, not the passed size.
bool TspDynamicSkinForm::OnSizing(int width, int height) {
    if (!inSizeMove_ || !fullDrag_) return false;
    frameWidth_ = width;
    frameHeight_ = height;
    const Rect b = platform_.WindowBounds();
    if (skinApplied_ && RectWidth(b) >= MinTrackWidth() && RectHeight(b) >= MinTrackHeight()) {
        UpdateFrameGeometry(true);
    }
    return true;
}

// A maximized window cannot be dragged. With Magnetic, each edge closer than MagneticSize to the
// matching work-area edge snaps to it; right and bottom are checked last, so they win. With m = 10
// and a.left = 0, left 7 snaps to 0 and left 10 does not.
void TspDynamicSkinForm::OnMoving(Rect& proposed) {
    if (frameState_ == kFrameMaximized) {
        proposed = platform_.WindowBounds();
        return;
    }
    if (!Magnetic) return;
    const int m = MagneticSize;
    const Rect a = platform_.MonitorArea(true);
    const Rect b = platform_.WindowBounds();
    const int w = RectWidth(b), h = RectHeight(b);
    int left = proposed.left, top = proposed.top;
    if (a.left - m < left && left < a.left + m) left = a.left;
    if (a.top - m < top && top < a.top + m) top = a.top;
    if (a.right - m < left + w && left + w < a.right + m) left = a.right - w;
    if (a.bottom - m < top + h && top + h < a.bottom + m) top = a.bottom - h;
    proposed = {left, top, left + w, top + h};
}

// Hover, capture, highlight and hint are cleared so no object stays lit during the loop.
// inSizeMove_ stays set after OnExitSizeMove until the left press delivered after the loop clears
// it.
void TspDynamicSkinForm::OnEnterSizeMove(bool fullDrag) {
    ResetObjectStates();
    platform_.SetTimerRunning(FrameTimer::kMouse, false);
    HideHoverHint();
    hoverObject_ = captureObject_ = -1;
    inSizeMove_ = true;
    fullDrag_ = fullDrag;
}

void TspDynamicSkinForm::OnExitSizeMove() {
    platform_.SetTimerRunning(FrameTimer::kMouse, false);
    hoverObject_ = previousHoverObject_ = captureObject_ = -1;
    if (skinData_ && !skinData_->Empty()) platform_.RepaintFrame();
}

// Activation changes the frame's colours. Objects lose their hover state and the caption objects
// are redrawn.
void TspDynamicSkinForm::OnActivate() {
    platform_.RepaintFrame();
    HideHoverHint();
    hoverObject_ = -1;
    ResetObjectStates();
    UpdateCaptionObjects(true);
}

// Only captions whose record has DefaultCaption follow the window text. Other captions keep their
// own text.
void TspDynamicSkinForm::OnSetText(const std::string& text) {
    platform_.RepaintFrame();
    if (!skinApplied_) return;
    for (auto& object : objects_) {
        TspSkinCaptionObject* caption = AsCaption(object.get());
        if (caption && caption->Record().DefaultCaption) {
            caption->Text = text;
            RepaintObject(*caption);
        }
    }
}

// Caption objects are skipped; their morph factor follows the form's activation in
// UpdateCaptionObjects instead.
void TspDynamicSkinForm::ResetObjectStates() {
    for (auto& object : objects_) {
        if (AsCaption(object.get())) continue;
        object->Active = false;
        object->MouseIn = false;
        object->MorphFactor = 0;
    }
}

// With refresh, captions that have an active skin rectangle redraw. Without it, morphing captions
// jump to 1 when the form is active and 0 when inactive.
void TspDynamicSkinForm::UpdateCaptionObjects(bool refresh) {
    for (auto& object : objects_) {
        TspSkinCaptionObject* caption = AsCaption(object.get());
        if (!caption || !InCurrentSet(*caption)) continue;
        if (refresh) {
            if (!IsEmptyRect(caption->ActiveSkinRect)) caption->Redraw();
        } else if (caption->Morphing) {
            caption->MorphFactor = platform_.IsFormActive() ? 1 : 0;
        }
    }
}

// Nothing happens with no objects or an inactive form. The first enabled, visible object in the
// current set under p wins, in list order. A null point or enable == false clears the hover.
void TspDynamicSkinForm::UpdateHoverObject(std::optional<Point> p, bool enable) {
    if (objects_.empty() || !platform_.IsFormActive()) return;
    previousHoverObject_ = hoverObject_;
    int found = -1;
    if (p) {
        for (int i = 0; i < static_cast<int>(objects_.size()); ++i) {
            const TspActiveSkinObject& o = *objects_[i];
            if (InCurrentSet(o) && o.Enabled && o.Visible && PtIn(o.ObjectRect, *p)) {
                found = i;
                break;
            }
        }
    }
    hoverObject_ = enable ? found : -1;
    // While an object holds the capture, any other hover (none included) is dropped, so only the
    // captured object can light up.
    if (captureObject_ != -1 && found != captureObject_) hoverObject_ = -1;
    if (hoverObject_ >= static_cast<int>(objects_.size())) hoverObject_ = -1;
    // MouseLeave, MouseEnter and the hint change run only when the hovered index actually changes.
    if (hoverObject_ == previousHoverObject_) return;
    const auto usable = [&](int i) {
        return i >= 0 && i < static_cast<int>(objects_.size()) && objects_[i]->Enabled &&
               objects_[i]->Visible;
    };
    if (usable(previousHoverObject_)) {
        objects_[previousHoverObject_]->MouseLeave();
        if (ObjectHints() && !objects_[previousHoverObject_]->Hint.empty()) platform_.HideObjectHint();
    }
    if (usable(hoverObject_)) {
        objects_[hoverObject_]->MouseEnter();
        if (ObjectHints() && !objects_[hoverObject_]->Hint.empty()) {
            platform_.ShowObjectHint(objects_[hoverObject_]->Hint);
        }
    }
}

void TspDynamicSkinForm::OnMouseTimer(Point cursorScreen) {
    if (inSizeMove_) {
        platform_.SetTimerRunning(FrameTimer::kMouse, false);
        return;
    }
    const Point p = ScreenToFrame(cursorScreen);
    // A point outside the client (or any point while unskinned) is hit-tested again. A point
    // inside the client only clears a remaining hover.
    if (!PtIn(geometry_.NewClientRect, p) || !skinApplied_) {
        UpdateHoverObject(p, true);
    } else if (hoverObject_ != -1) {
        UpdateHoverObject(std::nullopt, true);
    }
    // The next hit test on an object starts it again.
    if (hoverObject_ == -1 && captureObject_ == -1 && !OverNonClientArea(p)) {
        platform_.SetTimerRunning(FrameTimer::kMouse, false);
    }
}

// The point must lie inside the window but outside the client. For the built-in frame, the client
// is the same inner rectangle the hit test uses.
bool TspDynamicSkinForm::OverNonClientArea(Point p) const {
    const Rect b = platform_.WindowBounds();
    if (!PtIn({0, 0, RectWidth(b), RectHeight(b)}, p)) return false;
    if (skinApplied_ && UsableSkin()) return !PtIn(geometry_.NewClientRect, p);
    const int ch = BuiltInMetrics(platform_.IsToolWindow()).captionHeight;
    return !PtIn({3, ch + 3, RectWidth(b) - 3, RectHeight(b) - 3}, p);
}

// Hover, hint, capture and both timers are dropped together, so nothing resumes on a hidden
// window.
void TspDynamicSkinForm::OnHide() {
    HideHoverHint();
    ResetObjectStates();
    hoverObject_ = previousHoverObject_ = captureObject_ = -1;
    StopTimers();
}

void TspDynamicSkinForm::OnMorphTimer() {
    bool stepped = false;
    for (auto& object : objects_) {
        if (!object->Morphing || !object->CanMorph()) continue;
        const double step = object->Active ? 0.2 : -0.2;
        // Kept on the grid of fifths, so that five steps make a whole fade from either end.
        object->MorphFactor = std::clamp(std::round((object->MorphFactor + step) * 5) / 5, 0.0, 1.0);
        RepaintObject(*object);
        stepped = true;
    }
    if (!stepped) platform_.SetTimerRunning(FrameTimer::kMorph, false);
}

// Non-caption objects take the mouse capture so their release arrives even off the window.
// Captions do not, which leaves the system free to drag the window.
void TspDynamicSkinForm::Press(MouseButton button, Point p) {
    if (hoverObject_ == -1) return;
    TspActiveSkinObject& object = *objects_[hoverObject_];
    if (!AsCaption(&object)) platform_.SetMouseCapture(true);
    captureObject_ = hoverObject_;
    object.MouseDown(p, button);
}

// The capture index is cleared before MouseUp runs, so anything MouseUp triggers sees no held
// object. An index out of range is just dropped.
void TspDynamicSkinForm::Release(MouseButton button, Point p) {
    if (captureObject_ == -1 || captureObject_ >= static_cast<int>(objects_.size())) {
        captureObject_ = -1;
        return;
    }
    TspActiveSkinObject& object = *objects_[captureObject_];
    if (!AsCaption(&object)) platform_.SetMouseCapture(false);
    captureObject_ = -1;
    object.MouseUp(p, button);
}

// The captured object gets the moves even after the pointer has left it; otherwise the hovered one
// does.
void TspDynamicSkinForm::OnNcMouseMove(Point screen) {
    const Point p = ScreenToFrame(screen);
    const int target = captureObject_ != -1 ? captureObject_ : hoverObject_;
    if (target >= 0 && target < static_cast<int>(objects_.size())) objects_[target]->MouseMove(p);
}

// On the caption, the capture index is dropped right after the press so the caption does not hold
// it during a drag. A right press opens the system menu at the pointer, as a zero-size rectangle.
void TspDynamicSkinForm::OnNcButtonDown(MouseButton button, Point screen, int hit) {
    const Point p = ScreenToFrame(screen);
    if (button == kLeftButton && inSizeMove_) {
        inSizeMove_ = false;  // the press that started the loop returns only now
        return;
    }
    UpdateHoverObject(p, true);
    Press(button, p);
    if (hit == kHtCaption) {
        captureObject_ = -1;
        if (button == kRightButton) platform_.ShowSystemMenu({screen.x, screen.y, screen.x, screen.y});
    }
}

void TspDynamicSkinForm::OnNcButtonUp(MouseButton button, Point screen) {
    Release(button, ScreenToFrame(screen));
}

// The release comes with {-1, -1}, a point outside the window.
void TspDynamicSkinForm::OnButtonUp(MouseButton button) {
    Release(button, {-1, -1});
}

// A double click also counts as a press. A left double click fires the object's DblClick, and on
// the caption the caption behaviour runs.
void TspDynamicSkinForm::OnNcButtonDblClk(MouseButton button, Point screen, int hit) {
    const Point p = ScreenToFrame(screen);
    UpdateHoverObject(p, true);
    Press(button, p);
    if (button == kLeftButton) {
        if (hoverObject_ != -1) objects_[hoverObject_]->DblClick();
        if (hit == kHtCaption) {
            CaptionDoubleClick();
            captureObject_ = -1;
        }
    } else if (hit == kHtCaption) {
        captureObject_ = -1;
    }
}

// The client point is not hover-tested here; the hover from earlier messages decides the object. A
// caption double click unrolls, toggles maximize when sizeable, or rolls up.
void TspDynamicSkinForm::OnButtonDblClk(MouseButton button, Point client) {
    Press(button, client);
    if (button != kLeftButton || hoverObject_ == -1) return;
    objects_[hoverObject_]->DblClick();
    if (!AsCaption(objects_[hoverObject_].get())) return;
    if (rollUpState_) {
        SetRollUpState(false);
    } else if (Sizeable) {
        SetFrameState(frameState_ == kFrameNormal ? kFrameMaximized : kFrameNormal);
    } else {
        SetRollUpState(true);
    }
}

// The checks run in order: restore from minimized, maximize when allowed, restore from a maximize
// not rolled up inside it, and otherwise toggle roll-up. For example, a non-sizeable normal window
// rolls up or down.
void TspDynamicSkinForm::CaptionDoubleClick() {
    if (Sizeable && frameState_ == kFrameMinimized) {
        SetFrameState(kFrameNormal);
    } else if (Sizeable && frameState_ != kFrameMaximized && !rollUpState_ && borderIcons_.biMaximize) {
        SetFrameState(kFrameMaximized);
    } else if (Sizeable && frameState_ == kFrameMaximized && !rollUpInMaximized_) {
        SetFrameState(kFrameNormal);
    } else {
        SetRollUpState(!rollUpState_);
    }
}

void TspDynamicSkinForm::PerformCommand(SkinCommand command) {
    switch (command) {
        case SkinCommand::cmClose:
            platform_.CloseHost();
            break;
        case SkinCommand::cmMaximize:
            SetFrameState(frameState_ == kFrameMaximized ? kFrameNormal : kFrameMaximized);
            break;
        case SkinCommand::cmMinimize:
            // Without a tray to go to, the button still minimizes.
            if (AlwaysMinimizeToTray && MinimizeToTrayHandler && frameState_ != kFrameMinimized) {
                MinimizeToTray();
            } else {
                SetFrameState(frameState_ == kFrameMinimized ? kFrameNormal : kFrameMinimized);
            }
            break;
        case SkinCommand::cmRollUp:
            SetRollUpState(!rollUpState_);
            break;
        case SkinCommand::cmMinimizeToTray:
            MinimizeToTray();
            break;
        default:  // the system menu opens on the press
            break;
    }
}

// The tray handler runs first; OnMinimizeToTray fires only after it returns.
void TspDynamicSkinForm::MinimizeToTray() {
    if (!MinimizeToTrayHandler) return;
    MinimizeToTrayHandler();
    if (OnMinimizeToTray) OnMinimizeToTray();
}

// The button rectangle is in window coordinates and is shifted by the window origin to screen
// coordinates.
bool TspDynamicSkinForm::ShowSystemMenuBelow(const Rect& below) {
    const Rect b = platform_.WindowBounds();
    return platform_.ShowSystemMenu(
        {b.left + below.left, b.top + below.top, b.left + below.right, b.top + below.bottom});
}

// Only the first down button with popup items is released.
void TspDynamicSkinForm::ReleaseMenuButton() {
    for (auto& object : objects_) {
        auto* button = dynamic_cast<TspSkinButtonObject*>(object.get());
        if (button && button->HasPopupItems && button->Down()) {
            button->SetDown(false);
            return;
        }
    }
}

// This gives radio-like groups: the first other down button in the same group is released, and the
// search stops there.
void TspDynamicSkinForm::ReleaseGroup(const TspActiveSkinObject& pressed, int groupIndex) {
    for (auto& object : objects_) {
        auto* button = dynamic_cast<TspSkinButtonObject*>(object.get());
        if (button && button != &pressed && button->GroupIndex == groupIndex && button->Down()) {
            button->SetDown(false);
            return;
        }
    }
}

}  // namespace vemora::skin
