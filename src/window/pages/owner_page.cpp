#include "settings/owner_config_file.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

using namespace owner_config;

Element DecisionCombo(std::string_view name) {
  return Combo(name, {kNotifyOwner, kApprove, kReject, kIgnore}).Width(120);
}

Element Account() {
  return Box("主人设置", Grid(3, {
                                     Label("主人账号：").Width(88),
                                     Edit("主人系统_主人账号").Bind(kOwnerList),
                                     Hint("*只能设置一个QQ"),
                                     Label("支付密码："),
                                     Password("主人系统_支付密码").Bind(kPaymentPassword),
                                     Hint("*发红包时使用"),
                                 }));
}

Element Reports() {
  return Box("通知主人",
             Grid(2, {
                         Check("主人系统_被踢出群通知", "被踢出群").Bind(kReportKicked).Width(120),
                         Check("主人系统_被群禁言通知", "被群禁言").Bind(kReportMuted),
                         Check("主人系统_被降管理通知", "被降管理").Bind(kReportDemoted),
                         Check("主人系统_被升管理通知", "被升管理").Bind(kReportPromoted),
                     }));
}

Element Invitations() {
  return Box("被邀请进群",
             Grid(2, {
                         Label("被邀请进群时：").Width(88),
                         DecisionCombo("主人系统_被邀处理").Bind(kOnInvitation),
                         Label("拒绝理由："),
                         Edit("主人系统_被邀拒绝理由").Bind(kInvitationRejectionReason),
                     }));
}

Element NewGroups() {
  return Row({
      Box("进群后设置",
          Column({
              Check("主人系统_进群开启群管", "自动开启群管").Bind(kSwitchOnNewGroup),
              Check("主人系统_进群开启菜单", "自动开启菜单").Bind(kOpenMenuInNewGroup),
          })),
      Box("分群配置",
          Column({
              Row({Label("机器人进群后使用："), Edit("主人系统_使用配置").Bind(kTemplateGroup)}),
              Hint("*填写群号即沿用该群的配置，留空则不使用"),
          }))
          .Weight(2),
  });
}

Element PrivateMessages() {
  return Box("私聊信息",
             Grid(2, {
                         Label("收到私聊信息：").Width(88),
                         Combo("主人系统_私聊处理", {kIgnore, kReplyDirectly, kNotifyOwner})
                             .Bind(kOnPrivateMessage)
                             .Width(120),
                         Label("直接回复："),
                         TextArea("主人系统_收到私聊回复").Bind(kDirectReply),
                         Blank(),
                         Hint("*通知主人后支持回复+信息ID回复 或长按信息回复"),
                     }));
}

Element FriendRequests() {
  return Box("被加好友",
             Grid(2, {
                         Label("被添加好友时："),
                         DecisionCombo("主人系统_被加处理").Bind(kOnFriendRequest),
                         Label("拒绝理由："),
                         Edit("主人系统_被加拒绝理由").Bind(kFriendRejectionReason),
                         Blank(),
                         Check("主人系统_同意后发送信息", "同意后发送信息").Bind(kWelcomeFriend),
                         Label("同意好友后发送："),
                         TextArea("主人系统_同意好友发送").Bind(kFriendWelcomeText),
                     }));
}

}  // namespace

Element OwnerPage() {
  return PageOf(
      {.reloadedBy = ReloadKind::kRobot, .file = kFile, .confirms = true},
      Column({
          Grid(2, {Account(), Reports(), Invitations(), NewGroups(), PrivateMessages(),
                   FriendRequests()}),
          Footer(
              Hint("被加好友被邀进群通知主人后支持长按回复同意\\拒绝处理或同意\\拒绝+处理ID处理"),
              "主人系统_保存", "本页全部保存"),
      }));
}

}  // namespace suiming::window
