#pragma once

#include <string>

#include "host/ids.h"
#include "settings/ini_file.h"
#include "settings/join_config_file.h"

// The verifications that are still open. All of a robot's groups share the file, and its keys are
// the members' QQs alone: a member who is pending in two groups has one entry.
namespace suiming::pending_verification {

inline constexpr DataFile kFile{Scope::kRobot, join::kFile.folder, "验证.ini", Flush::kNo};

// A member is pending while this is not empty.
inline constexpr Section kSecondsLeft{kFile, "验证时间"};
inline constexpr Section kCodes{kFile, "验证码"};

// Ends the member's verification, and with it the countdown. False when none was pending.
inline bool Remove(IniFile& ini, QQ member) {
  const std::string key = std::to_string(member);
  if (ini.Get(kSecondsLeft.name, key).empty()) return false;
  ini.Remove(kSecondsLeft.name, key);
  ini.Remove(kCodes.name, key);
  return true;
}

}  // namespace suiming::pending_verification
