/*
 * Sorts private messages by type and hands them to the question answering, the owner's commands or
 * the treatment chosen in the owner's settings. A friend's message is tried against the questions
 * first, then taken as a command if the owner sent it, and otherwise treated as chosen. A
 * temporary message from a group is treated as chosen first and tried against the questions
 * second, and only where the group is switched on.
 */
#include "events/private_messages.h"

#include "chat/group.h"
#include "events/owner_channel.h"
#include "events/owner_commands.h"
#include "services/questions.h"
#include "settings/owner_config_file.h"

namespace suiming {
namespace {

void RelayToOwner(const HostApi& host, Settings& settings, const PrivateMessageEvent& message) {
  const std::string nickname = host.ForceGetNickname(message.robotQQ, message.senderQQ);
  // The record is what a later answer by id works from, so it keeps the sender and, for a
  // temporary message, the group to reply through.
  RelayedMessageRecord record{.sender = message.senderQQ};
  std::string source = Concat(nickname, "(", message.senderQQ, ")");
  if (message.messageType == PrivateMessageType::kTemporary) {
    record.group = message.sourceGroup;
    source = Concat(message.sourceName, "(群:", message.sourceGroup, "成员:", nickname, ")");
  }
  OwnerChannel(host, settings)
      .Relay(record, Concat("来源好友：", source, "\r\n信息内容：", message.content));
}

void TreatAsOwnerChose(const HostApi& host, Settings& settings,
                       const PrivateMessageEvent& message) {
  // With any other value nothing is sent or relayed.
  const std::string choice = settings.Get(owner_config::kOnPrivateMessage);
  if (choice == owner_config::kReplyDirectly) {
    host.SendFriendMessage(message.robotQQ, message.senderQQ,
                           RestoreLineBreaks(settings.Get(owner_config::kDirectReply)));
  } else if (choice == owner_config::kNotifyOwner) {
    RelayToOwner(host, settings, message);
  }
}

void HandleGroupTempMessage(const Context& context, const PrivateMessageEvent& message) {
  Group group(context, message.robotQQ, message.sourceGroup);
  // A friend's message belongs to no group, so this switch holds back temporary messages only.
  if (!group.IsSwitchedOn()) return;
  TreatAsOwnerChose(group.host, group.settings, message);
  AnswerGroupTempQuestion(group, message.senderQQ, message.content);
}

void HandleFriendMessage(const Context& context, const PrivateMessageEvent& message) {
  // Runs for the owner too, and its outcome does not stop what follows: a friend can get both an
  // answer and the direct reply.
  AnswerFriendQuestion(context, message.robotQQ, message.senderQQ, message.content);
  Settings settings(context.store, message.robotQQ);
  if (message.senderQQ == OwnerChannel(context.host, settings).Owner()) {
    HandleOwnerCommand(context, message.robotQQ, message.senderQQ, message.content);
  } else {
    TreatAsOwnerChose(context.host, settings, message);
  }
}

}  // namespace

void HandlePrivateMessage(const Context& context, const PrivateMessageEvent& message) {
  // A message may arrive in several pieces, and acting on the last one alone handles it once. The
  // robot's own messages are dropped so that it does not answer itself.
  if (!IsLastPiece(message) || message.senderQQ == message.robotQQ) return;
  if (message.messageType == PrivateMessageType::kFriend) {
    HandleFriendMessage(context, message);
  } else if (message.messageType == PrivateMessageType::kTemporary && message.messageSubType == 0) {
    HandleGroupTempMessage(context, message);
  }
}

}  // namespace suiming
