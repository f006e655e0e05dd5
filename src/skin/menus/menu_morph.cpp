/*
 * Picks a menu item's picture: without a fade it follows active; during a fade it follows the
 * fade's position.
 */
#include "skin/menus/menu_morph.h"

namespace vemora::skin {

MenuItemLook MenuItemLookOf(bool morphing, bool active, const TspMorph& morph) {
    if (!morphing) return active ? MenuItemLook::kActive : MenuItemLook::kNormal;
    if (morph.InBetween()) return MenuItemLook::kMorph;
    return morph.AtActive() ? MenuItemLook::kActive : MenuItemLook::kNormal;
}

}  // namespace vemora::skin
