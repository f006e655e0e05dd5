/*
 * Keeps what a skinned control draws from. LoadSkinRecord finds the record by name, accepts it
 * only as a custom-control record with a usable picture, and caches picture, mask, geometry and
 * stretch kind. FitSkinSize stores the fitted points that MapSkinRect and BuildSkinImage then use.
 * SetBounds and SkinChangeSize reload the record before fitting.
 */
#include "skin/controls/custom_control.h"

namespace vemora::skin {
namespace {

const Image24* PictureAt(const TspSkinData& data, int32_t index) {
    // An index out of range, or an empty picture, counts as none. A missing mask only leaves mask_
    // null, while a missing main picture leaves the control unskinned.
    if (index < 0 || index >= static_cast<int32_t>(data.ActivePictures.size())) return nullptr;
    const Image24& picture = data.ActivePictures[index];
    return picture.IsEmpty() ? nullptr : &picture;
}

}  // namespace

void TspSkinCustomControlModel::ResetSkinRecord() {
    skinIndex_ = -1;
    record_ = nullptr;
    picture_ = nullptr;
    mask_ = nullptr;
    kind_ = 0;
}

void TspSkinCustomControlModel::LoadSkinRecord() {
    // Resetting first makes every early return below leave the control unskinned.
    ResetSkinRecord();
    if (!SkinData || SkinData->Empty()) return;
    const int index = SkinData->IndexOfControl(SkinDataName);
    if (index < 0) return;
    const auto* custom = dynamic_cast<const TspDataSkinCustomControl*>(SkinData->SkinControls[index].get());
    if (!custom) return;
    const Image24* picture = PictureAt(*SkinData, custom->PictureIndex);
    if (!picture) return;
    skinIndex_ = index;
    record_ = custom;
    picture_ = picture;
    mask_ = PictureAt(*SkinData, custom->MaskPictureIndex);
    geometry_ = {custom->SkinRect,        custom->LeftTopPoint,     custom->RightTopPoint,
                 custom->LeftBottomPoint, custom->RightBottomPoint, custom->ClientRect};
    kind_ = StretchKindOf(geometry_);
    // Refits the last fitted size to the new record, so painting has points straight away.
    fitted_ = skin::FitSkinSize(geometry_, kind_, fitted_.width, fitted_.height);
}

std::optional<int> TspSkinCustomControlModel::SkinCursorId() const {
    // A cursor index of -1 means none. Otherwise it offsets the skin's base, so base 100 with
    // index 2 gives 102.
    if (!Skinned() || record_->CursorIndex == -1) return std::nullopt;
    return SkinData->CursorBase + record_->CursorIndex;
}

Size TspSkinCustomControlModel::FitSkinSize(int width, int height) {
    fitted_ = skin::FitSkinSize(geometry_, kind_, width, height);
    return {fitted_.width, fitted_.height};
}

Rect TspSkinCustomControlModel::MapSkinRect(const Rect& r) const {
    return skin::MapSkinRect(geometry_, kind_, fitted_.width, fitted_.height, r);
}

Image24 TspSkinCustomControlModel::BuildSkinImage(const Rect& from) const {
    if (!Skinned()) return {};
    return skin::BuildSkinImage(geometry_, kind_, fitted_, *picture_, from);
}

Size TspSkinCustomControlModel::SetBounds(Size current, Size requested, bool* fitted) {
    LoadSkinRecord();
    // An unchanged size passes through unfitted, and fitted reports false.
    const bool fits = requested != current && Skinned();
    if (fitted) *fitted = fits;
    return fits ? FitSkinSize(requested.width, requested.height) : requested;
}

Size TspSkinCustomControlModel::SkinChangeSize(Size current) {
    LoadSkinRecord();
    if (!Skinned()) {
        // Without a record, a default above zero replaces that direction's current size, and zero
        // keeps it.
        return {DefaultWidth > 0 ? DefaultWidth : current.width,
                DefaultHeight > 0 ? DefaultHeight : current.height};
    }
    return FitSkinSize(current.width, current.height);
}

}  // namespace vemora::skin
