#pragma once

#include "settings/settings.h"

// Which groups are managed: a section for each robot, and in it a switch for each group.
namespace suiming::group_switch {

inline constexpr DataFile kFile{Scope::kGlobal, "全局配置", "分群开关.ini"};

inline bool IsOn(Settings& settings, GroupNumber group) {
  return settings.Read(kFile).Get(std::to_string(settings.Robot()), std::to_string(group)) == kOn;
}

[[nodiscard]] inline bool Set(Settings& settings, GroupNumber group, bool on) {
  return settings.Edit(kFile, [&](IniFile& ini) {
    ini.Set(std::to_string(settings.Robot()), std::to_string(group), on ? kOn : kOff);
  });
}

}  // namespace suiming::group_switch
