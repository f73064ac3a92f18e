#pragma once

#include <string>

#include "settings/notice_setting.h"
#include "toolkit/date_time.h"
#include "toolkit/text.h"

// A group's daily sign-in: its rewards, and who has signed in when.
namespace suiming::sign_in {

inline constexpr DataFile kFile{Scope::kGroup, "签到系统"};
inline constexpr Section kOptions{kFile, "配置"};

inline constexpr Setting kEnabled{kOptions, "允许签到"};
inline constexpr Setting kWords{kOptions, "签到指令"};  // Joined by "|".
inline constexpr std::string_view kDefaultWords = "签到|打卡";
inline constexpr Setting kGiveLikes{kOptions, "签到点赞"};
inline constexpr Setting kGiveRedPacket{kOptions, "签到红包"};
inline constexpr Setting kRedPacketAmount{kOptions, "红包金额"};  // In 分.

// The most red packets ever and in a day. An empty limit is none.
inline constexpr Setting kTotalLimit{kOptions, "红包上限"};
inline constexpr Setting kDailyLimit{kOptions, "每日上限"};

inline constexpr NoticeSetting kSuccess{
    .enabled = {kOptions, "签到成功提示"},
    .text = {kOptions, "成功提示"},
    .defaultText =
        "[头像]\r\n"
        "[at签到QQ]\r\n"
        "今日签到：签到成功\r\n"
        "本月签到：[本月签到]次\r\n"
        "签到奖励：10名片赞+礼物\r\n"
        "      ……★穗鸣群管★……",
};

inline constexpr NoticeSetting kFailure{
    .enabled = {kOptions, "签到失败提示"},
    .text = {kOptions, "失败提示"},
    .defaultText = "[at签到QQ] 签到失败，您今天已经签到过了请误重复签到",
};

// Keyed by QQ: the mark of each member who signed in that day.
inline std::string DaySection(LocalTime day) { return DayText(day); }
inline constexpr std::string_view kSignedIn = "已签到";

// Keyed by QQ: on how many days of that month.
inline std::string MonthSection(LocalTime day) {
  const DateTime date(day);
  return Concat(date.year, '-', date.month);
}

// Keyed by QQ: the DayText of the last time.
inline constexpr Section kLastSignIns{kFile, "上次签到"};

// How many red packets were sent, keyed by DayText, and how many in all.
inline constexpr Section kRedPacketCounts{kFile, "红包个数"};
inline constexpr Setting kRedPacketTotal{kRedPacketCounts, "历史个数"};

}  // namespace suiming::sign_in
