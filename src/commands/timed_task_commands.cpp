#include "commands/timed_task_commands.h"

#include "services/timed_messages.h"
#include "settings/entry_fields.h"
#include "settings/timed_message_file.h"

namespace suiming {
namespace {

Outcome ReplyWithResult(const Call& call, std::string_view result) {
  return call.ReplyBreakingLinesLast({{"[结果]", result}});
}

Outcome StartLoop(Call& call) {
  switch (StartTimedLoop(call.group.context)) {
    case StartResult::kStarted: return ReplyWithResult(call, "成功");
    case StartResult::kAlreadyRunning:
      return ReplyWithResult(call, "失败 原因：定时已经开启请勿重复开启");
    default: return ReplyWithResult(call, "失败 原因：无法启动定时线程");
  }
}

Outcome StopLoop(Call& call) {
  return ReplyWithResult(call,
                         StopTimedLoop(call.group.context) ? "成功" : "失败 原因：定时还未开启");
}

std::string Listing(const std::vector<IniEntry>& entries) {
  if (entries.empty()) return "您还未添加任何任务";
  constexpr size_t kFieldCount = 5;
  std::vector<std::string> lines;
  for (const auto& [key, value] : entries) {
    const std::optional<TimedMessageEntry> entry = TimedMessageEntry::Parse(value);
    if (!entry || CountFields(value) != kFieldCount) continue;
    lines.push_back(Concat(key, ":发送时间=", entry->time, "发送类型=", entry->kind, "发送目标=",
                           entry->targets, "信息内容=", entry->content, "框架QQ=", entry->robot));
  }
  return Join(lines, kLineBreak);
}

Outcome List(Call& call) {
  const std::optional<std::vector<IniEntry>> entries =
      call.settings.TryEntries(timed::kEntries.section);
  if (!entries) return call.ReadFailed();
  return call.ReplyBreakingLinesLast({{"[定时数据]", Listing(*entries)}});
}

// An entry is named by its whole key or by its number.
Outcome Delete(Call& call) {
  std::string result = "删除失败 原因：未找到指定任务";
  const bool saved = call.settings.Edit(timed::kFile, [&](IniFile& ini) {
    for (const std::string& key :
         {call.argument, Concat(timed::kEntries.keyPrefix, call.argument)}) {
      if (timed::kEntries.Remove(ini, key)) {
        result = Concat("删除", key, "成功");
        return;
      }
    }
  });
  return saved ? ReplyWithResult(call, result) : call.SaveFailed();
}

// The trigger, a time, one blank and the content. Both are given as they are stored.
std::optional<Match> TimeAndContentForm(const Attempt& attempt) {
  const std::string time = TextBetween(attempt.message, attempt.trigger, " ");
  const std::optional<Match> rest =
      NonEmptyArgumentForm({attempt.message, Concat(attempt.trigger, time, " "), attempt.settings});
  if (!rest || time.empty()) return std::nullopt;

  std::string content = StoreLineBreaks(rest->argument);
  if (!FitsInField(time) || !FitsInField(content)) return std::nullopt;
  return Match{
      .argument = ReplaceTextPairs(time, {{"点", timed::kHourUnit}, {"号", timed::kDayUnit}}),
      .secondArgument = std::move(content)};
}

Outcome Add(Call& call) {
  const std::string& time = call.argument;
  const std::string& content = call.secondArgument;
  const bool mutes = timed::IsMuteKind(content);
  const std::string entry = TimedMessageEntry{.time = time,
                                              .kind = mutes ? content : timed::kGroupMessage,
                                              .targets = std::to_string(call.group.number),
                                              .content = content,
                                              .robot = std::to_string(call.group.robot)}
                                .Text();
  if (!call.settings.Edit(timed::kFile,
                          [&](IniFile& ini) { timed::kEntries.Append(ini, entry); })) {
    return call.SaveFailed();
  }
  return call.ReplyBreakingLinesLast(
      {{"[时间]", FromMember(time)},
       {"[发送信息]", FromMember(mutes ? content : "发送群消息：" + content)}});
}

// What the whole family has in common.
Command Row(Command row) {
  row.level = PermissionLevel::kSuperAdmins;
  row.blankAfterMention = true;
  row.refusal = "";
  return row;
}

}  // namespace

const CommandTable& TimedTaskCommands() {
  static const CommandTable kTable = {
      Row({.key = "开启定时", .reply = "[at发言人] 开启定时[结果]", .act = StartLoop}),
      Row({.key = "关闭定时", .reply = "[at发言人] 关闭定时[结果]", .act = StopLoop}),
      Row({.key = "查定时任务", .reply = "[at发言人] [换行][定时数据]", .act = List}),
      Row({.key = "删除定时任务*",
           .form = ArgumentForm,
           .reply = "[at发言人] [结果]",
           .act = Delete}),
      Row({.key = "添加定时任务+时间+空格+内容",
           .form = TimeAndContentForm,
           .reply = "[at发言人] 添加定时任务[时间][发送信息]成功",
           .act = Add}),
  };
  return kTable;
}

bool HandleTimedTaskCommands(Group& group, QQ sender, std::string_view content) {
  return TimedTaskCommands().Run(group, sender, content);
}

}  // namespace suiming
