#pragma once

#include <string>

#include "platform/files.h"
#include "tools/host/plugin_dll.h"
#include "tools/host/services.h"

namespace suiming::stand_in {

struct HostOptions {
  Convention convention = Convention::kHostRemovesArguments;
  Journal::Listener listener;
};

// A stand-in for the robot host, with the real DLL in it. Texts are GBK. Several threads may
// deliver at once; each call returns when the plugin has handled it and what followed from it.
class Host {
 public:
  // Loads and initialises the plugin. It is not enabled yet, which stops only its background loops.
  explicit Host(const Path& dll, HostOptions options = {});

  // Disables and unloads the plugin.
  ~Host();

  // Returns the message's sequence number, by which the journal names it when it is recalled.
  int32_t Say(int64_t group, int64_t senderQQ, const std::string& content);

  // To the robot: as a friend, or in a temporary session through `sourceGroup`.
  void Whisper(int64_t senderQQ, const std::string& content, int64_t sourceGroup = 0);

  // Changes the world as the event says, then tells the plugin.
  void Raise(const Event& event);

  World CopyWorld();
  void SetWorld(World world);

  Journal& Actions() { return state_.journal; }
  PluginDll& Dll() { return dll_; }

 private:
  void Deliver(const Event& event);
  void DeliverConsequences();

  HostState state_;
  PluginDll dll_;
};

}  // namespace suiming::stand_in
