// Which picture a menu item shows while menu items cross-fade (the fade itself is TspMorph).
#pragma once

#include "skin/draw/morph.h"

namespace vemora::skin {

enum class MenuItemLook { kNormal, kActive, kMorph };

// A morphing item follows its fade, so an item that has just turned active shows its normal
// picture until the first tick rather than jumping ahead.
MenuItemLook MenuItemLookOf(bool morphing, bool active, const TspMorph& morph);

}  // namespace vemora::skin
