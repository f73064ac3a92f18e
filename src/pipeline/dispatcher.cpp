#include "pipeline/dispatcher.h"

#include <array>
#include <optional>

#include "chat/group.h"
#include "commands/admin/admin_commands.h"
#include "commands/anti_recall_commands.h"
#include "commands/black_white_lists/black_white_list_commands.h"
#include "commands/card_and_member_count_commands.h"
#include "commands/content_recall_commands.h"
#include "commands/invitation_commands.h"
#include "commands/join_commands.h"
#include "commands/keyword_commands.h"
#include "commands/notice_commands.h"
#include "commands/sign_in_commands.h"
#include "commands/speech_check_commands.h"
#include "commands/switch_on_command.h"
#include "commands/timed_task_commands.h"
#include "events/verification.h"
#include "pipeline/checks/check_violations.h"
#include "pipeline/message_log.h"
#include "pipeline/speech_statistics.h"
#include "services/forwarding.h"
#include "services/questions.h"
#include "services/sign_in.h"

namespace suiming {
namespace {

// For the handlers that need no more of a message than who said what.
template <bool (*kHandle)(Group&, QQ sender, std::string_view content)>
bool OfText(Group& group, const GroupMessageEvent& message) {
  return kHandle(group, message.senderQQ, message.content);
}

// Tried in this order until one of them answers.
constexpr std::array kHandlers = {
    OfText<HandleGroupQa>,
    CheckViolations,
    OfText<HandleAdminCommands>,
    OfText<HandleJoinReviewCommands>,
    OfText<HandleInvitationCommands>,
    OfText<HandleNoticeCommands>,
    OfText<HandleSpeechCheckCommands>,
    OfText<HandleKeywordCommands>,
    OfText<HandleSignInCommands>,
    OfText<HandleBlackWhiteListCommands>,
    OfText<HandleAntiRecallCommands>,
    OfText<HandleSpecialRecallCommands>,
    OfText<HandleCardAndMemberCountCommands>,
    OfText<HandleTimedTaskCommands>,
};

// Each returns whether the message stops there: nothing when a file that would tell cannot be read.
// The message then goes on, as if it did not stop.

std::optional<bool> KickBlackListedSpeaker(Group& group, QQ sender) {
  const std::optional<bool> listed = group.IsListedSpeaker(sender);
  if (listed == true && group.Kick(sender)) group.Say(Mention(sender) + " 因存在于黑名单已被踢出");
  return listed;
}

std::optional<bool> RecallTargetedSpeaker(Group& group, const GroupMessageEvent& message) {
  const std::optional<bool> targeted = group.IsTargeted(message.senderQQ);
  if (targeted == true) {
    group.host.RecallGroupMessage(group.robot, group.number, message.messageRandom,
                                  message.messageReq);
  }
  return targeted;
}

}  // namespace

void DispatchGroupMessage(const Context& context, const GroupMessageEvent& message) {
  Group group(context, message.robotQQ, message.groupNumber);
  const QQ sender = message.senderQQ;
  const std::string_view content = message.content;

  ForwardGroupMessage(group, sender, content);
  if (!IsLastPiece(message)) return;
  if (group.IsSwitchedOn()) {
    LogGroupMessage(group, sender, message.messageRandom, message.messageReq, content);
  }
  if (sender == group.robot) return;
  if (SwitchOnCommand().Run(group, sender, content)) return;
  if (!group.IsSwitchedOn()) return;

  RecordSpeechStatistics(group, sender);
  if (CheckVerificationAnswer(group, sender, content, message.groupName)) return;
  const std::optional<bool> listed = KickBlackListedSpeaker(group, sender);
  if (listed == true) return;
  const std::optional<bool> targeted = RecallTargetedSpeaker(group, message);
  if (targeted == true) return;
  // Whom the two might have stopped gets no reward, answer or command while their files cannot be
  // read. The checks still run; all but the one that shows his flash photo, which holds back too,
  // can only be milder than his kick.
  group.senderMayBeStopped = !listed || !targeted;
  // Each step so far that held back has told the log. What the others found is no concern of the
  // steps that follow, which ask again for what they hold back for.
  group.settings.ForgetUntoldPaths();
  if (HandleSignIn(group, sender, content)) return;
  for (const auto handle : kHandlers) {
    if (handle(group, message)) return;
  }
}

}  // namespace suiming
