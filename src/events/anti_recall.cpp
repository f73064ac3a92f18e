#include "events/anti_recall.h"

#include "events/violation_report.h"
#include "settings/violation_config_file.h"

namespace suiming {

void NotifyRecalledMessage(Group& group, QQ member, std::string_view nickname,
                           std::string_view content) {
  Settings& settings = group.settings;
  if (!settings.IsOn(violation::kAntiRecall.enabled)) return;
  if (settings.IsOn(violation::kAntiRecallSparesAdmins) && group.IsAdmin(member)) return;

  group.Say(Fill(settings.Get(violation::kAntiRecall.text),
                 {LineBreakVariable(),
                  {"[撤回QQ]", member},
                  {"[at撤回QQ]", Mention(member)},
                  {"[撤回昵称]", FromMember(nickname)},
                  {"[撤回信息]", FromMember(content)},
                  {"[头像]", group.AvatarOf(member)}},
                 Case::kExact));

  SendReport(
      group, violation::kAntiRecallReport,
      Concat("群", group.number, "发现撤回信息\r\n撤回QQ：", member, "\r\n违规信息：", content));
}

}  // namespace suiming
