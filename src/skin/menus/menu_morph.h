// The cross-fade of a menu item between its normal and active pictures.
#pragma once

namespace vemora::skin {

inline constexpr int kMenuMorphMs = 20;

// One tick of the fade: 0.2 toward 1 (toActive) or 0, kept on the grid of fifths so that five
// ticks make a whole fade and the ends are reached exactly.
double MenuMorphStep(double factor, bool toActive);

enum class MenuItemLook { kNormal, kActive, kMorph };

// Which picture an item shows. A morphing item follows its factor, so an item that has just
// turned active shows its normal picture until the first tick rather than jumping ahead.
MenuItemLook MenuItemLookOf(bool morphing, bool active, double factor);

}  // namespace vemora::skin
