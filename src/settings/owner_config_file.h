#pragma once

#include "settings/setting.h"

// A robot's owner, and what the owner is told and asked.
namespace suiming::owner_config {

inline constexpr DataFile kFile{Scope::kRobot, "主人系统", "配置.ini"};
inline constexpr Section kOptions{kFile, "配置"};

inline constexpr Setting kOwnerList{kOptions, "主人"};

}  // namespace suiming::owner_config
