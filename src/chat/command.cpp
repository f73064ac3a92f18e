#include "chat/command.h"

#include <tuple>

#include "settings/owner_config_file.h"

namespace suiming {
namespace {

Variables Joined(Variables first, const Variables& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

std::string ReplyTemplate(const Call& call) {
  return call.settings.GetOr({command_config::kReplies, call.command.key}, call.command.reply);
}

Outcome Tell(const Call& call, std::string_view notice) {
  call.group.Say(Concat(Mention(call.sender), " ", notice));
  return Outcome::kAnswered;
}

}  // namespace

Outcome Call::Reply(const Variables& own) const {
  return ReplyWith(Joined({SenderMention(), LineBreakVariable()}, own));
}

Outcome Call::ReplyAboutTarget(const Variables& own) const {
  group.Say(TextAboutTarget(own));
  return Outcome::kAnswered;
}

std::string Call::TextAboutTarget(const Variables& own) const {
  return Fill(ReplyTemplate(*this), Joined({SenderMention(),
                                            LineBreakVariable(),
                                            {"[被操作QQ]", target},
                                            {"[被操作昵称]", group.NicknameOf(target)},
                                            {"[at被操作QQ]", Mention(target) + " "}},
                                           own));
}

Outcome Call::ReplyBreakingLinesLast(const Variables& own) const {
  return ReplyWith(Joined(Joined({SenderMention()}, own), {LineBreakVariable()}));
}

Outcome Call::ReplyWith(const Variables& variables) const {
  group.Say(Fill(ReplyTemplate(*this), variables));
  return Outcome::kAnswered;
}

Outcome Call::SaveFailed() const {
  ReportFailedSave(group, sender);
  return Outcome::kAnswered;
}

Outcome Call::OperationFailed() const { return Tell(*this, "操作失败"); }

Outcome Call::ReadFailed() const {
  LogFailedRead(group);
  return OperationFailed();
}

Outcome Call::TargetProtected() const {
  return OwnersUnknown() ? ReadFailed() : Tell(*this, "你无权操作对方QQ");
}

PermissionLevel Call::Level() const {
  return ParsePermissionLevel(settings.Get(command_config::kLevels, command.key))
      .value_or(command.level);
}

bool Call::IsProtected(QQ qq) const {
  // Without the list of owners, anybody may be one.
  return !group.IsOwner(sender) && group.MayBeManagement(qq);
}

bool Call::OwnersUnknown() const { return !settings.IsReadable(owner_config::kFile); }

Variable Call::SenderMention() const {
  return {"[at发言人]", Mention(sender) + (command.blankAfterMention ? " " : "")};
}

void LogFailedSave(const Group& group) {
  group.host.OutputLog(Concat("保存失败：", group.settings.FailedPath()));
}

void LogFailedRead(Group& group) { LogFailedRead(group, group.settings); }

void LogFailedRead(const Group& group, Settings& from) { LogFailedRead(group.host, from); }

void LogFailedRead(const HostApi& host, Settings& from) {
  for (const std::string& path : from.TakeUnreadPaths()) host.OutputLog(Concat("读取失败：", path));
}

bool IsHeldBack(Group& group, QQ sender) {
  if (!group.senderMayBeStopped) return false;
  // Asked again: the dispatcher forgets the paths that it has not told before the steps that may
  // hold back, so that only a step that does names them.
  std::ignore = group.IsListedSpeaker(sender);
  std::ignore = group.IsTargeted(sender);
  LogFailedRead(group);
  return true;
}

void ReportFailedSave(const Group& group, QQ sender) {
  LogFailedSave(group);
  group.Say(Mention(sender) + " 失败 原因：保存失败");
}

}  // namespace suiming
