#pragma once

#include <array>

#include "settings/notice_setting.h"
#include "settings/setting.h"

// What a group's messages are checked for, what is done about it, and each member's counters.
namespace suiming::violation {

inline constexpr DataFile kFile{Scope::kGroup, "违规检测"};
inline constexpr Section kOptions{kFile, "群内提示"};
inline constexpr Section kRecallOptions{kFile, "特殊撤回"};
inline constexpr Section kReceivers{kFile, "通知QQ"};

// An action is not parsed: each of these words that it holds is carried out.
inline constexpr std::string_view kKick = "踢出";
inline constexpr std::string_view kRecall = "撤回";
inline constexpr std::string_view kMute = "禁言";
inline constexpr std::string_view kWarn = "警告";
inline constexpr auto kActionChoices =
    std::to_array<std::string_view>({"踢出", "禁言", "撤回", "撤回并禁言", "撤回并踢出",
                                     "警告并禁言", "警告并撤回", "警告并撤回并禁言"});

struct Check {
  Setting enabled;
  Setting limit;  // A number, but for the card check.
  Setting reply;
  Setting action;
  Setting muteMinutes;
  std::string_view defaultReply;  // What the window offers for an empty reply.
};

inline constexpr Check kTextCheck{
    .enabled = {kOptions, "文字检测开关"},
    .limit = {kOptions, "文字检测限制数"},
    .reply = {kOptions, "文字检测提示语句"},
    .action = {kOptions, "文字检测执行"},
    .muteMinutes = {kOptions, "文字检测禁言分钟数"},
    .defaultReply = "[at发言QQ]\r\n[头像]\r\n你的发言字数超过[字数]字已被[操作]",
};

inline constexpr Check kLineCheck{
    .enabled = {kOptions, "行数检测开关"},
    .limit = {kOptions, "行数检测限制数"},
    .reply = {kOptions, "行数检测提示语句"},
    .action = {kOptions, "行数检测执行"},
    .muteMinutes = {kOptions, "行数检测禁言分钟数"},
    .defaultReply = "[at发言QQ] \r\n[头像]\r\n你的发言行数超过[行数]行已被[操作]",
};

inline constexpr Check kPictureCheck{
    .enabled = {kOptions, "图片检测开关"},
    .limit = {kOptions, "图片检测限制张数"},
    .reply = {kOptions, "图片检测提示语句"},
    .action = {kOptions, "图片检测执行"},
    .muteMinutes = {kOptions, "图片检测禁言分钟数"},
    .defaultReply = "[at发言QQ] \r\n[头像]\r\n当前图片张数超过[张数]张已被[操作]",
};

inline constexpr Check kRepeatCheck{
    .enabled = {kOptions, "重复检测"},
    .limit = {kOptions, "重复条数"},
    .reply = {kOptions, "重复提示"},
    .action = {kOptions, "重复执行"},
    .muteMinutes = {kOptions, "重复禁言"},
    .defaultReply = "[at发言QQ] \r\n[头像]\r\n当前重复发言超过[重复数]次已被[操作]",
};

inline constexpr Check kFloodCheck{
    .enabled = {kOptions, "限制发言"},
    .limit = {kOptions, "限制条数"},
    .reply = {kOptions, "限制提示"},
    .action = {kOptions, "限制执行"},
    .muteMinutes = {kOptions, "限制禁言"},
    .defaultReply = "[at发言QQ]\r\n[头像]\r\n[秒数]内发言[发言条数]条信息已被[操作]\r\n",
};
inline constexpr Setting kFloodSeconds{kOptions, "限制时间"};

inline constexpr Setting kForbiddenCardWords{kOptions, "违规名片"};  // Joined by "|".
// A template; while it is empty, the card is left alone.
inline constexpr Setting kReplacementCard{kOptions, "更改名片"};
inline constexpr Check kCardCheck{
    .enabled = {kOptions, "名片检测开关"},
    .limit = kForbiddenCardWords,
    .reply = {kOptions, "名片检测提示语句"},
    .action = {kOptions, "名片检测执行"},
    .muteMinutes = {kOptions, "名片检测禁言分钟数"},
    .defaultReply = "",
};

inline constexpr Setting kWarningMode{kOptions, "警告模式"};   // A switch that governs nothing.
inline constexpr Setting kWarningLimit{kOptions, "警告次数"};  // While empty, no warning is stored.
inline constexpr Setting kWarningKickReply{kOptions, "警告提示"};
inline constexpr std::string_view kDefaultWarningKickReply =
    "[at发言QQ]\r\n[头像]\r\n警告次数已达到[次数]已被踢出";

// A switch for each kind of content that is recalled. Stored files keep the first four in the
// other section.
inline constexpr Setting kRecallMention{kOptions, "at信息撤回"};
inline constexpr Setting kRecallReply{kOptions, "回复信息撤回"};
inline constexpr Setting kRecallLimiShow{kOptions, "厘米秀信息撤回"};
inline constexpr Setting kRecallQrCode{kOptions, "二维码撤回"};
inline constexpr Setting kRecallMiniProgram{kRecallOptions, "小程序信息撤回"};
inline constexpr Setting kRecallFile{kRecallOptions, "上传文件撤回"};
inline constexpr Setting kRecallVideo{kRecallOptions, "视频信息撤回"};
inline constexpr Setting kRecallXml{kRecallOptions, "XML信息撤回"};
inline constexpr Setting kRecallVoice{kRecallOptions, "语音信息撤回"};
inline constexpr Setting kRecallGraffiti{kRecallOptions, "涂鸦信息撤回"};
inline constexpr Setting kRecallCheckIn{kRecallOptions, "成员打卡撤回"};
inline constexpr Setting kRecallRedPacket{kRecallOptions, "红包信息撤回"};
inline constexpr Setting kRecallNumber{kRecallOptions, "包含号码撤回"};
inline constexpr Setting kRecallLink{kRecallOptions, "包含网址撤回"};
inline constexpr Setting kRecallPicture{kRecallOptions, "包含图片撤回"};

inline constexpr NoticeSetting kFlashRestore{
    .enabled = {kOptions, "闪照还原开关"},
    .text = {kOptions, "闪照还原提示语句"},
    .defaultText =
        "◆…闪照还原…◆◆\r\n"
        "[头像]\r\n"
        "群号：[群号]\r\n"
        "群名：[群名]\r\n"
        "发送QQ：[发送QQ]\r\n"
        "呼叫发送QQ：[at发送QQ]\r\n"
        "发送昵称：[昵称]\r\n"
        "闪照内容：[图片]",
};
inline constexpr Setting kFlashRestoreSparesAdmins{kOptions, "闪照还原跳过管理层"};

inline constexpr NoticeSetting kAntiRecall{
    .enabled = {kOptions, "防撤回检测开关"},
    .text = {kOptions, "防撤回检测提示语句"},
    .defaultText =
        "◆…撤回消息提醒…◆◆\r\n"
        "[头像]\r\n"
        "撤回QQ：[撤回QQ]\r\n"
        "呼叫撤回QQ：[at撤回QQ]\r\n"
        "撤回昵称：[撤回昵称]\r\n"
        "撤回内容：[撤回信息]",
};
inline constexpr Setting kAntiRecallSparesAdmins{kOptions, "防撤回跳过管理层"};

// A private message about what was found. Its switch and its receiver's QQ share one key name.
struct Report {
  explicit constexpr Report(std::string_view key)
      : enabled{kOptions, key}, receiver{kReceivers, key} {}

  Setting enabled;
  Setting receiver;
};

inline constexpr Report kViolationReport{"违规信息通知QQ"};
inline constexpr Report kSpecialRecallReport{"特殊撤回通知QQ"};
inline constexpr Report kFlashRestoreReport{"闪照信息通知QQ"};
inline constexpr Report kAntiRecallReport{"撤回信息通知QQ"};

// The members' counters, keyed by QQ.
inline constexpr Section kWarningCounts{kFile, "警告次数"};
inline constexpr Section kLastTexts{kFile, "重复信息"};  // Each CR and each LF is a "[换行]".
inline constexpr Section kRepeatCounts{kFile, "重复次数"};
inline constexpr Section kFloodStarts{kFile, "限制时间"};  // As DateTimeText writes them.
inline constexpr Section kFloodCounts{kFile, "次数"};

}  // namespace suiming::violation
