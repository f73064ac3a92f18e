#pragma once

#include <cstddef>
#include <cstdint>

// The host's records, byte for byte. A text is zero-terminated GBK, or null for none.
namespace suiming::layout {

static_assert(sizeof(void*) == 4, "The host is a 32-bit process.");

#pragma pack(push, 4)

struct GroupMessage {
  int64_t senderQQ;
  int64_t robotQQ;
  int32_t messageReq;
  std::byte unread20[4];
  int64_t groupNumber;
  const char* groupName;
  const char* senderCard;
  std::byte unread40[4];
  int64_t messageRandom;
  int32_t pieceIndex;
  int32_t pieceCount;
  int64_t pieceSetId;
  std::byte unread68[8];
  const char* content;
  std::byte unread80[40];
};
static_assert(offsetof(GroupMessage, groupNumber) == 24);
static_assert(offsetof(GroupMessage, messageRandom) == 44);
static_assert(offsetof(GroupMessage, content) == 76);
static_assert(sizeof(GroupMessage) == 120);

struct PrivateMessage {
  int64_t senderQQ;
  int64_t robotQQ;
  std::byte unread16[16];
  int64_t sourceGroup;
  std::byte unread40[12];
  int32_t pieceIndex;
  int32_t pieceCount;
  int64_t pieceSetId;
  const char* content;
  std::byte unread72[4];
  int32_t messageType;
  std::byte unread80[4];
  int32_t messageSubType;
  std::byte unread88[16];
  const char* sourceName;
  std::byte unread108[20];
};
static_assert(offsetof(PrivateMessage, sourceGroup) == 32);
static_assert(offsetof(PrivateMessage, pieceIndex) == 52);
static_assert(offsetof(PrivateMessage, content) == 68);
static_assert(offsetof(PrivateMessage, messageType) == 76);
static_assert(offsetof(PrivateMessage, messageSubType) == 84);
static_assert(offsetof(PrivateMessage, sourceName) == 104);
static_assert(sizeof(PrivateMessage) == 128);

struct Event {
  int64_t robotQQ;
  int64_t groupNumber;
  int64_t operatorQQ;
  int64_t targetQQ;
  int64_t eventSeq;
  std::byte unread40[4];
  const char* groupName;
  const char* operatorNickname;
  const char* targetNickname;
  const char* content;
  int32_t eventType;
  std::byte unread64[4];
};
static_assert(offsetof(Event, groupName) == 44);
static_assert(offsetof(Event, eventType) == 60);
static_assert(sizeof(Event) == 68);

// An array block holds the number of dimensions, the size of each, and then the elements. The host
// uses one dimension. Binary data has the same head before its bytes.
struct ArrayHead {
  int32_t dimensions;
  int32_t count;
};

// The host's own record may go on behind the last field named here.
struct Group {
  std::byte unread0[8];
  int64_t groupNumber;
  std::byte unread16[40];
  int64_t allMuted;
  int64_t muteTime;
  std::byte unread72[64];
  int64_t memberCount;
  std::byte unread144[24];
  int64_t ownerQQ;
  std::byte unread176[32];
  const char* groupName;
  const char* text212;
};
static_assert(offsetof(Group, groupNumber) == 8);
static_assert(offsetof(Group, allMuted) == 56);
static_assert(offsetof(Group, muteTime) == 64);
static_assert(offsetof(Group, memberCount) == 136);
static_assert(offsetof(Group, ownerQQ) == 168);
static_assert(offsetof(Group, groupName) == 208);

// Taken to follow the join time. This has not been confirmed against a real host.
inline constexpr size_t kLastMessageTimeOffset = 60;

// The host's own record may go on behind the last field named here.
struct Member {
  const char* qq;
  std::byte unread4[8];
  const char* nickname;
  const char* text16;
  const char* card;
  const char* text24;
  const char* text28;
  const char* text32;
  std::byte unread36[16];
  int64_t joinTime;
  int64_t lastMessageTime;
};
static_assert(offsetof(Member, nickname) == 12);
static_assert(offsetof(Member, card) == 20);
static_assert(offsetof(Member, joinTime) == 52);
static_assert(offsetof(Member, lastMessageTime) == kLastMessageTimeOffset);

struct MemberSummary {
  std::byte unread0[4];
  int32_t memberCount;
  std::byte unread8[8];
  const void* numbers;  // An array of 8-byte values.
};
static_assert(offsetof(MemberSummary, memberCount) == 4);
static_assert(offsetof(MemberSummary, numbers) == 16);
static_assert(sizeof(MemberSummary) == 20);

struct FriendInfo {
  const char* text0;
  std::byte unread4[8];
  const char* text12;
  const char* text16;
  const char* text20;
  std::byte unread24[4];
  const char* signature;
  int32_t sex;
  int32_t level;
  int32_t age;
  const char* country;
  const char* province;
  const char* city;
  const void* details;  // An array of addresses of records of kFriendDetailSize bytes.
  std::byte unread60[4];
  const char* text64;
  std::byte unread68[8];
};
static_assert(offsetof(FriendInfo, signature) == 28);
static_assert(offsetof(FriendInfo, country) == 44);
static_assert(offsetof(FriendInfo, details) == 56);
static_assert(offsetof(FriendInfo, text64) == 64);
static_assert(sizeof(FriendInfo) == 76);

inline constexpr size_t kFriendDetailSize = 8;

struct PaymentVerify {
  const char* firstTexts[5];
  int32_t value;
  const char* lastTexts[4];
};
static_assert(offsetof(PaymentVerify, value) == 20);
static_assert(sizeof(PaymentVerify) == 40);

#pragma pack(pop)

inline const char* TextOrEmpty(const char* text) { return text ? text : ""; }

}  // namespace suiming::layout
