#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stored form of the payment password: "prot1:" and the Base64 of its protected bytes.
namespace suiming {

// The text to store; nothing when the system refuses. Having no password is stored as empty.
std::optional<std::string> ProtectPassword(std::string_view password);

// Older files hold the password plain, and it comes back unchanged. Nothing when the text is
// damaged, or was protected by another user or on another machine.
std::optional<std::string> UnprotectPassword(std::string_view stored);

bool IsProtectedPassword(std::string_view stored);

}  // namespace suiming
