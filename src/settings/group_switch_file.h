#pragma once

#include <optional>
#include <vector>

#include "settings/settings.h"
#include "toolkit/text.h"

// Which groups are managed: a section for each robot, and in it a switch for each group.
namespace suiming::group_switch {

inline constexpr DataFile kFile{Scope::kGlobal, "全局配置", "分群开关.ini"};

inline bool IsOn(Settings& settings, GroupNumber group) {
  return settings.Read(kFile).Get(std::to_string(settings.Robot()), std::to_string(group)) == kOn;
}

// Nothing when the file cannot be read.
inline std::optional<bool> TryIsOn(Settings& settings, GroupNumber group) {
  if (!settings.IsReadable(kFile)) return std::nullopt;
  return IsOn(settings, group);
}

// The robot's groups that have a switch, on or off, in file order.
inline std::vector<GroupNumber> ListedGroups(Settings& settings) {
  std::vector<GroupNumber> groups;
  for (const IniEntry& entry : settings.Entries({kFile, std::to_string(settings.Robot())})) {
    groups.push_back(ToInt64(entry.key));
  }
  return groups;
}

[[nodiscard]] inline bool Set(Settings& settings, GroupNumber group, bool on) {
  return settings.Edit(kFile, [&](IniFile& ini) {
    ini.Set(std::to_string(settings.Robot()), std::to_string(group), on ? kOn : kOff);
  });
}

}  // namespace suiming::group_switch
