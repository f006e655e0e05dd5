#include "skin/menus/menu_morph.h"

#include <algorithm>
#include <cmath>

namespace vemora::skin {

double MenuMorphStep(double factor, bool toActive) {
    const double next = std::round((factor + (toActive ? 0.2 : -0.2)) * 5) / 5;
    return std::clamp(next, 0.0, 1.0);
}

MenuItemLook MenuItemLookOf(bool morphing, bool active, double factor) {
    if (!morphing) return active ? MenuItemLook::kActive : MenuItemLook::kNormal;
    if (factor <= 0) return MenuItemLook::kNormal;
    if (factor >= 1) return MenuItemLook::kActive;
    return MenuItemLook::kMorph;
}

}  // namespace vemora::skin
