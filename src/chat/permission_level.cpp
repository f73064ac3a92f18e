#include "chat/permission_level.h"

#include <algorithm>

#include "chat/group.h"

namespace suiming {

std::optional<PermissionLevel> ParsePermissionLevel(std::string_view name) {
  const auto* const found = std::ranges::find(kPermissionLevelNames, name);
  if (found == kPermissionLevelNames.end()) return std::nullopt;
  return static_cast<PermissionLevel>(found - kPermissionLevelNames.begin());
}

bool Admits(PermissionLevel level, Group& group, QQ sender) {
  switch (level) {
    case PermissionLevel::kOwner: return group.IsOwner(sender);
    case PermissionLevel::kSuperAdmins: return group.IsOwner(sender) || group.IsSuperAdmin(sender);
    case PermissionLevel::kAdmins: return group.IsManagement(sender);
    case PermissionLevel::kMembers: return true;
    case PermissionLevel::kNobody: break;
  }
  return false;
}

}  // namespace suiming
