#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "settings/entry_list.h"

// A group's forbidden words.
namespace suiming::keyword {

inline constexpr DataFile kFile{Scope::kGroup, "关键词"};
inline constexpr EntryList kRules{{kFile, "关键词"}, "关键词"};

// An action that mutes is followed by its minutes and this unit: "撤回并禁言10分钟".
inline constexpr std::string_view kMinutesUnit = "分钟";
inline constexpr auto kActionChoices =
    std::to_array<std::string_view>({"踢出", "禁言", "撤回", "撤回并禁言", "撤回并踢出",
                                     "警告并撤回", "警告并禁言", "警告并撤回并禁言"});

// The reply modes. Any other text sends no reply either.
inline constexpr std::string_view kReplyInGroup = "群内";
inline constexpr std::string_view kReplyInPrivate = "私聊";
inline constexpr std::string_view kDoNotReply = "不回复";

// Stands for the empty reply, which is not sent.
inline constexpr std::string_view kNoReplyText = "[空]";

// Whether the owner is notified. Anything but true is false.
inline constexpr std::string_view kTrue = "真";
inline constexpr std::string_view kFalse = "假";

// The fields of a rule that is added by chat.
inline constexpr Section kDefaults{kFile, "默认配置"};
inline constexpr Setting kNewRuleAction{kDefaults, "处理方式"};
inline constexpr Setting kNewRuleReplyMode{kDefaults, "回复方式"};
inline constexpr Setting kNewRuleReply{kDefaults, "回复内容"};
inline constexpr Setting kNewRuleNotifyOwner{kDefaults, "通知主人"};

// What such a rule gets where those are empty.
inline constexpr std::string_view kFallbackAction = "撤回";
inline constexpr std::string_view kFallbackReplyMode = kDoNotReply;
inline constexpr std::string_view kFallbackReply = "1";

// The window's own. The summary joins the four fields above, the action without its minutes, and
// nothing reads it.
inline constexpr Setting kNewRuleMuteMinutes{kDefaults, "禁言时间"};
inline constexpr Setting kNewRuleSummary{kDefaults, "默认配置"};
inline constexpr std::string_view kDefaultReply =
    "[at发言QQ]\r\n[头像]\r\n触发关键词([触发关键词])已被[操作]";

}  // namespace suiming::keyword

namespace suiming {

// The fields point into the text that was parsed.
struct KeywordRule {
  std::string_view words;  // Joined by "|".
  std::string_view action;
  std::string_view replyMode;
  std::string_view reply;
  std::string_view notifyOwner;

  // Nothing for fewer than five fields.
  static std::optional<KeywordRule> Parse(std::string_view text);
  std::string Text() const;
};

}  // namespace suiming
