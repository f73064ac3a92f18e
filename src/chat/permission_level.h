#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "host/ids.h"

namespace suiming {

class Group;

// Who may use a command. Each of the first four admits everybody whom the one before it admits.
enum class PermissionLevel { kOwner, kSuperAdmins, kAdmins, kMembers, kNobody };

// As they are stored and shown, in the order of the levels.
inline constexpr std::array<std::string_view, 5> kPermissionLevelNames = {
    "主人", "超管及以上", "群管及以上", "成员及以上", "停用"};

constexpr std::string_view NameOf(PermissionLevel level) {
  return kPermissionLevelNames.at(static_cast<size_t>(level));
}

std::optional<PermissionLevel> ParsePermissionLevel(std::string_view name);

bool Admits(PermissionLevel level, Group& group, QQ sender);

}  // namespace suiming
