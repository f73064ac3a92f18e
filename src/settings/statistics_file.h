#pragma once

#include <string>

#include "settings/setting.h"
#include "toolkit/date_time.h"

// A group's figures, in two sections for each day. Past days are never removed.
namespace suiming::statistics {

inline constexpr DataFile kFile{Scope::kGroup, "数据统计", ".ini", Flush::kNo};

// How many messages each member sent that day, keyed by QQ.
inline std::string SpeakerSection(LocalTime day) { return DayText(day); }

// The day's totals, under the keys below.
inline std::string TotalsSection(std::string_view dayText) { return std::string(dayText) + "数据"; }
inline std::string TotalsSection(LocalTime day) { return TotalsSection(DayText(day)); }

inline constexpr std::string_view kSpeakersKey = "今日发言QQ";  // Each QQ is followed by "|".
inline constexpr std::string_view kMessagesKey = "总发言条数";
inline constexpr std::string_view kJoinsKey = "入群人数";
inline constexpr std::string_view kKicksKey = "被踢人数";
inline constexpr std::string_view kLeavesKey = "退群人数";

}  // namespace suiming::statistics
