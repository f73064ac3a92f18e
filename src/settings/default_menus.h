#pragma once

#include <vector>

#include "settings/menu_file.h"
#include "settings/settings.h"

namespace suiming {

// The built-in menus, in the order in which the window offers them. Their texts live for ever.
std::vector<MenuEntry> DefaultMenus();

// Switches a group's menus on. A group without any gets the built-in ones, all but 人数控制.
[[nodiscard]] bool SwitchMenusOn(Settings& settings);

}  // namespace suiming
