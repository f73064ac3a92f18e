#include "commands/admin/admin_commands.h"

#include "commands/admin/forms.h"
#include "commands/admin/group_actions.h"
#include "commands/admin/penalties.h"
#include "commands/admin/ranks.h"
#include "commands/admin/recall_jobs.h"
#include "commands/admin/reports.h"
#include "settings/menu_file.h"

namespace suiming {

const CommandTable& AdminCommands() {
  using namespace admin;
  using enum PermissionLevel;
  static const CommandTable kTable = {
      Command{.key = "运行状态",
              .reply = "框架QQ：[框架QQ]([昵称])[换行]登录IP：[登录IP][换行]"
                       "登录状态：[登录状态][换行]收到信息：[收到信息]条[换行]"
                       "发送信息：[发送信息]条[换行]收发速度：[收发速度][换行]"
                       "在线时间：[在线时间][换行]当前等级：[当前等级][换行]"
                       "今日活跃：[今日活跃][换行]今日成长：[今日成长]天[换行]"
                       "距离升级：[距离升级]天",
              .act = ReportStatus},
      Command{.key = "开启菜单", .act = OpenMenus},
      StoreValue("关闭菜单", menu::kEnabled, kOff),
      SwitchPair("权限不足提示", command_config::kRefuseAloud),
      StoreTemplate("设置权限不足提示*", command_config::kRefusal),
      Command{.key = "关闭群管", .act = SwitchOff},
      Command{.key = "全体禁言", .reply = "[at发言人] 开启全体禁言成功！", .act = MuteAll},
      Command{.key = "全体解禁", .reply = "[at发言人] 关闭全体禁言成功！", .act = UnmuteAll},
      Command{.key = "禁言+对方QQ/at对方+ +分钟/小时/天",
              .form = TargetAndDurationForm,
              .protects = true,
              .reply = "[at发言人] 禁言[被操作QQ]([被操作昵称])[禁言时间]成功",
              .act = Mute},
      Command{.key = "解禁+对方QQ/at对方",
              .form = TargetForm,
              .reply = "[at发言人] 解禁[被操作QQ]([被操作昵称])成功",
              .act = Unmute},
      Command{.key = "设置超管+对方QQ/at对方",
              .form = TargetForm,
              .level = kOwner,
              .reply = "[at发言人] 设置超管[被操作QQ]([被操作昵称])[结果]",
              .act = AddSuperAdmin},
      Command{.key = "删除超管+对方QQ/at对方",
              .form = TargetForm,
              .level = kOwner,
              .reply = "[at发言人] 删除超管[被操作QQ]([被操作昵称])[结果]",
              .act = RemoveSuperAdmin},
      Command{.key = "查超管列表",
              .level = kOwner,
              .reply = "[at发言人] [超管列表]",
              .act = ListSuperAdmins},
      Command{.key = "警告+对方QQ/at对方",
              .form = TargetForm,
              .protects = true,
              .reply = "[at发言人] 警告[被操作QQ]([被操作昵称])成功 该QQ目前已被警告[警告次数]次",
              .act = Warn},
      Command{.key = "查警告次数+对方QQ/at对方",
              .form = TargetForm,
              .reply = "[at发言人] [被操作QQ]([被操作昵称])目前已被警告[警告次数]次",
              .act = ShowWarnings},
      Command{.key = "清空警告次数+对方QQ/at对方",
              .form = TargetForm,
              .reply = "[at发言人] 清空警告次数[被操作QQ]([被操作昵称])成功",
              .act = ClearWarnings},
      Command{.key = "减警告次数+对方QQ/at对方+ +次数",
              .form = TargetAndCountForm,
              .reply = "[at发言人] 已为[被操作QQ]([被操作昵称])减去[减去次数]次警告 "
                       "目前改该QQ警告次数为[警告次数]次",
              .act = SubtractWarnings},
      Command{.key = "踢+对方QQ/at对方",
              .form = TargetForm,
              .protects = true,
              .reply = "[at发言人] [被操作QQ]([被操作昵称])已被踢出本群",
              .act = Kick},
      Command{.key = "修改名片+对方QQ/at对方+ +名片",
              .form = TargetAndWordForm,
              .protects = true,
              .reply = "[at发言人] [被操作QQ]([被操作昵称])名片已修改为[名片]",
              .act = SetCard},
      Command{.key = "修改头衔+对方QQ/at对方+ +头衔",
              .form = TargetAndWordForm,
              .reply = "[at发言人] 将[被操作QQ]([被操作昵称])头衔修改为[头衔][结果]",
              .act = SetTitle},
      Command{.key = "设置管理+对方QQ/at对方",
              .form = TargetForm,
              .level = kSuperAdmins,
              .reply = "[at发言人] 将[被操作QQ]([被操作昵称])设置为管理[结果]",
              .act = Promote},
      Command{.key = "取消管理+对方QQ/at对方",
              .form = TargetForm,
              .level = kSuperAdmins,
              .reply = "[at发言人] 将[被操作QQ]([被操作昵称])取消管理资格[结果]",
              .act = Demote},
      Command{.key = "今日数据",
              .reply = "入群人数：[入群人数]人[换行]退群人数：[退群人数]人[换行]"
                       "被踢人数：[被踢人数]人[换行]发言人数：[今日发言人数]人[换行]"
                       "发言条数：[今日发言条数]条",
              .act = ReportToday,
              .blankAfterMention = true},
      Command{.key = "发言排行",
              .reply = "[at发言人] [排行数据]",
              .act = RankSpeakers,
              .blankAfterMention = true},
      Command{.key = "针对+对方QQ/at对方",
              .form = TargetForm,
              .protects = true,
              .reply = "[at发言人] 开始针对[被操作QQ]([被操作昵称])",
              .act = StartTargeting},
      Command{.key = "取消针对+对方QQ/at对方",
              .form = TargetForm,
              .reply = "[at发言人] 取消针对[被操作QQ]([被操作昵称])",
              .act = StopTargeting},
      Command{.key = "清屏", .reply = "[10行][10行][10行][10行][10行]", .act = ClearScreen},
      Command{.key = "通知全体成员+内容",
              .form = ArgumentForm,
              .reply = "[@all] [内容]",
              .act = NotifyAll},
      RecallMemberCommand(),
      RecallGroupCommand(),
      Command{.key = "复制+目标群号+群配置到本群",
              .trigger = "群配置到本群",
              .form = CopyForm,
              .reply = "[at发言人] 复制[群号]配置到本群成功",
              .act = CopySettings},
      Command{.key = "全局踢出+对方QQ/at对方",
              .form = TargetForm,
              .level = kSuperAdmins,
              .protects = true,
              .reply = "[at发言人] [被操作QQ]([被操作昵称])已被踢出所有开启群管的群",
              .act = KickEverywhere,
              .blankAfterMention = true},
  };
  return kTable;
}

bool HandleAdminCommands(Group& group, QQ sender, std::string_view content) {
  return AdminCommands().Run(group, sender, content);
}

}  // namespace suiming
