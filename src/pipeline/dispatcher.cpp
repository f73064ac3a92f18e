#include "pipeline/dispatcher.h"

#include "chat/group.h"
#include "commands/admin/admin_commands.h"
#include "commands/black_white_lists/black_white_list_commands.h"
#include "commands/join_commands.h"
#include "commands/switch_on_command.h"
#include "events/verification.h"
#include "settings/black_white_list_files.h"
#include "settings/command_config_file.h"

namespace suiming {
namespace {

// Tried in this order until one of them answers.
using Handler = bool (*)(Group&, QQ sender, std::string_view content);
constexpr Handler kHandlers[] = {
    HandleAdminCommands,
    HandleJoinReviewCommands,
    HandleBlackWhiteListCommands,
};

bool KickBlackListedSpeaker(Group& group, QQ sender) {
  if (!group.settings.IsOn(lists::kKickSpeakers)) return false;
  if (!group.settings.ReadList(lists::kBlackListFile).Contains(sender)) return false;
  if (group.Kick(sender)) group.Say(Mention(sender) + " 因存在于黑名单已被踢出");
  return true;
}

bool RecallTargetedSpeaker(Group& group, const GroupMessageEvent& message) {
  const std::string sender = std::to_string(message.senderQQ);
  if (!group.settings.IsOn({command_config::kTargeted, sender})) return false;
  group.host.RecallGroupMessage(group.robot, group.number, message.messageRandom,
                                message.messageReq);
  return true;
}

}  // namespace

void DispatchGroupMessage(const Context& context, const GroupMessageEvent& message) {
  Group group(context, message.robotQQ, message.groupNumber);
  const QQ sender = message.senderQQ;
  const std::string_view content = message.content;

  if (!IsLastPiece(message)) return;
  if (sender == group.robot) return;
  if (SwitchOnCommand().Run(group, sender, content)) return;
  if (!group.IsSwitchedOn()) return;

  if (CheckVerificationAnswer(group, sender, content, message.groupName)) return;
  if (KickBlackListedSpeaker(group, sender)) return;
  if (RecallTargetedSpeaker(group, message)) return;
  for (const Handler handle : kHandlers) {
    if (handle(group, sender, content)) return;
  }
}

}  // namespace suiming
