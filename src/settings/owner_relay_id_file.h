#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/ids.h"
#include "settings/ini_file.h"
#include "settings/owner_config_file.h"

// The ids by which the owner answers relayed messages and pending requests. They are two series
// that each start again after the last id; a record stays until its id is given again.
namespace suiming::owner_relay {

inline constexpr DataFile kFile{Scope::kRobot, owner_config::kFile.folder, "id记录.ini"};
inline constexpr int64_t kLastId = 100;

inline constexpr Setting kMessageCounter{{kFile, "id数"}, "id数"};
inline constexpr Setting kRequestCounter{{kFile, "被加好友id数"}, "id数"};

// Advances one of the two counters and returns the new id.
int64_t NextRelayId(IniFile& ini, const Setting& counter);

// These three are keyed by id. A request's kind tells which record it is.
inline constexpr Section kMessages{kFile, "好友信息"};
inline constexpr Section kRequests{kFile, "被加好友"};
inline constexpr Section kRequestKinds{kFile, "id数属于"};

inline constexpr std::string_view kFriendRequestKind = "被加好友";
inline constexpr std::string_view kInvitationKind = "被邀进群";

}  // namespace suiming::owner_relay

namespace suiming {

// "456" for a friend, "群:123成员:456" for a member who wrote from a group.
struct RelayedMessageRecord {
  QQ sender = 0;
  std::optional<GroupNumber> group;

  // Nothing for the empty text.
  static std::optional<RelayedMessageRecord> Parse(std::string_view text);
  std::string Text() const;
};

// Its numbers joined by "+".
struct PendingFriendRequest {
  QQ requester = 0;
  int64_t eventSeq = 0;

  // Nothing for the empty text.
  static std::optional<PendingFriendRequest> Parse(std::string_view text);
  std::string Text() const;
};

// An invitation of the robot into a group: its numbers joined by "+".
struct PendingInvitation {
  GroupNumber group = 0;
  QQ target = 0;
  int64_t eventSeq = 0;

  // Nothing unless there are exactly three.
  static std::optional<PendingInvitation> Parse(std::string_view text);
  std::string Text() const;
};

}  // namespace suiming
