#pragma once

#include <string_view>

#include "chat/context.h"
#include "chat/jobs.h"
#include "chat/tasks.h"
#include "host/host_api.h"
#include "settings/plugin_options.h"
#include "settings/store.h"

namespace suiming {

// The one object that owns everything else, and what the host's callbacks do. Messages and events
// are handled whether or not it is enabled: enabling only starts the background loops.
class Plugin {
 public:
  // `dllFolder`, which ends with a separator, is where suiming.ini may be.
  Plugin(HostLink& link, Clock& clock, HttpTransport& http, FileSystem& files,
         const Path& dllFolder);

  void OnGroupMessage(const GroupMessageEvent& message);
  void OnPrivateMessage(const PrivateMessageEvent& message);
  void OnFrameworkEvent(const FrameworkEvent& event);
  void OnEnable();
  void OnDisable();

  // Returns when no thread of the plugin runs. It stays usable, but starts none until enabled.
  void OnUnload();

  // Tells the host's log, once there is one, what went wrong before: suiming.ini could not be read.
  void OnRegistered() const;

  // Tells the host's log of an exception that reached the edge of a callback or a thread.
  void ReportException(std::string_view what) const noexcept;

  const Context& GetContext() const { return context_; }

 private:
  const PluginOptions options_;
  const HostApi host_;
  Store store_;
  Jobs jobs_;
  const Context context_;
  Tasks tasks_;  // Last, so that the threads end before anything that they use.
};

}  // namespace suiming
