#include "shell/win32/edge.h"

#include <array>
#include <mutex>
#include <utility>

#include "host/win32/win32_host_link.h"
#include "platform/clock.h"
#include "platform/win32/module_folder.h"
#include "platform/win32/win_http_transport.h"

// What Windows calls to tell the thread library, which is linked into the DLL, of a thread's end.
extern "C" const PIMAGE_TLS_CALLBACK __xl_f;  // NOLINT(bugprone-reserved-identifier)

namespace suiming {
namespace {

// Everything that the loaded DLL owns: the plugin, on the real system.
struct Instance {
  explicit Instance(HMODULE module) : plugin(link, clock, http, files, ModuleFolder(module)) {}

  Win32HostLink link;
  SystemClock clock;
  WinHttpTransport http;
  FileSystem files;
  Plugin plugin;

  std::array<std::string, 2> keptTexts;

  std::mutex holdMutex;
  HMODULE hold = nullptr;  // The DLL's reference to itself.
};

// The host's calls bring no context, hence this one global. It is a plain pointer so that no
// destructor runs when the process exits.
Instance* instance = nullptr;

bool Load(HMODULE module) noexcept {
  try {
    instance = new Instance(module);
    return true;
  } catch (...) {
    return false;  // There is no log to write to before the handshake.
  }
}

HMODULE AddReference() {
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&instance),
                     &module);
  return module;
}

}  // namespace

Plugin& LoadedPlugin() { return instance->plugin; }

const char* Keep(KeptText place, std::string text) noexcept {
  return (instance->keptTexts[static_cast<size_t>(place)] = std::move(text)).c_str();
}

void HoldDll() noexcept {
  const std::lock_guard lock(instance->holdMutex);
  if (!instance->hold) instance->hold = AddReference();
}

void ReleaseDll() noexcept {
  // This is never the last reference: the host, which is calling, has its own.
  const std::lock_guard lock(instance->holdMutex);
  if (instance->hold) FreeLibrary(std::exchange(instance->hold, nullptr));
}

DllPin::DllPin() noexcept : reference_(AddReference()) {}

DllPin::~DllPin() { FreeLibrary(reference_); }

void ReportCurrentException() noexcept {
  try {
    throw;
  } catch (const std::exception& error) {
    instance->plugin.ReportException(error.what());
  } catch (...) {
    instance->plugin.ReportException("unknown exception");
  }
}

}  // namespace suiming

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* processIsExiting) {
  if (reason == DLL_PROCESS_ATTACH) return suiming::Load(module);

  // When the DLL is freed it is not held, so it has no thread. When the process exits, Windows has
  // killed the threads wherever they stood, with whatever locks they had: nothing may be touched.
  if (reason == DLL_PROCESS_DETACH && !processIsExiting) {
    delete std::exchange(suiming::instance, nullptr);
    // The thread library holds two handles for this thread until it ends, which it will not see.
    __xl_f(module, DLL_THREAD_DETACH, nullptr);
  }
  return TRUE;
}
