#include "host/win32/win32_host_link.h"

#include "host/win32/call_frame.h"

namespace suiming {

bool Win32HostLink::LoadApiDescription(std::string_view pluginKey, std::string_view description) {
  const std::lock_guard lock(mutex_);
  pluginKey_ = pluginKey;
  return description_.ParseInto(description);
}

HostResult Win32HostLink::Call(std::string_view api, HostArguments arguments, ResultKind kind) {
  std::unique_lock lock(mutex_);
  // Only the low word counts, so an address may be written with or without a sign.
  const auto function = static_cast<uintptr_t>(description_.GetInt64(api));
  const std::string pluginKey = pluginKey_;
  lock.unlock();

  if (function == 0) return {};
  return CallFrame(pluginKey, arguments).Call(function, kind);
}

}  // namespace suiming
