#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/files.h"
#include "tools/host/records.h"

namespace suiming::stand_in {

// The plugin as a host sees it: a DLL with one export to begin with, whose answer names the rest.
// Whatever is missing throws std::runtime_error.
class PluginDll {
 public:
  explicit PluginDll(const Path& file);
  PluginDll(const PluginDll&) = delete;
  PluginDll& operator=(const PluginDll&) = delete;

  // Frees the library and calls nothing in it first.
  ~PluginDll() { FreeLibrary(module_); }

  // Calls 初始化 and keeps the plugin information, where the callbacks below are found.
  const std::string& Initialise(const char* apiDescription, const char* pluginKey);

  int32_t OnGroupMessage(const Record& record) const { return Call("groupmsaddres", record); }
  int32_t OnPrivateMessage(const Record& record) const { return Call("friendmsaddres", record); }
  int32_t OnFrameworkEvent(const Record& record) const { return Call("eventmsaddres", record); }
  int32_t OnEnable() const { return Call("useproaddres"); }
  int32_t OnDisable() const { return Call("banproaddres"); }
  int32_t OnUnload() const { return Call("unitproaddres"); }
  int32_t OnOpenSettings() const { return Call("setproaddres"); }

  // Calls an export. The arguments must have exactly its parameters' types.
  template <typename Result = void, typename... Arguments>
  Result CallExport(const char* name, Arguments... arguments) const {
    return reinterpret_cast<Result(__stdcall*)(Arguments...)>(ExportAddress(name))(arguments...);
  }

  uintptr_t ExportAddress(const char* name) const;

 private:
  uintptr_t CallbackAddress(std::string_view member) const;
  int32_t Call(std::string_view member) const;
  int32_t Call(std::string_view member, const Record& record) const;

  HMODULE module_;
  std::string information_;
};

}  // namespace suiming::stand_in
