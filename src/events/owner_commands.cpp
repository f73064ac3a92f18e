/*
 * Carries out one command from the owner's private message and sends the owner a short result
 * text. The parsed command goes through CarryOut to a single action. Quitting, joining and the two
 * friend actions need just the number and call the host directly. Answering, approving and
 * rejecting first look up what was stored under the id that the owner gave, and take the recipient
 * or the request from there. One Settings object for the robot serves all these lookups and lives
 * as long as the command.
 */
#include "events/owner_commands.h"

#include "chat/command.h"
#include "events/owner_command_parser.h"
#include "host/api_permissions.h"
#include "host/host_api.h"
#include "settings/owner_relay_id_file.h"
#include "settings/settings.h"

namespace suiming {
namespace {

constexpr std::string_view kNotPermitted = "无权限";

// Each action returns the reply to the owner.
class OwnerActions {
 public:
  OwnerActions(const Context& context, QQ robot)
      : host_(context.host), robot_(robot), settings_(context.store, robot) {}

  // The replies are views of string literals, so they stay valid after the temporary OwnerActions
  // is gone.
  std::string_view CarryOut(const OwnerCommand& command) {
    using enum OwnerCommand::Kind;
    switch (command.kind) {
      case kQuitGroup: return QuitGroup(command.number);
      case kJoinGroup: return JoinGroup(command.number);
      case kAddFriend: return AddFriend(command.number);
      case kDeleteFriend: return DeleteFriend(command.number);
      case kAnswer: return Answer(std::to_string(command.number), command.answer);
      case kApprove:
      case kReject: break;
    }
    // Approving and rejecting differ only in this flag, which is true for kApprove and false for
    // kReject.
    return Decide(std::to_string(command.number), command.kind == kApprove);
  }

 private:
  std::string_view QuitGroup(GroupNumber group) const {
    if (!host_.HasApiPermission(kQuitGroupApi)) return kNotPermitted;
    // The number is 0 when the owner gave none, and the short circuit then keeps the host from
    // being called.
    return group > 0 && host_.QuitGroup(robot_, group) ? "退群成功" : "退群失败";
  }

  std::string_view JoinGroup(GroupNumber group) const {
    // Joining has no permission check here. A positive number is enough for the success text,
    // which tells that the request was handed over, not that the group has let the robot in.
    if (group <= 0) return "加群失败";
    host_.RequestJoinGroup(robot_, group);
    return "加群成功";
  }

  std::string_view AddFriend(QQ qq) const {
    if (qq <= 0) return "添加好友失败";
    host_.AddFriend(robot_, qq);
    return "添加好友成功";
  }

  std::string_view DeleteFriend(QQ qq) const {
    if (!host_.HasApiPermission(kDeleteFriendApi)) return kNotPermitted;
    if (qq <= 0) return "删除好友失败";
    host_.DeleteFriend(robot_, qq);
    return "删除好友成功";
  }

  std::string_view Answer(std::string_view id, std::string_view answer) {
    // No value means that the file could not be read, which gets a different reply from an id
    // without a usable record.
    const std::optional<std::string> stored = settings_.TryGet({owner_relay::kMessages, id});
    if (!stored) return ReadFailed("回复失败");
    const auto message = RelayedMessageRecord::Parse(*stored);
    if (!message) return "该ID未记录信息";
    // RelayToOwner fills in the group only for a temporary message, so the answer goes back the
    // way the message came: through that group, or straight to the friend.
    if (message->group) {
      host_.SendGroupTempMessage(robot_, *message->group, message->sender, answer);
    } else {
      host_.SendFriendMessage(robot_, message->sender, answer);
    }
    return "回复成功";
  }

  std::string_view Decide(std::string_view id, bool approve) {
    // Asked first because Get returns a plain string: without this check an unreadable file would
    // be reported as an id without data.
    if (!settings_.IsReadable(owner_relay::kFile)) return ReadFailed("处理失败");
    const std::string record = settings_.Get(owner_relay::kRequests, id);
    // The kind and the record are stored under the same id. Whatever is not marked as an
    // invitation, a missing kind included, is parsed as a friend request.
    const bool decided =
        settings_.Get(owner_relay::kRequestKinds, id) == owner_relay::kInvitationKind
            ? DecideInvitation(record, approve)
            : DecideFriendRequest(record, approve);
    return decided ? "处理成功" : "数据为空";
  }

  // In place of an answer that the records, which cannot be read, would have given.
  std::string_view ReadFailed(std::string_view failure) {
    LogFailedRead(host_, settings_);
    return failure;
  }

  // False when the record does not parse; the host is then not called and Decide reports that
  // there is no data.
  bool DecideInvitation(std::string_view record, bool approve) const {
    const auto request = PendingInvitation::Parse(record);
    if (!request) return false;
    host_.HandleGroupVerification(
        robot_, request->group, request->target, request->eventSeq,
        approve ? GroupRequestAction::kApprove : GroupRequestAction::kReject,
        FrameworkEventType::kRobotInvited);
    return true;
  }

  bool DecideFriendRequest(std::string_view record, bool approve) const {
    const auto request = PendingFriendRequest::Parse(record);
    if (!request) return false;
    host_.HandleFriendVerification(
        robot_, request->requester, request->eventSeq,
        approve ? FriendRequestAction::kApprove : FriendRequestAction::kReject);
    return true;
  }

  // Borrowed from the context, which must therefore outlive this object.
  const HostApi& host_;
  QQ robot_;
  Settings settings_;
};

}  // namespace

void HandleOwnerCommand(const Context& context, QQ robot, QQ owner, std::string_view content) {
  const std::optional<OwnerCommand> command = ParseOwnerCommand(content);
  if (!command) return;
  context.host.SendFriendMessage(robot, owner, OwnerActions(context, robot).CarryOut(*command));
}

}  // namespace suiming
