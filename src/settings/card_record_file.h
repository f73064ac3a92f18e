#pragma once

#include "settings/setting.h"

// The cards that a group's members must keep, and what the card watch does about a changed one.
namespace suiming::card_record {

inline constexpr DataFile kFile{Scope::kGroup, "名片管理"};

// Keyed by QQ. A member who is not recorded must keep the empty card.
inline constexpr Section kCards{kFile, "名片记录"};

inline constexpr Section kOptions{kFile, "配置"};
inline constexpr Setting kIntervalMinutes{kOptions, "检测分钟"};
inline constexpr Setting kAction{kOptions, "执行"};
inline constexpr Setting kMuteMinutes{kOptions, "禁言分钟"};
inline constexpr Setting kAnnounce{kOptions, "群内提示开关"};
inline constexpr Setting kAnnouncement{kOptions, "群内提示"};

// The actions, compared whole. Any other text does nothing.
inline constexpr std::string_view kRestore = "纠正";
inline constexpr std::string_view kKick = "踢出";
inline constexpr std::string_view kRestoreAndMute = "纠正并禁言";

}  // namespace suiming::card_record
