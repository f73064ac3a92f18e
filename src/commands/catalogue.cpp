#include "commands/catalogue.h"

#include <initializer_list>
#include <map>

#include "commands/admin/admin_commands.h"
#include "commands/anti_recall_commands.h"
#include "commands/black_white_lists/black_white_list_commands.h"
#include "commands/card_and_member_count_commands.h"
#include "commands/content_recall_commands.h"
#include "commands/invitation_commands.h"
#include "commands/join_commands.h"
#include "commands/keyword_commands.h"
#include "commands/notice_commands.h"
#include "commands/sign_in_commands.h"
#include "commands/speech_check_commands.h"
#include "commands/switch_on_command.h"
#include "commands/timed_task_commands.h"
#include "services/qa_commands.h"

namespace suiming {
namespace {

using Keys = std::initializer_list<std::string_view>;
using EntriesByKey = std::map<std::string_view, CatalogueEntry>;

EntriesByKey OwnDefaults() {
  EntriesByKey entries;
  for (const Command* command : AllCommands()) {
    entries[command->key] = {command->key, command->trigger, command->level, command->reply};
  }
  return entries;
}

// Groups whose files the window has completed have these stored, so new groups get the same.
EntriesByKey WithWindowDefaults(EntriesByKey entries) {
  for (const char* key : {"开启本群全局黑名单自检", "关闭本群全局黑名单自检"}) {
    entries.at(key).level = PermissionLevel::kSuperAdmins;
  }
  const auto reply = [&entries](Keys keys, std::string_view text) {
    for (const std::string_view key : keys) entries.at(key).reply = text;
  };
  reply({"我的邀请", "查询邀请+对方QQ/at对方", "查邀请人+对方QQ/at对方"},
        "此类指令请前往该功能进行自定义");
  reply({"添加违禁词*"}, "[at发言人] 添加成功！");
  reply({"指令添加违禁词处理方式*", "指令添加违禁词回复方式*", "指令添加违禁词回复内容*",
         "指令添加违禁词开启通知主人", "指令添加违禁词关闭通知主人"},
        "[at发言人] 设置成功！");
  reply({"查群问答"}, "[at发言人] [问答数据]");
  reply({"开启签到", "开启签到点赞", "开启签到红包", "开启签到成功提示", "开启签到失败提示"},
        "[at发言人] 开启成功！");
  reply({"运行状态"},
        "框架QQ：[框架QQ]([昵称])[换行]登录状态：[登录状态][换行]收到信息：[收到信息]条[换行]"
        "发送信息：[发送信息]条[换行]收发速度：[收发速度][换行]在线时间：[在线时间][换行]"
        "当前等级：[当前等级][换行]今日活跃：[今日活跃][换行]今日成长：[今日成长]天[换行]"
        "距离升级：[距离升级]天");
  return entries;
}

CommandCategory Category(std::string_view name, Keys keys) {
  static const EntriesByKey kEntries = WithWindowDefaults(OwnDefaults());
  CommandCategory category{.name = name};
  for (const std::string_view key : keys) category.commands.push_back(kEntries.at(key));
  return category;
}

}  // namespace

std::vector<const Command*> AllCommands() {
  std::vector<const Command*> commands;
  for (const auto family :
       {SwitchOnCommand, QaCommands, AdminCommands, JoinReviewCommands, InvitationCommands,
        NoticeCommands, SpeechCheckCommands, KeywordCommands, SignInCommands,
        BlackWhiteListCommands, AntiRecallCommands, SpecialRecallCommands,
        CardAndMemberCountCommands, TimedTaskCommands}) {
    for (const Command& command : family().Commands()) commands.push_back(&command);
  }
  return commands;
}

const std::vector<CommandCategory>& CommandCatalogue() {
  // clang-format off
  static const std::vector<CommandCategory> kCatalogue = {
      Category("审核系统", {
        "开启处理申请", "关闭处理申请", "设置进群申请同意", "设置进群申请拒绝", "设置进群申请忽略",
        "拒绝等级低于*进群", "拒绝昵称包含*进群", "拒绝签名包含*进群", "拒绝重复加群*进群",
        "同意理由包含*进群", "拒绝等级进群理由*", "拒绝昵称进群理由*", "拒绝签名进群理由*",
        "拒绝重复加群理由*", "自动拒绝加群理由*",
      }),
      Category("进群操作", {
        "设置进群红包*分", "设置进群禁言*秒", "设置进群名片*", "关闭进群红包", "关闭进群禁言",
        "关闭进群名片",
      }),
      Category("进群验证", {
        "验证+对方QQ/at对方", "开启进群验证", "关闭进群验证", "设置验证方式为验证码",
        "设置验证方式为发言验证", "设置验证方式为自定义文本验证", "设置进群验证时间*秒",
        "设置自定义文本*", "设置进群验证提示*", "设置验证成功提示*", "设置验证失败提示*",
      }),
      Category("提示系统", {
        "开启进群欢迎", "关闭进群欢迎", "开启进群私聊", "关闭进群私聊", "开启退群提示",
        "关闭退群提示", "开启被踢提示", "关闭被踢提示", "开启升管提示", "关闭升管提示",
        "开启下管提示", "关闭下管提示", "设置进群欢迎语句*", "设置进群私聊语句*",
        "设置升管提示语句*", "设置下管提示语句*", "设置退群提示语句*", "设置被踢提示语句*",
      }),
      Category("邀请系统", {
        "邀请排行", "我的邀请", "查询邀请+对方QQ/at对方", "查邀请人+对方QQ/at对方", "今日邀请排行",
        "开启邀请进群提示", "关闭邀请进群提示", "开启我的邀请提示", "关闭我的邀请提示",
        "开启查邀请人提示", "关闭查邀请人提示", "开启查询邀请提示", "关闭查询邀请提示",
        "设置邀请进群提示*", "设置我的邀请提示*", "设置查询邀请提示*", "设置查邀请人提示*",
      }),
      Category("发言检测", {
        "限制行数*", "限制字数*", "限制图片数*", "限制重复数*", "设置刷屏条数*", "设置刷屏时间*",
        "设置警告次数*", "开启字符检测", "关闭字符检测", "开启行数检测", "关闭行数检测",
        "开启图片检测", "关闭图片检测", "开启重复检测", "关闭重复检测", "开启刷屏检测",
        "关闭刷屏检测", "开启警告功能", "关闭警告功能", "设置字数超过执行*", "设置行数超过执行*",
        "设置图片超过执行*", "设置重复发言执行*", "设置发言刷屏执行*", "开启违规信息通知",
        "关闭违规信息通知", "设置违规信息通知+QQ", "设置字数超过提示语句*", "设置行数超过提示语句*",
        "设置图片超过提示语句*", "设置重复发言提示语句*", "设置发言刷屏提示语句*",
        "设置警告踢出提示语句*",
      }),
      Category("词汇检测", {
        "查违禁词", "添加违禁词*", "删除违禁词*", "指令添加违禁词处理方式*",
        "指令添加违禁词回复方式*", "指令添加违禁词回复内容*", "指令添加违禁词开启通知主人",
        "指令添加违禁词关闭通知主人",
      }),
      Category("问答系统", {
        "查群问答", "清空问答", "删除问答*", "添加精准问问*答*", "添加模糊问问*答*",
      }),
      Category("签到系统", {
        "查签到数据+对方QQ/at对方", "开启签到", "关闭签到", "开启签到点赞", "关闭签到点赞",
        "开启签到红包", "关闭签到红包", "开启签到成功提示", "关闭签到成功提示", "开启签到失败提示",
        "关闭签到失败提示", "设置签到成功提示*", "设置签到失败提示*", "设置签到红包上限*",
        "设置签到红包金额*分", "设置签到红包每日上限*",
      }),
      Category("黑白名单", {
        "加黑+对方QQ/at对方", "删黑+对方QQ/at对方", "查黑+对方QQ/at对方", "加白+对方QQ/at对方",
        "删白+对方QQ/at对方", "查白+对方QQ/at对方", "全局加黑+对方QQ/at对方",
        "全局删黑+对方QQ/at对方", "全局加白+对方QQ/at对方", "全局删白+对方QQ/at对方",
        "批量加黑+QQ+分隔符+QQ+分隔符+QQ.....", "批量加白+QQ+分隔符+QQ+分隔符+QQ.....",
        "全局批量加黑+QQ+分隔符+QQ+分隔符+QQ.....", "全局批量加白+QQ+分隔符+QQ+分隔符+QQ.....",
        "开启被踢拉黑", "关闭被踢拉黑", "开启退群拉黑", "关闭退群拉黑", "开启黑名单自检",
        "关闭黑名单自检", "开启被踢全局拉黑", "关闭被踢全局拉黑", "开启退群全局拉黑",
        "关闭退群全局拉黑", "开启自检静默处理", "关闭自检静默处理", "开启黑名单禁止入群",
        "关闭黑名单禁止入群", "开启发言检测黑名单", "关闭发言检测黑名单", "设置批量加黑分割符*",
        "设置批量加白分割符*", "设置黑名单拒绝入群理由*", "开启本群全局黑名单自检",
        "关闭本群全局黑名单自检", "开启白名单跳过发言检测", "关闭白名单跳过发言检测",
        "开启全局黑名单禁止入群", "关闭全局黑名单禁止入群", "开启全局白名单跳过发言检测",
        "关闭全局白名单跳过发言检测", "设置全局黑名单拒绝入群理由*",
      }),
      Category("防撤回", {
        "开启防撤回", "关闭防撤回", "开启防撤回通知QQ", "关闭防撤回通知QQ", "设置防撤回通知QQ*",
        "设置防撤回提示语句*", "开启防撤回跳过管理层", "关闭防撤回跳过管理层",
      }),
      Category("闪照还原", {
        "开启闪照还原", "关闭闪照还原", "开启闪照还原通知QQ", "关闭闪照还原通知QQ",
        "设置闪照还原通知QQ*", "设置闪照还原提示语句*", "开启闪照还原跳过管理层",
        "关闭闪照还原跳过管理层",
      }),
      Category("特殊撤回", {
        "开启二维码撤回", "关闭二维码撤回", "开启回复撤回", "关闭回复撤回", "开启厘米秀撤回",
        "关闭厘米秀撤回", "开启at信息撤回", "关闭at信息撤回", "开启xml信息撤回", "关闭xml信息撤回",
        "开启红包信息撤回", "关闭红包信息撤回", "开启包含图片撤回", "关闭包含图片撤回",
        "开启包含号码撤回", "关闭包含号码撤回", "开启包含网址撤回", "关闭包含网址撤回",
        "开启视频信息撤回", "关闭视频信息撤回", "开启上传文件撤回", "关闭上传文件撤回",
        "开启语音信息撤回", "关闭语音信息撤回", "开启涂鸦信息撤回", "关闭涂鸦信息撤回",
        "开启成员打卡撤回", "关闭成员打卡撤回", "开启小程序信息撤回", "关闭小程序信息撤回",
        "开启特殊撤回通知QQ", "关闭特殊撤回通知QQ", "设置特殊撤回通知QQ*",
      }),
      Category("名片管理", {
        "禁止名片包含*", "开启发言检测名片", "关闭发言检测名片", "设置自动更改名片*",
        "设置名片检测执行*", "设置名片检测提示*",
      }),
      Category("人数控制", {
        "开启人数控制", "关闭人数控制", "设置限制人数*", "设置踢出发言最早的人",
        "设置踢出进群最早的人", "开启踢出后分群拉黑", "关闭踢出后分群拉黑", "开启踢出后全局拉黑",
        "关闭踢出后全局拉黑", "开启全局白名单跳过人数控制", "关闭全局白名单跳过人数控制",
        "开启分群白名单跳过人数控制", "关闭分群白名单跳过人数控制",
      }),
      Category("定时系统", {
        "开启定时", "关闭定时", "查定时任务", "删除定时任务*", "添加定时任务+时间+空格+内容",
      }),
      Category("指令系统", {
        "开启群管", "关闭群管", "全体禁言", "全体解禁", "运行状态",
        "禁言+对方QQ/at对方+ +分钟/小时/天", "解禁+对方QQ/at对方", "设置超管+对方QQ/at对方",
        "删除超管+对方QQ/at对方", "查超管列表", "设置管理+对方QQ/at对方", "取消管理+对方QQ/at对方",
        "警告+对方QQ/at对方", "查警告次数+对方QQ/at对方", "清空警告次数+对方QQ/at对方",
        "减警告次数+对方QQ/at对方+ +次数", "踢+对方QQ/at对方", "修改名片+对方QQ/at对方+ +名片",
        "修改头衔+对方QQ/at对方+ +头衔", "全局踢出+对方QQ/at对方", "发言排行", "今日数据",
        "复制+目标群号+群配置到本群", "针对+对方QQ/at对方", "取消针对+对方QQ/at对方",
        "开启权限不足提示", "关闭权限不足提示", "设置权限不足提示*", "清屏", "通知全体成员+内容",
        "撤回成员信息+对方QQ/at对方+ +条数", "撤回信息+条数",
      }),
  };
  // clang-format on
  return kCatalogue;
}

void SeedCommandDefaults(IniFile& ini) {
  const auto seed = [&ini](const Section& section, std::string_view key, std::string_view value) {
    if (ini.Get(section.name, key).empty()) ini.Set(section.name, key, value);
  };
  for (const CommandCategory& category : CommandCatalogue()) {
    for (const auto& [key, trigger, level, reply] : category.commands) {
      seed(command_config::kLevels, key, NameOf(level));
      seed(command_config::kTriggers, key, trigger);
      seed(command_config::kReplies, key, reply);
    }
  }
}

}  // namespace suiming
