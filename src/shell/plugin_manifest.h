#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "host/host_api.h"
#include "json/document.h"

namespace suiming {

// A routine's address in the 32-bit host process.
using RoutineAddress = uint32_t;

// The plugin information that the host reads. Members stand in the order in which they were set,
// under the host's own spellings.
class PluginManifest {
 public:
  PluginManifest() { document_.SetString("sdkv", "2.8.8.1"); }

  void SetAppName(std::string_view name) { document_.SetString("appname", name); }
  void SetAuthor(std::string_view author) { document_.SetString("author", author); }
  void SetAppVersion(std::string_view version) { document_.SetString("appv", version); }
  void SetDescription(std::string_view text) { document_.SetString("describe", text); }

  void SetGroupMessageHandler(RoutineAddress routine) { SetHandler("groupmsaddres", routine); }
  void SetPrivateMessageHandler(RoutineAddress routine) { SetHandler("friendmsaddres", routine); }
  void SetEventHandler(RoutineAddress routine) { SetHandler("eventmsaddres", routine); }
  void SetEnableHandler(RoutineAddress routine) { SetHandler("useproaddres", routine); }
  void SetDisableHandler(RoutineAddress routine) { SetHandler("banproaddres", routine); }
  void SetUnloadHandler(RoutineAddress routine) { SetHandler("unitproaddres", routine); }
  void SetSettingsHandler(RoutineAddress routine) { SetHandler("setproaddres", routine); }

  // Asks for the API at that index of ApiPermissionList. An index without a name asks for nothing.
  void AddApiPermission(int32_t index, std::string_view description);

  std::string ToJson() const { return document_.Serialize(); }

 private:
  void SetHandler(std::string_view member, RoutineAddress routine);

  JsonDocument document_ = JsonDocument::NewObject();
};

struct CallbackAddresses {
  RoutineAddress onGroupMessage = 0;
  RoutineAddress onPrivateMessage = 0;
  RoutineAddress onFrameworkEvent = 0;
  RoutineAddress onEnable = 0;
  RoutineAddress onDisable = 0;
  RoutineAddress onUnload = 0;
  RoutineAddress onOpenSettings = 0;
};

// The handshake: binds `host` to the described API and returns the plugin information, even when
// the description is invalid.
std::string RegisterPlugin(const HostApi& host, std::string_view apiDescription,
                           std::string_view pluginKey, const CallbackAddresses& callbacks);

}  // namespace suiming
