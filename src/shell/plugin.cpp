#include "shell/plugin.h"

#include "pipeline/dispatcher.h"
#include "toolkit/text.h"

namespace suiming {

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

void Plugin::OnEnable() { tasks_.Open(); }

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
