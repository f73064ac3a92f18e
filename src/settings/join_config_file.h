#pragma once

#include "settings/setting.h"

// Who may join a group, and what a newcomer meets.
namespace suiming::join {

inline constexpr DataFile kFile{Scope::kGroup, "进群验证"};
inline constexpr Section kOptions{kFile, "进群验证"};

// The review of requests. Lists are joined by "|".
inline constexpr Setting kReviewRequests{kOptions, "处理验证"};
inline constexpr Setting kApprovingWords{kOptions, "理由包含"};
inline constexpr Setting kOnRequest{kOptions, "有人申请进群时"};  // Empty is like approve.
inline constexpr std::string_view kApprove = "同意";
inline constexpr std::string_view kReject = "拒绝";
inline constexpr std::string_view kIgnore = "忽略";
inline constexpr Setting kRejectionReason{kOptions, "自动拒绝理由"};

// A ground for refusing a request, which is off while its criterion is empty.
struct RefusalRule {
  Setting criterion;
  Setting reason;
};

inline constexpr RefusalRule kSignatureRule{{kOptions, "禁止签名进群"},
                                            {kOptions, "禁止签名进群理由"}};
inline constexpr RefusalRule kNicknameRule{{kOptions, "禁止昵称进群"},
                                           {kOptions, "禁止昵称进群理由"}};
// The lowest level that is admitted.
inline constexpr RefusalRule kLevelRule{{kOptions, "禁止等级低于进群"},
                                        {kOptions, "禁止等级低于进群理由"}};
// The groups whose members are refused.
inline constexpr RefusalRule kOtherGroupRule{{kOptions, "禁止存在群进群"},
                                             {kOptions, "禁止存在群进群理由"}};

// What every newcomer is given, unless it is empty.
inline constexpr Setting kNewcomerCard{kOptions, "名片格式"};
inline constexpr Setting kNewcomerMuteSeconds{kOptions, "禁言时间"};
inline constexpr Setting kNewcomerRedPacket{kOptions, "红包金额"};  // In 分.

// The verification.
inline constexpr Setting kVerify{kOptions, "进群验证开关"};
inline constexpr Setting kVerifySeconds{kOptions, "验证时间"};
inline constexpr Setting kVerifyMode{kOptions, "验证方式"};  // In any other mode nothing passes.
inline constexpr std::string_view kByCode = "验证码";
inline constexpr std::string_view kByAnyMessage = "发言验证";
inline constexpr std::string_view kByCustomText = "自定义文本验证";
inline constexpr Setting kCustomText{kOptions, "自定义验证语句"};

// Its templates, and what the window offers for an empty one.
inline constexpr Setting kChallengeText{kOptions, "验证语句"};
inline constexpr std::string_view kDefaultChallengeText =
    "欢迎[at进群QQ]\r\n"
    "[头像]\r\n"
    "请在[秒数]秒内，在本群发送你的验证码！否则会被自动踢出哒！\r\n"
    "你的验证码：[验证码]";
inline constexpr Setting kPassedText{kOptions, "验证成功语句"};
inline constexpr std::string_view kDefaultPassedText =
    "[at进群QQ]\r\n"
    "[头像]\r\n"
    "[昵称]\r\n"
    "验证成功，欢迎您的到来。";
inline constexpr Setting kFailedText{kOptions, "验证失败语句"};
inline constexpr std::string_view kDefaultFailedText =
    "[at进群QQ]\r\n"
    "[头像]\r\n"
    "在[秒数]秒内没回复验证码，已被自动踢出群。欢迎下次再来~";

// The member-count control.
inline constexpr Setting kControlCount{kOptions, "人数控制开关"};
inline constexpr Setting kMemberLimit{kOptions, "禁止群人数超过"};
inline constexpr Setting kRemovalOrder{kOptions, "群人数超过踢出"};
inline constexpr std::string_view kEarliestSpeaker = "发言最早";
inline constexpr std::string_view kEarliestJoiner = "进群最早";
inline constexpr Setting kSpareWhiteList{kOptions, "人数控制分群白名单跳过"};
inline constexpr Setting kSpareGlobalWhiteList{kOptions, "人数控制全局白名单跳过"};
inline constexpr Setting kListRemoved{kOptions, "人数控制分群拉黑"};
inline constexpr Setting kGlobalListRemoved{kOptions, "人数控制全局拉黑"};

}  // namespace suiming::join
