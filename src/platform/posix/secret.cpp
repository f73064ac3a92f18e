#include "platform/secret.h"

#include <unistd.h>

// THIS PROTECTS NOTHING. POSIX has no per-user data protection, and this build exists only to test
// the portable code. It keeps what callers can observe: the bytes differ from the secret, come back
// whole, and are refused when they are not this user's.
namespace suiming {
namespace {

std::string UserMark() { return "uid " + std::to_string(getuid()) + ":"; }

std::string Inverted(std::string_view bytes) {
  std::string inverted(bytes);
  for (char& byte : inverted) byte = static_cast<char>(~byte);
  return inverted;
}

}  // namespace

std::optional<std::string> ProtectSecret(std::string_view secret) {
  return UserMark() + Inverted(secret);
}

std::optional<std::string> UnprotectSecret(std::string_view bytes) {
  const std::string mark = UserMark();
  if (!bytes.starts_with(mark)) return std::nullopt;
  return Inverted(bytes.substr(mark.size()));
}

}  // namespace suiming
