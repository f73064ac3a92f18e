#pragma once

#include <mutex>
#include <string>

#include "host/host_link.h"
#include "json/document.h"

namespace suiming {

// The link to the real host, whose functions live in this process.
class Win32HostLink final : public HostLink {
 public:
  bool LoadApiDescription(std::string_view pluginKey, std::string_view description) override;
  HostResult Call(std::string_view api, HostArguments arguments, ResultKind kind) override;

 private:
  std::mutex mutex_;  // Not held during a call: the host may call back into the plugin.
  std::string pluginKey_;
  JsonDocument description_ = JsonDocument::NewObject();
};

}  // namespace suiming
