#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/entry_list.h"

// What is sent or switched at set times: one list for all robots.
namespace suiming::timed {

inline constexpr DataFile kFile{Scope::kGlobal, "定时系统", "定时.ini"};
inline constexpr EntryList kEntries{{kFile, "定时"}, "定时信息"};

// The units of a time: "5日8时30分" is monthly, "8时30分" daily and "30分" hourly. No zero pads.
inline constexpr std::string_view kDayUnit = "日";
inline constexpr std::string_view kHourUnit = "时";
inline constexpr std::string_view kMinuteUnit = "分";

// The kinds. An entry of any other does nothing.
inline constexpr std::string_view kGroupMessage = "群信息";
inline constexpr std::string_view kFriendMessage = "好友信息";
inline constexpr std::string_view kMuteAll = "全体禁言";
inline constexpr std::string_view kUnmuteAll = "全体解禁";

constexpr bool IsMuteKind(std::string_view kind) { return kind == kMuteAll || kind == kUnmuteAll; }

}  // namespace suiming::timed

namespace suiming {

// The fields point into the text that was parsed.
struct TimedMessageEntry {
  std::string_view time;
  std::string_view kind;
  std::string_view targets;  // Groups or friends, joined by "|".
  std::string_view content;  // A template. The two mute kinds repeat the kind here.
  std::string_view robot;

  // Nothing for fewer than five fields.
  static std::optional<TimedMessageEntry> Parse(std::string_view text);
  std::string Text() const;
};

}  // namespace suiming
