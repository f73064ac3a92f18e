#include "platform/secret.h"

#include <windows.h>
// Needs the types of <windows.h>.
#include <wincrypt.h>

#include <memory>

namespace suiming {
namespace {

// Windows refuses a null pointer even for no bytes, and does not write through this one.
DATA_BLOB Blob(std::string_view bytes) {
  const char* data = bytes.empty() ? "" : bytes.data();
  return {static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<char*>(data))};
}

// Copies what Windows allocated, then wipes and frees it.
std::string Take(const DATA_BLOB& blob) {
  const std::unique_ptr<void, decltype(&LocalFree)> owner(blob.pbData, LocalFree);
  std::string bytes(blob.pbData, blob.pbData + blob.cbData);
  SecureZeroMemory(blob.pbData, blob.cbData);
  return bytes;
}

}  // namespace

std::optional<std::string> ProtectSecret(std::string_view secret) {
  DATA_BLOB in = Blob(secret);
  DATA_BLOB out{};
  if (!CryptProtectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) {
    return std::nullopt;
  }
  return Take(out);
}

std::optional<std::string> UnprotectSecret(std::string_view bytes) {
  DATA_BLOB in = Blob(bytes);
  DATA_BLOB out{};
  if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                          &out)) {
    return std::nullopt;
  }
  return Take(out);
}

}  // namespace suiming
