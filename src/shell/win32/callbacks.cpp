#include "shell/win32/callbacks.h"

#include "host/win32/copy_events.h"
#include "shell/win32/edge.h"
#include "window/win32/show_settings_window.h"

namespace suiming {
namespace {

int32_t __stdcall OnGroupMessage(const void* record) {
  Enter([=](const Context&) { LoadedPlugin().OnGroupMessage(CopyGroupMessageEvent(record)); });
  return 0;
}

int32_t __stdcall OnPrivateMessage(const void* record) {
  Enter([=](const Context&) { LoadedPlugin().OnPrivateMessage(CopyPrivateMessageEvent(record)); });
  return 0;
}

int32_t __stdcall OnFrameworkEvent(const void* record) {
  Enter([=](const Context&) { LoadedPlugin().OnFrameworkEvent(CopyFrameworkEvent(record)); });
  return 0;
}

int32_t __stdcall OnEnable() {
  Enter([](const Context&) { LoadedPlugin().OnEnable(); });
  return 0;
}

int32_t __stdcall OnDisable() {
  EnterBriefly([](const Context&) { LoadedPlugin().OnDisable(); });
  return 0;
}

int32_t __stdcall OnUnload() {
  ReleaseDll();
  EnterBriefly([](const Context&) { LoadedPlugin().OnUnload(); });
  return 0;
}

int32_t __stdcall OnOpenSettings() {
  const DllPin pin;
  Enter(ShowSettingsWindow);
  return 0;
}

}  // namespace

CallbackAddresses Callbacks() {
  return {
      .onGroupMessage = reinterpret_cast<RoutineAddress>(&OnGroupMessage),
      .onPrivateMessage = reinterpret_cast<RoutineAddress>(&OnPrivateMessage),
      .onFrameworkEvent = reinterpret_cast<RoutineAddress>(&OnFrameworkEvent),
      .onEnable = reinterpret_cast<RoutineAddress>(&OnEnable),
      .onDisable = reinterpret_cast<RoutineAddress>(&OnDisable),
      .onUnload = reinterpret_cast<RoutineAddress>(&OnUnload),
      .onOpenSettings = reinterpret_cast<RoutineAddress>(&OnOpenSettings),
  };
}

}  // namespace suiming
