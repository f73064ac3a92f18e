#pragma once

#include <optional>
#include <string>
#include <string_view>

// The system's per-user data protection. Only Windows has one; see posix/secret.cpp for the rest.
namespace suiming {

// Bytes that only the current user can turn back into `secret`. Nothing when the system refuses.
std::optional<std::string> ProtectSecret(std::string_view secret);

// Nothing when the bytes are damaged, or were protected by another user or on another machine.
std::optional<std::string> UnprotectSecret(std::string_view bytes);

}  // namespace suiming
