#include "shell/plugin.h"

#include "events/event_dispatcher.h"
#include "events/private_messages.h"
#include "events/self_check.h"
#include "pipeline/dispatcher.h"
#include "services/timed_messages.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

StartResult StartSelfCheck(const Context& context) {
  return context.tasks.StartAlone(Crew::kSelfCheck, [&context](const std::stop_token& stop) {
    RunBlackListSelfCheck(context, stop);
  });
}

void StartLoop(const Context& context, StartResult (*start)(const Context&)) {
  constexpr int kAttempts = 3;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (start(context) != StartResult::kFailed) return;
  }
}

void StartBackgroundThreads(const Context& context) {
  StartLoop(context, StartTimedLoop);
  StartLoop(context, StartSelfCheck);
}

void StopBackgroundThreads(Tasks& tasks) {
  for (const Crew crew : {Crew::kTimedLoop, Crew::kSelfCheck, Crew::kCardWatches}) tasks.Stop(crew);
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

void Plugin::OnPrivateMessage(const PrivateMessageEvent& message) {
  HandlePrivateMessage(context_, message);
}

void Plugin::OnFrameworkEvent(const FrameworkEvent& event) {
  DispatchFrameworkEvent(context_, event);
}

void Plugin::OnEnable() {
  tasks_.Open();
  StartBackgroundThreads(context_);
}

void Plugin::OnDisable() { StopBackgroundThreads(tasks_); }

void Plugin::OnUnload() { tasks_.Close(); }

void Plugin::OnRegistered() const {
  if (options_.unreadFile.empty()) return;
  host_.OutputLog(Concat("读取失败：", options_.unreadFile));
  host_.OutputLog(Concat("使用数据目录：", options_.dataDirectory.Text()));
}

void Plugin::ReportException(std::string_view what) const noexcept {
  try {
    host_.OutputLog(Concat("插件内部错误：", what));
  } catch (...) {
    // Out of memory, most likely, and there is nowhere else to say so.
  }
}

}  // namespace suiming
