#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "host/ids.h"

// What the host fills in answer to a call, as the plugin's own copies. Times are Unix seconds.
namespace suiming {

struct GroupListEntry {
  GroupNumber groupNumber = 0;
  std::string groupName;
  QQ ownerQQ = 0;
  int64_t memberCount = 0;
  bool allMuted = false;
  int64_t muteTime = 0;  // When the robot's own mute ends; 0 when it is not muted.
};

struct GroupMemberEntry {
  QQ qq = 0;
  std::string nickname;
  std::string card;
  int64_t joinTime = 0;
  int64_t lastMessageTime = 0;
};

struct GroupMemberSummaryRecord {
  int32_t memberCount = 0;
};

struct FriendInfoRecord {
  std::string signature;
  int32_t sex = 0;  // 0, 1 or 255.
  int32_t level = 0;
  int32_t age = 0;
  std::string country;
  std::string province;
  std::string city;
};

// Filled by a payment and handed back with SubmitPaymentCode. Only the host knows what it means.
struct PaymentVerifyRecord {
  std::array<std::string, 9> texts;
  int32_t value = 0;
};

// A record whose layout only the host knows. Whoever asks for one sizes it, zero-filled.
struct RawRecord {
  std::string bytes;
};

}  // namespace suiming
