#pragma once

#include <string>

#include "host/ids.h"
#include "settings/group_switch_file.h"

// What the settings window remembers between its openings.
namespace suiming::window_state {

inline constexpr DataFile kFile{Scope::kGlobal, group_switch::kFile.folder, "全局配置.ini"};

inline std::string RobotSection(QQ robot) { return std::to_string(robot); }

// The item last chosen in the group selector: the group's number, "——" and its name.
inline constexpr std::string_view kLastGroupKey = "上次操作";

}  // namespace suiming::window_state
