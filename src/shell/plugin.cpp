#include "shell/plugin.h"

#include "events/event_dispatcher.h"
#include "events/self_check.h"
#include "pipeline/dispatcher.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

// Starts a background loop unless it runs already.
void StartLoop(const Context& context, Crew crew,
               void (*loop)(const Context&, const std::stop_token&)) {
  constexpr int kAttempts = 3;
  const auto body = [&context, loop](const std::stop_token& stop) { loop(context, stop); };
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (context.tasks.StartAlone(crew, body) != StartResult::kFailed) return;
  }
}

}  // namespace

Plugin::Plugin(HostLink& link, Clock& clock, HttpTransport& http, FileSystem& files,
               const Path& dllFolder)
    : options_(LoadPluginOptions(files, dllFolder)),
      host_(link),
      store_(files, options_.dataDirectory),
      context_{host_, store_, clock, http, tasks_, jobs_, options_},
      tasks_([this](std::string_view what) { ReportException(what); }) {}

void Plugin::OnGroupMessage(const GroupMessageEvent& message) {
  DispatchGroupMessage(context_, message);
}

void Plugin::OnFrameworkEvent(const FrameworkEvent& event) {
  DispatchFrameworkEvent(context_, event);
}

void Plugin::OnEnable() {
  tasks_.Open();
  StartLoop(context_, Crew::kSelfCheck, RunBlackListSelfCheck);
}

void Plugin::OnDisable() {
  for (const Crew crew : {Crew::kTimedLoop, Crew::kSelfCheck, Crew::kCardWatches})
    tasks_.Stop(crew);
}

void Plugin::OnUnload() { tasks_.Close(); }

void Plugin::ReportException(std::string_view what) const noexcept {
  try {
    host_.OutputLog(Concat("插件内部错误：", what));
  } catch (...) {
    // Out of memory, most likely, and there is nowhere else to say so.
  }
}

}  // namespace suiming
