/*
 * Provides plugin instances that can start from a saved set of data files, sample messages for the
 * command catalogue, and two prepared file sets. Catalogue keys are turned into messages by
 * filling in their placeholders. The busy set starts a rig on the new set, writes settings, says
 * the samples that undo nothing and then delivers further commands and events. Samples and file
 * sets are function-local statics, so each is built on first use and shared as a constant after
 * that.
 */
#include "trust/rig.h"

#include "commands/catalogue.h"

namespace suiming::trust {
namespace {

// A key spells out how its command is typed, as in "禁言+对方QQ/at对方+ +分钟/小时/天".
std::string MessageFor(std::string_view key) {
  static const std::map<std::string_view, std::string_view> kExamples = {
      {"对方QQ/at对方", "50002"}, {"QQ", "50002"}, {"QQ.....", "50003"},
      {"分隔符", "\n"},           {"空格", " "},   {"时间", "31分"},
      {"目标群号", "666666"},     {"条数", "2"},   {"次数", "1"},
      {"分钟/小时/天", "5分钟"}};
  std::string message;
  for (const std::string_view part : Split(key, "+")) {
    // A part without an example stays as it is, including the lone blank. The key above thus gives
    // "禁言50002 5分钟".
    message += kExamples.contains(part) ? kExamples.at(part) : part;
  }
  // A keyword or a question must not occur in the other samples, which it would catch.
  const char* argument = key == "删除定时任务*"     ? "1"
                         : key.ends_with("QQ*")     ? "50002"
                         : key.ends_with("违禁词*") ? "34"
                         : Contains(key, "问")      ? "78"
                                                    : "12";
  // The first test that holds picks the argument, and every star in the message gets that same
  // one: "删除定时任务*" becomes "删除定时任务1".
  return ReplaceAll(message, "*", argument);
}

bool Undoes(std::string_view key) {
  // A verb counts wherever it stands in the key. The plus sign in "踢+" limits it to keys where
  // that word ends a part.
  return std::ranges::any_of(std::array{"关闭", "删", "清空", "取消", "减", "踢+", "全局踢出"},
                             [key](const char* verb) { return Contains(key, verb); });
}

Snapshot MakeNewGroupFiles() {
  Rig rig;
  rig.Put(GroupFile("关键词", kOtherGroup), "关键词", "关键词7", "外链[+]撤回[+]不回复[+]1[+]假");
  rig.Say(kOtherMember, "大家好");
  return TakeSnapshot(rig.data);
}

// What only the settings window sets.
void PutWindowSettings(Rig& rig) {
  const std::string_view owner = "10001\\主人系统\\配置.ini";
  for (const char* key : {"收到私聊信息", "被加好友", "被邀请进群"}) {
    rig.Put(owner, "配置", key, "通知主人");
  }
  for (const char* key : {"被踢通知主人", "被禁言通知主人", "被升管通知主人", "被降管通知主人",
                          "被加好友发送信息", "进群开启群管", "进群开启菜单"}) {
    rig.Put(owner, "配置", key, "1");
  }
  rig.Put(owner, "配置", "使用配置", "666666");
  rig.Put("10001\\问答系统\\好友问答.ini", "好友问答", "好友问答1", "在吗[+]模糊[+]在[换行][头像]");
  rig.Put(GroupFile("问答系统"), "群临时问答", "群临时问答1", "在吗[+]精准[+]在");
  rig.Put("信息转发\\信息转发.ini", "信息转发", "信息转发1",
          "555555[+]空[+]秘密[+]空[+]旧*新[+]666666[+]前[+]后");
}

Snapshot MakeBusyGroupFiles() {
  // Starting from the new set keeps the keyword of kOtherGroup there for the samples to copy.
  Rig rig(NewGroupFiles());
  PutWindowSettings(rig);
  for (const Sample& sample : Samples()) {
    if (!Undoes(sample.key)) rig.Say(kOwner, sample.message);
  }
  // This list does not pass through Undoes, so "取消针对50002" is said although it contains 取消.
  for (const char* command :
       {"取消针对50002", "设置批量加黑分割符", "设置批量加白分割符", "限制字数200", "限制重复数2",
        "警告50002", "设置字数超过执行警告并撤回", "设置重复发言执行警告并禁言",
        "设置发言刷屏执行撤回并踢出", "设置名片检测执行撤回并禁言",
        "指令添加违禁词处理方式警告并撤回", "添加违禁词广告",
        "设置防撤回提示语句[撤回昵称][撤回信息]", "设置闪照还原提示语句[昵称][图片]",
        "设置进群欢迎语句[新人昵称][个签][头像]", "设置退群提示语句[退群昵称][群名]"}) {
    rig.Say(kOwner, command);
  }
  rig.Put("10001\\进群验证\\验证.ini", "验证时间", "50002", "60");
  rig.Deliver(Rig::Event(FrameworkEventType::kMemberInvited, kOtherMember));
  rig.Deliver(Rig::Event(FrameworkEventType::kFriendRequest, kOtherMember));
  rig.Whisper(kOtherMember, "你好");
  return TakeSnapshot(rig.data);
}

}  // namespace

Rig::Rig(const Snapshot& start) {
  // With an empty `current`, every file in `start` counts as new and is written, and nothing is
  // removed.
  Restore(data, {}, start);
  host.SetAccounts(R"({"QQlist":{"10001":{"昵称":"穗鸣"}}})");
  host.SetGroups(kRobot, {{kGroup, "一群"}, {kOtherGroup, "二群"}});
  host.SetAdmins(kGroup, {kRobot, kGroupOwner, kAdmin});
}

GroupMessageEvent Rig::Numbered(int32_t number, QQ sender, std::string_view content) {
  GroupMessageEvent message = Message(sender, content);
  message.messageReq = number;
  message.messageRandom = number;
  return message;
}

const std::vector<Sample>& Samples() {
  static const std::vector<Sample> kSamples = [] {
    std::vector<Sample> samples;
    // These hold no placeholders, so one text serves as key, trigger and message. The busy set
    // says the first and skips the second, which contains 关闭.
    for (const char* uncatalogued : {"开启菜单", "关闭菜单"}) {
      samples.push_back({uncatalogued, uncatalogued, uncatalogued});
    }
    for (const CommandCategory& category : CommandCatalogue()) {
      for (const CatalogueEntry& entry : category.commands) {
        samples.push_back(
            {std::string(entry.key), std::string(entry.trigger), MessageFor(entry.key)});
      }
    }
    return samples;
  }();
  return kSamples;
}

const Snapshot& NewGroupFiles() {
  static const Snapshot kFiles = MakeNewGroupFiles();
  return kFiles;
}

const Snapshot& BusyGroupFiles() {
  static const Snapshot kFiles = MakeBusyGroupFiles();
  return kFiles;
}

}  // namespace suiming::trust
