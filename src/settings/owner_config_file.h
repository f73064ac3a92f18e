#pragma once

#include "settings/setting.h"

// A robot's owner, and what the owner is told and asked.
namespace suiming::owner_config {

inline constexpr DataFile kFile{Scope::kRobot, "主人系统", "配置.ini"};
inline constexpr Section kOptions{kFile, "配置"};

inline constexpr Setting kOwnerList{kOptions, "主人"};

// What the three choices below store.
inline constexpr std::string_view kApprove = "同意";
inline constexpr std::string_view kReject = "拒绝";
inline constexpr std::string_view kIgnore = "忽略";
inline constexpr std::string_view kNotifyOwner = "通知主人";
inline constexpr std::string_view kReplyDirectly = "直接回复";

// Ignore, reply directly or notify the owner.
inline constexpr Setting kOnPrivateMessage{kOptions, "收到私聊信息"};
inline constexpr Setting kDirectReply{kOptions, "直接回复语句"};

// Notify the owner, approve, reject or ignore.
inline constexpr Setting kOnFriendRequest{kOptions, "被加好友"};
inline constexpr Setting kWelcomeFriend{kOptions, "被加好友发送信息"};  // A switch.
inline constexpr Setting kFriendWelcomeText{kOptions, "被加好友发送信息内容"};
// Only the window shows it: the rejection of a friend carries no reason.
inline constexpr Setting kFriendRejectionReason{kOptions, "被加好友拒绝理由"};

// The same four, for an invitation of the robot into a group.
inline constexpr Setting kOnInvitation{kOptions, "被邀请进群"};
inline constexpr Setting kInvitationRejectionReason{kOptions, "被邀请进群拒绝理由"};

// Switches: the owner is told when this happens to the robot.
inline constexpr Setting kReportFriendRequest{kOptions, "被加好友通知主人"};
inline constexpr Setting kReportKicked{kOptions, "被踢通知主人"};
inline constexpr Setting kReportMuted{kOptions, "被禁言通知主人"};
inline constexpr Setting kReportPromoted{kOptions, "被升管通知主人"};
inline constexpr Setting kReportDemoted{kOptions, "被降管通知主人"};

// For a group that the robot joins: two switches, and the group whose settings it is given.
inline constexpr Setting kSwitchOnNewGroup{kOptions, "进群开启群管"};
inline constexpr Setting kOpenMenuInNewGroup{kOptions, "进群开启菜单"};
inline constexpr Setting kTemplateGroup{kOptions, "使用配置"};

// Written and read only through settings/payment_password.h.
inline constexpr Setting kPaymentPassword{kOptions, "支付密码"};

}  // namespace suiming::owner_config
