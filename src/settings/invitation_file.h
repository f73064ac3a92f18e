#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "settings/ini_file.h"
#include "settings/notice_setting.h"
#include "toolkit/date_time.h"

// Who invited whom into a group, and what is said about it.
namespace suiming::invitation {

inline constexpr DataFile kFile{Scope::kGroup, "邀请系统"};
inline constexpr Section kOptions{kFile, "群内提示"};

inline constexpr NoticeSetting kInvited{
    .enabled = {kOptions, "邀请进群提示开关"},
    .text = {kOptions, "邀请进群提示语句"},
    .defaultText =
        "[at邀请人]你成功邀请了[at被邀请人]进入了群\r\n"
        "总邀请数：[总邀请数]人\r\n"
        "有效邀请：[有效邀请数]人\r\n"
        "退群人数：[退群人数]\r\n"
        "      ……★穗鸣群管★……",
};

// The three queries fall back on their default texts. Mind the stored keys: the command 我的邀请
// has those that are named after 查询邀请.
inline constexpr NoticeSetting kOwnQuery{
    .enabled = {kOptions, "查询邀请提示开关"},
    .text = {kOptions, "查询邀请提示语句"},
    .defaultText =
        "[at查询人]\r\n"
        "总邀请数：[总邀请数]人\r\n"
        "有效邀请：[有效邀请数]人\r\n"
        "退群人数：[退群人数]人\r\n"
        "      ……★穗鸣群管★……",
};

inline constexpr NoticeSetting kMemberQuery{
    .enabled = {kOptions, "查询他人提示开关"},
    .text = {kOptions, "查询他人提示语句"},
    .defaultText =
        "[at查询人]\r\n"
        "[at被查询人][被查询人昵称][被查询人QQ]邀请数据如下↓\r\n"
        "总邀请数：[总邀请数]人\r\n"
        "有效邀请：[有效邀请数]人\r\n"
        "退群人数：[退群人数]人\r\n"
        "      ……★穗鸣群管★……",
};

inline constexpr NoticeSetting kInviterQuery{
    .enabled = {kOptions, "查邀请人提示开关"},
    .text = {kOptions, "查邀请人提示语句"},
    .defaultText =
        "邀请他的人是：[QQ]（[昵称]）\r\n"
        "      ……★穗鸣群管★……",
};

// The latest inviter of each invitee, keyed by the invitee's QQ and never removed.
inline constexpr Section kInviters{kFile, "邀请人目录"};

// All that follows is keyed by the inviter's QQ. Read these two with ReadCounts.
inline constexpr Section kTotals{kFile, "邀请总数"};
inline constexpr Section kDepartures{kFile, "退群人数"};

// The day's invitees, the newest first, each followed by "|". One who leaves keeps only the "|".
inline std::string DayListSection(LocalTime day) { return DayText(day); }

// How many of them have not left on the same day.
inline std::string DayCountSection(LocalTime day) { return DayText(day) + "邀请人数"; }

struct Counts {
  int64_t total = 0;
  int64_t left = 0;
  bool olderForm = false;  // The total is stored as a list like a day's, which gives both counts.

  int64_t Effective() const { return total - left; }
};

Counts ReadCounts(const IniFile& ini, std::string_view inviter);

}  // namespace suiming::invitation
