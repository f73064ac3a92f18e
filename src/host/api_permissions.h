#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace suiming {

// The host's API names by their index, 0 to 150. Three indices have the empty name.
std::span<const std::string_view> ApiPermissionList();

inline constexpr int32_t kDeleteFriendApi = 6;
inline constexpr int32_t kQuitGroupApi = 36;

// Whether the plugin information asks for the API as a sensitive one.
bool IsSensitiveApi(std::string_view name);

}  // namespace suiming
