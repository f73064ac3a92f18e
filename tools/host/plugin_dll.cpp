/*
 * Loads the plugin and calls it by two routes: exports by name, and callbacks by the addresses in
 * the text that `Initialise` returned. Until then that text is empty, so a callback throws.
 */
#include "tools/host/plugin_dll.h"

#include <stdexcept>

#include "platform/win32/wide.h"
#include "toolkit/text.h"

namespace suiming::stand_in {

PluginDll::PluginDll(const Path& file) : module_(LoadLibraryW(Wide(file.Utf16()).c_str())) {
  if (!module_) {
    // Read at once, before another system call can replace the code.
    const DWORD error = GetLastError();
    throw std::runtime_error(Concat("cannot load ", file.Text(), ": error ", error));
  }
}

const std::string& PluginDll::Initialise(const char* apiDescription, const char* pluginKey) {
  // Copies the answer, so later lookups do not depend on the plugin's buffer.
  return information_ = CallExport<const char*>("初始化", apiDescription, pluginKey);
}

uintptr_t PluginDll::ExportAddress(const char* name) const {
  const auto address = reinterpret_cast<uintptr_t>(GetProcAddress(module_, name));
  if (address == 0) throw std::runtime_error(Concat("the plugin does not export ", name));
  return address;
}

uintptr_t PluginDll::CallbackAddress(std::string_view member) const {
  // The members' names are ASCII and occur once, so a search of the bytes will do.
  const std::string name = Concat('"', member, "\":");
  const size_t found = information_.rfind(name);
  if (found == std::string::npos) throw std::runtime_error(Concat("the plugin has no ", member));
  // The text from the number to the end is parsed: `"useproaddres":4096,…` gives address 4096.
  return static_cast<uintptr_t>(ToInt64(information_.substr(found + name.size())));
}

int32_t PluginDll::Call(std::string_view member) const {
  return reinterpret_cast<int32_t(__stdcall*)()>(CallbackAddress(member))();
}

int32_t PluginDll::Call(std::string_view member, const Record& record) const {
  // The signature is asserted, not checked: it must match the plugin's callback, since under
  // __stdcall the callee removes the arguments.
  return reinterpret_cast<int32_t(__stdcall*)(const void*)>(CallbackAddress(member))(record.data());
}

}  // namespace suiming::stand_in
