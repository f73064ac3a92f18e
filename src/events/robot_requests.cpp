/*
 * Answers friend requests and group invitations addressed to the robot according to the owner's
 * settings. Approval and rejection go to the host at once. A request left to the owner is stored
 * with the event's sequence number, which HandleOwnerCommand's actions later need to answer it. A
 * friend request can also be reported to the owner in addition to being answered, while an
 * invitation takes exactly one path.
 */
#include "events/robot_requests.h"

#include "chat/tasks.h"
#include "events/owner_channel.h"
#include "settings/owner_config_file.h"

namespace suiming {
namespace {

constexpr std::chrono::seconds kPauseBeforeWelcome{2};

// Ends with a line break, so that the request itself starts a line of its own below the number and
// the nickname.
std::string Introduction(QQ qq, std::string_view nickname) {
  return Concat("QQ：", qq, "\r\n昵称：", nickname, kLineBreak);
}

void WelcomeFriend(const Context& context, Settings& settings, QQ newFriend) {
  // False means that the tasks are closing, and the welcome is then dropped.
  if (!context.clock.DelayWithEvents(kPauseBeforeWelcome, context.tasks.Closing())) return;
  // The settings were read before the pause; refreshing them lets a welcome that was switched off
  // or reworded meanwhile take effect.
  settings.Refresh();
  if (!settings.IsOn(owner_config::kWelcomeFriend)) return;
  context.host.SendFriendMessage(settings.Robot(), newFriend,
                                 RestoreLineBreaks(settings.Get(owner_config::kFriendWelcomeText)));
}

}  // namespace

void HandleFriendRequest(const Context& context, QQ robot, QQ requester, std::string_view nickname,
                         int64_t eventSeq) {
  const HostApi& host = context.host;
  Settings settings(context.store, robot);
  const std::string choice = settings.Get(owner_config::kOnFriendRequest);
  if (choice == owner_config::kApprove) {
    host.HandleFriendVerification(robot, requester, eventSeq, FriendRequestAction::kApprove);
    WelcomeFriend(context, settings, requester);
  } else if (choice == owner_config::kReject) {
    host.HandleFriendVerification(robot, requester, eventSeq, FriendRequestAction::kReject);
  }

  // The report switch works beside the choice, so the owner can hear of a request that was already
  // approved or rejected. After an approval this point is reached only once the welcome's pause is
  // over, and the switch is then read from the refreshed settings.
  if (choice == owner_config::kNotifyOwner || settings.IsOn(owner_config::kReportFriendRequest)) {
    OwnerChannel(host, settings)
        .Ask(PendingFriendRequest{requester, eventSeq},
             Introduction(requester, nickname) + "请求添加我为好友 ");
  }
}

void HandleRobotInvited(Group& group, QQ target, int64_t eventSeq, QQ inviter,
                        std::string_view inviterNickname) {
  // Only a rejection passes a reason; for the other actions it stays empty.
  const auto answer = [&](GroupRequestAction action, std::string_view reason = {}) {
    group.host.HandleGroupVerification(group.robot, group.number, target, eventSeq, action,
                                       FrameworkEventType::kRobotInvited, reason);
  };
  const std::string choice = group.settings.Get(owner_config::kOnInvitation);
  if (choice == owner_config::kApprove) {
    answer(GroupRequestAction::kApprove);
  } else if (choice == owner_config::kReject) {
    answer(GroupRequestAction::kReject,
           group.settings.Get(owner_config::kInvitationRejectionReason));
  } else if (choice == owner_config::kIgnore) {
    // Ignoring is itself an answer that the host receives. An unrecognized choice, in contrast,
    // sends nothing at all.
    answer(GroupRequestAction::kIgnore);
  } else if (choice == owner_config::kNotifyOwner) {
    // No verdict goes to the host here; the invitation stays open until the owner decides by id.
    OwnerChannel(group.host, group.settings)
        .Ask(PendingInvitation{group.number, target, eventSeq},
             Concat(Introduction(inviter, inviterNickname), "请求邀请我加入群：", group.number));
  }
}

}  // namespace suiming
