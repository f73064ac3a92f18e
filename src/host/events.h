#pragma once

#include <cstdint>
#include <string>

#include "host/ids.h"

// What the host hands to the callbacks, as the plugin's own copies.
namespace suiming {

struct GroupMessageEvent {
  QQ senderQQ = 0;
  QQ robotQQ = 0;
  int32_t messageReq = 0;  // With messageRandom, names the message for a recall.
  GroupNumber groupNumber = 0;
  std::string groupName;
  std::string senderCard;
  int64_t messageRandom = 0;
  int32_t pieceIndex = 0;  // Counted from 0.
  int32_t pieceCount = 0;
  int64_t pieceSetId = 0;  // Above 0 when a long message arrives in pieces.
  std::string content;
};

// The host sends other values too.
enum class PrivateMessageType : int32_t { kTemporary = 141, kFriend = 166 };

struct PrivateMessageEvent {
  QQ senderQQ = 0;
  QQ robotQQ = 0;
  GroupNumber sourceGroup = 0;  // The group through which a temporary session came.
  int32_t pieceIndex = 0;
  int32_t pieceCount = 0;
  int64_t pieceSetId = 0;
  std::string content;
  PrivateMessageType messageType{};
  int32_t messageSubType = 0;
  std::string sourceName;  // The sender's name as the host shows it.
};

// Whether a group or private message is whole, or the last piece of a long one.
bool IsLastPiece(const auto& message) {
  return message.pieceSetId <= 0 || int64_t{message.pieceIndex} + 1 == message.pieceCount;
}

// The host sends other values too.
enum class FrameworkEventType : int32_t {
  kRobotInvited = 1,
  kMemberJoined = 2,
  kJoinRequest = 3,
  kMemberLeft = 5,
  kMemberKicked = 6,
  kMemberMuted = 7,
  kMessageRecalled = 8,
  kAdminRemoved = 9,
  kAdminAdded = 10,
  kMemberInvited = 25,
  kRobotRemoved = 30,
  kFriendRequest = 105,
};

struct FrameworkEvent {
  QQ robotQQ = 0;
  GroupNumber groupNumber = 0;
  QQ operatorQQ = 0;     // Who acted.
  QQ targetQQ = 0;       // Whom it concerns.
  int64_t eventSeq = 0;  // Handed back when a request is answered.
  std::string groupName;
  std::string operatorNickname;
  std::string targetNickname;
  std::string content;  // The text of a join request, or the recalled message.
  FrameworkEventType eventType{};
};

}  // namespace suiming
