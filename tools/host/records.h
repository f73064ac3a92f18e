#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/host/world.h"

// The host's side of the binary records. The offsets are written out here a second time on purpose:
// the plugin's layouts are tested against these, so the two share nothing.
namespace suiming::stand_in {

enum class EventType : int32_t {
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

// The records that are handed to the callbacks borrow their texts, any of which may be null.
using Record = std::vector<std::byte>;

struct GroupMessageFields {
  int64_t senderQQ = 0;
  int64_t group = 0;
  int32_t messageReq = 0;
  int64_t messageRandom = 0;
  const char* groupName = nullptr;
  const char* senderCard = nullptr;
  const char* content = nullptr;
};

struct PrivateMessageFields {
  int64_t senderQQ = 0;
  int64_t sourceGroup = 0;  // Not 0 in a temporary session.
  const char* sourceName = nullptr;
  const char* content = nullptr;
};

struct EventFields {
  EventType type = {};
  int64_t group = 0;
  int64_t operatorQQ = 0;
  int64_t targetQQ = 0;
  int64_t eventSeq = 0;
  const char* groupName = nullptr;
  const char* operatorNickname = nullptr;
  const char* targetNickname = nullptr;
  const char* content = nullptr;
};

Record GroupMessageRecord(const GroupMessageFields& fields);
Record PrivateMessageRecord(const PrivateMessageFields& fields);
Record EventRecord(const EventFields& fields);

// What the functions below allocate is on the process heap and becomes the plugin's.
void* NewGroupEntry(int64_t number, const Group& group);
void* NewMemberEntry(int64_t qq, const Person& person, const Member& member);
void* NewArrayBlock(const std::vector<void*>& elements);
void FillMemberSummary(void* record, const Group& group);
void FillProfile(void* record, const Person& person);

}  // namespace suiming::stand_in
