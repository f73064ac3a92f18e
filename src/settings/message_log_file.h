#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/ids.h"
#include "settings/setting.h"

// A group's latest messages, kept so that they can be recalled. Each is stored twice: in the
// group's list and in its sender's. A list is a section whose keys are running numbers.
namespace suiming::message_log {

inline constexpr DataFile kFile{Scope::kGroup, "信息记录", ".ini", Flush::kNo};

inline constexpr std::string_view kGroupList = "群内信息";
inline std::string SenderList(QQ sender) { return std::to_string(sender); }

// How many running numbers a list keeps.
inline constexpr int64_t kGroupListLimit = 500;
inline constexpr int64_t kSenderListLimit = 100;

// Keyed by a list's name: the last number given, and the last that the limit removed.
inline constexpr Section kLastGiven{kFile, "记录数"};
inline constexpr Section kLastRemoved{kFile, "删除数"};

}  // namespace suiming::message_log

namespace suiming {

struct MessageLogEntry {
  QQ robot = 0;
  GroupNumber group = 0;
  int64_t messageRandom = 0;
  int32_t messageReq = 0;
  QQ sender = 0;
  std::string_view content;  // Each CR and each LF is a "[换行]". It may hold "[+]".
  int64_t twin = 0;          // The same message's number in the other list.

  // Nothing for fewer than seven fields. The content points into `text`.
  static std::optional<MessageLogEntry> Parse(std::string_view text);
  std::string Text() const;
};

}  // namespace suiming
