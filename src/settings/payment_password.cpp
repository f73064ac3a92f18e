#include "settings/payment_password.h"

#include "platform/secret.h"
#include "toolkit/base64.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

constexpr std::string_view kProtectedPrefix = "prot1:";

}  // namespace

std::optional<std::string> ProtectPassword(std::string_view password) {
  if (password.empty()) return std::string();
  const std::optional<std::string> bytes = ProtectSecret(password);
  if (!bytes) return std::nullopt;
  return Concat(kProtectedPrefix, Base64Encode(*bytes));
}

std::optional<std::string> UnprotectPassword(std::string_view stored) {
  if (!IsProtectedPassword(stored)) return std::string(stored);
  const std::optional<std::string> bytes = Base64Decode(stored.substr(kProtectedPrefix.size()));
  return bytes ? UnprotectSecret(*bytes) : std::nullopt;
}

bool IsProtectedPassword(std::string_view stored) { return stored.starts_with(kProtectedPrefix); }

}  // namespace suiming
