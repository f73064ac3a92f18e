#pragma once

#include <string_view>

#include "settings/settings.h"

// Black-listing that the plugin does of its own accord.
namespace suiming {

enum class BlackList { kGroup, kGlobal };

// Leaves a member who is listed already alone. A reason, if there is one, is noted beside the list;
// beside the global list it is followed by the group's number.
void PutOnBlackList(Settings& settings, BlackList list, QQ member, std::string_view reason = {});

}  // namespace suiming
