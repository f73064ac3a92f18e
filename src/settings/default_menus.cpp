#include "settings/default_menus.h"

#include <algorithm>

#include "toolkit/text.h"

namespace suiming {
namespace {

struct BuiltInMenu {
  std::string_view title;
  int number;  // Of its key, when it is stored for a group without menus.
  std::string content;
};

constexpr int kNotSeeded = 0;

constexpr std::string_view kFooter = "◇  ━━穗鸣群管━━  ◇";
constexpr std::string_view kNarrowFooter = "◇ ━━穗鸣群管━━ ◇";

std::string Header(std::string_view name) { return Concat("◇  ━━", name, "━━  ◇"); }

std::string Lines(std::initializer_list<std::string_view> lines) {
  return Join(lines, kStoredLineBreak);
}

const std::vector<BuiltInMenu>& BuiltInMenus() {
  // clang-format off
  static const std::vector<BuiltInMenu> kMenus = {
      {"菜单", 1,
       Lines({"====穗鸣群管====", "开启菜单┊ 开启群管", "签到系统┊ 发言检测", "审核系统┊ 新人进群",
              "提示系统┊ 名片管理", "主人系统┊ 邀请系统", "邀请排行┊ 我的邀请",
              "分群黑白┊ 全局黑白", "问答系统┊ 人数控制", "撤回系统┊ 特殊撤回",
              "验证系统┊ 闪照还原", "定时系统┊ 数据统计", "警告系统┊ 群管指令",
              "禁言系统┊ 词汇检测", "全体禁言┊ 全体解禁", "查群问答┊ 清空问答",
              "开启定时┊ 关闭定时", "发言排行┊ 今日数据", "针对系统┊ 运行状态", "====感谢使用====",
              "Ps：", "发送：开启菜单", "Thank you for using"})},
      {"审核系统", 2,
       Lines({Header("审核系统"), "开启/关闭处理申请", "设置进群申请同意", "设置进群申请拒绝",
              "设置进群申请忽略", "拒绝等级低于*进群", "拒绝昵称包含*进群", "拒绝签名包含*进群",
              "拒绝重复加群*进群", "同意理由包含*进群", "拒绝昵称进群理由*", "拒绝签名进群理由*",
              "拒绝重复加群理由*", "自动拒绝加群理由*", kFooter})},
      {"新人进群", 3,
       Lines({Header("新人进群"), "设置进群红包*分", "设置进群禁言*秒", "设置进群名片*",
              "关闭进群红包", "关闭进群禁言", "关闭进群名片", kFooter})},
      {"验证系统", 6,
       Lines({Header("验证系统"), "验证+QQ/at对方", "开启/关闭进群验证", "设置验证方式为验证码",
              "设置验证方式为发言验证", "设置验证方式为自定义文本验证", "设置进群验证时间*秒",
              "设置自定义文本*", "设置进群验证提示*", "设置验证失败提示*", kFooter})},
      {"提示系统", 5,
       Lines({Header("提示系统"), "开启/关闭进群欢迎", "开启/关闭进群私聊", "开启/关闭退群提示",
              "开启/关闭升管提示", "开启/关闭下管提示", "设置进群欢迎语句*", "设置进群私聊语句*",
              "设置升管提示语句*", "设置下管提示语句*", "设置退群提示语句*", "设置被踢提示语句*",
              kFooter})},
      {"问答系统", 4,
       Lines({Header("问答系统"), "查群问答", "清空问答", "删除问答*", "添加精准问问*答*",
              "添加模糊问问*答*", kFooter})},
      {"定时系统", 11,
       Lines({Header("定时系统"), "开启定时", "关闭定时", "查定时任务", "删除定时任务*",
              "添加定时任务+时间+空格+内容", kFooter})},
      {"全局黑白", 10,
       Lines({Header("全局黑白"), "全局加黑+QQ/at对方", "全局删黑+QQ/at对方", "全局加白+QQ/at对方",
              "全局删白+QQ/at对方", "全局批量加黑+QQ/at对方", "全局批量加白+QQ/at对方",
              "开启/关闭被踢全局拉黑", "开启/关闭退群全局拉黑", "开启/关闭全局黑名单禁止入群",
              "开启/关闭全局白名单跳过发言检测", "设置全局黑名单拒绝入群理由*", kNarrowFooter})},
      {"分群黑白", 9,
       Lines({Header("分群黑白"), "加黑+QQ/at对方", "删黑+QQ/at对方", "查黑+QQ/at对方",
              "加白+QQ/at对方", "删白+QQ/at对方", "查白+QQ/at对方", "批量加黑+QQ/at对方",
              "批量加白+QQ/at对方", "开启/关闭被踢拉黑", "开启/关闭退群拉黑",
              "开启/关闭黑名单自检", "开启/关闭自检静默处理", "开启/关闭黑名单禁止入群",
              "开启/关闭发言检测黑名单", "开启/关闭白名单跳过发言检测",
              "开启/关闭本群全局黑名单自检", "设置批量加黑分割符*", "设置批量加白分割符*",
              "设置黑名单拒绝入群理由*", kNarrowFooter})},
      {"邀请系统", 8,
       Lines({Header("邀请系统"), "邀请排行", "我的邀请", "查询邀请+QQ/at对方",
              "查邀请人+QQ/at对方", "今日邀请排行", "开启/关闭邀请进群提示",
              "开启/关闭我的邀请提示", "开启/关闭查询邀请提示", "开启/关闭查邀请人提示",
              "设置邀请进群提示*", "设置我的邀请提示*", "设置查询邀请提示*", "设置查邀请人提示*",
              kFooter})},
      {"发言检测", 7,
       Lines({Header("发言检测"), "限制行数*", "限制字数*", "限制图片数*", "限制重复数*",
              "开启/关闭字符检测", "开启/关闭行数检测", "开启/关闭图片检测", "开启/关闭重复检测",
              "开启/关闭刷屏检测", "开启/关闭违规信息通知", "设置违规信息通知+QQ",
              "下页发送“发言检测二”", kNarrowFooter})},
      {"发言检测二", 17,
       Lines({Header("发言检测"), "上一页发送“发言检测”", "设置字数超过执行*", "设置行数超过执行*",
              "设置图片超过执行*", "设置重复发言执行*", "设置发言刷屏执行*",
              "设置字数超过提示语句*", "设置行数超过提示语句*", "设置图片超过提示语句*",
              "设置重复发言提示语句*", "设置发言刷屏提示语句*", kNarrowFooter})},
      {"签到系统", 16,
       Lines({Header("签到系统"), "签到/打卡", "开启/关闭签到", "开启/关闭签到点赞",
              "开启/关闭签到红包", "开启/关闭签到成功提示", "开启/关闭签到失败提示",
              "设置签到成功提示*", "设置签到失败提示*", "设置签到红包上限*", "设置签到红包金额*分",
              "设置签到红包每日上限*", kFooter})},
      {"数据统计", 15,
       Lines({Header("数据统计"), "发言排行", "邀请排行", "今日数据", kFooter})},
      {"群管指令", 14,
       Lines({Header("群管指令"), "清屏", "查超管列表", "踢+QQ/at对方", "开启/关闭群管",
              "开启/关闭菜单", "设置权限不足提示*", "通知全体成员+内容", "设置超管+QQ/at对方",
              "删除超管+QQ/at对方", "设置管理+QQ/at对方", "取消管理+QQ/at对方",
              "全局踢出+QQ/at对方", "开启/关闭权限不足提示", "修改名片+对方QQ/at对方+ +名片",
              "修改头衔+对方QQ/at对方+ +头衔", kFooter})},
      {"词汇检测", 13,
       Lines({Header("词汇检测"), "查违禁词", "添加违禁词*", "删除违禁词*",
              "指令添加违禁词处理方式*", "指令添加违禁词回复方式*", "指令添加违禁词回复内容*",
              kFooter, ""})},
      {"人数控制", kNotSeeded,
       Lines({Header("人数控制"), "开启/关闭人数控制", "设置限制人数*", "设置踢出发言最早的人",
              "设置踢出进群最早的人", "开启/关闭踢出后全局拉黑", "开启/关闭踢出后分群拉黑",
              "开启/关闭全局白名单跳过人数控制", "开启/关闭分群白名单跳过人数控制", kNarrowFooter})},
      {"撤回系统", 12,
       Lines({Header("撤回系统"), "撤回信息+条数", "撤回成员信息+QQ/at对方+条数",
              "开启/关闭防撤回", "开启/关闭防撤回通知QQ", "设置防撤回通知QQ*",
              "设置防撤回提示语句*", "开启/关闭防撤回跳过管理层", kFooter})},
      {"特殊撤回", 22,
       Lines({Header("特殊撤回"), "开启/关闭回复撤回", "开启/关闭at信息撤回",
              "开启/关闭二维码撤回", "开启/关闭厘米秀撤回", "开启/关闭xml信息撤回",
              "开启/关闭红包信息撤回", "开启/关闭包含图片撤回", "开启/关闭包含号码撤回",
              "开启/关闭包含网址撤回", "开启/关闭视频信息撤回", "开启/关闭上传文件撤回",
              "开启/关闭语音信息撤回", "开启/关闭涂鸦信息撤回", "开启/关闭成员打卡撤回",
              "开启/关闭小程序信息撤回", "开启/关闭特殊撤回通知QQ", "设置特殊撤回通知QQ*",
              kNarrowFooter})},
      {"警告系统", 21,
       Lines({Header("警告系统"), "开启/关闭警告功能", "设置警告次数*", "警告+QQ/at对方",
              "查警告次数+QQ/at对方", "减警告次数+QQ/at对方", "清空警告次数+QQ/at对方",
              "设置警告踢出提示语句*", kFooter})},
      {"针对系统", 20,
       Lines({Header("针对系统"), "针对+QQ/at对方", "取消针对+QQ/at对方", kFooter})},
      {"闪照还原", 19,
       Lines({Header("闪照还原"), "开启/关闭闪照还原", "开启/关闭闪照还原通知QQ",
              "设置闪照还原通知QQ", "设置闪照还原提示语句*", "开启/关闭闪照还原跳过管理层",
              kFooter, ""})},
      {"禁言系统", 18,
       Lines({Header("禁言系统"), "全体禁言", "全体解禁", "解禁+QQ/at对方",
              "禁言+QQ/at对方+分钟/小时/天", kFooter})},
      {"名片管理", 24,
       Lines({Header("名片管理"), "禁止名片包含*", "开启发言检测名片", "关闭发言检测名片",
              "设置自动更改名片*", "设置名片检测执行*", "设置名片检测提示*", kNarrowFooter})},
      {"主人系统", 23,
       Lines({Header("主人系统"), "加群+群号<私聊使用>", "退群+群号<私聊使用>",
              "加好友+QQ<私聊使用>", "删好友+QQ<私聊使用>", "回复+信息ID+回复内容<收到私聊时使用>",
              "同意/拒绝+处理ID<事件通知主人时使用>", kFooter, ""})},
  };
  // clang-format on
  return kMenus;
}

void SeedMenus(IniFile& ini) {
  std::vector<BuiltInMenu> menus = BuiltInMenus();
  std::ranges::sort(menus, {}, &BuiltInMenu::number);
  for (const auto& [title, number, content] : menus) {
    if (number == kNotSeeded) continue;
    ini.Set(menu::kEntries.section.name, menu::kEntries.Key(number),
            MenuEntry{title, content}.Text());
  }
}

}  // namespace

std::vector<MenuEntry> DefaultMenus() {
  std::vector<MenuEntry> menus;
  for (const BuiltInMenu& menu : BuiltInMenus()) menus.push_back({menu.title, menu.content});
  return menus;
}

bool SwitchMenusOn(Settings& settings) {
  return settings.Edit(menu::kFile, [](IniFile& ini) {
    if (ini.ReadIniSection(menu::kEntries.section.name).empty()) SeedMenus(ini);
    ini.Set(menu::kEnabled.section.name, menu::kEnabled.key, kOn);
  });
}

}  // namespace suiming
