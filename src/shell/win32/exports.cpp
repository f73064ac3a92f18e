// The DLL's exports, under the names that exports.def gives them. Each takes its texts as
// TextArgument and calls one worker inside Enter. A worker's bool is returned as int32_t.

#include "chat/avatar.h"
#include "commands/admin/recall_jobs.h"
#include "shell/win32/callbacks.h"
#include "shell/win32/edge.h"

namespace suiming {
extern "C" {

const char* __stdcall ExportInitialise(TextArgument apiDescription, TextArgument pluginKey) {
  return Keep(KeptText::kInitResultText, EnterBriefly([&](const Context& context) {
                std::string manifest =
                    RegisterPlugin(context.host, apiDescription, pluginKey, Callbacks());
                LoadedPlugin().OnRegistered();
                return manifest;
              }));
}

const char* __stdcall ExportMakeAvatarCode(QQ robot, GroupNumber group, TextArgument qq) {
  return Keep(KeptText::kAvatarResultText, EnterBriefly([&](const Context& context) {
                return MakeAvatarCode(context, robot, group, qq);
              }));
}

void __stdcall ExportRunRecallJob(int32_t index) {
  Enter([&](const Context& context) {
    context.tasks.RunHere(Crew::kJobs,
                          [&](const std::stop_token& stop) { RunRecallJob(context, index, stop); });
  });
}

}  // extern "C"
}  // namespace suiming
