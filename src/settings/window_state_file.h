#pragma once

#include <string>
#include <string_view>

#include "settings/group_switch_file.h"
#include "settings/settings.h"

// What the settings window remembers between its openings, in a section for each robot.
namespace suiming::window_state {

inline constexpr DataFile kFile{Scope::kGlobal, group_switch::kFile.folder, "全局配置.ini"};

// The item last chosen in the group selector: the group's number, "——" and its name.
inline constexpr std::string_view kLastGroupKey = "上次操作";

inline std::string LastGroup(Settings& settings) {
  return settings.Get({kFile, std::to_string(settings.Robot())}, kLastGroupKey);
}

[[nodiscard]] inline bool SetLastGroup(Settings& settings, std::string_view item) {
  return settings.Set({kFile, std::to_string(settings.Robot())}, kLastGroupKey, item);
}

}  // namespace suiming::window_state
