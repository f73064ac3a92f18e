#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "chat/command_form.h"
#include "chat/group.h"
#include "chat/permission_level.h"
#include "chat/reply_template.h"
#include "settings/command_config_file.h"

namespace suiming {

// An answered message goes no further; one that is passed on is tried on the next command.
enum class Outcome { kPassedOn, kAnswered };

struct Call;
using Action = std::function<Outcome(Call&)>;

// One chat command. A group can replace its trigger, its level and its reply, under its key.
struct Command {
  std::string key;
  std::string trigger;  // Left empty: the key up to its first "*" or "+".
  CommandForm form;     // Left empty: ExactForm.
  PermissionLevel level = PermissionLevel::kAdmins;
  bool protects = false;  // Only the owner may aim it at a member of the management.
  // Left empty: "[at发言人] " and 开启成功！, 关闭成功！ or 设置成功！, by the key.
  std::string reply;
  Action act;

  // The few commands that speak differently from the rest.
  bool blankAfterMention = false;  // In the reply.
  bool namesOwnLevel = true;       // In the refusal, when the group has stored no level.
  std::string_view refusal = command_config::kDefaultRefusal;
};

// A command that matched a message whose sender may use it: what its action works with. The action
// ends by returning one of the replies below.
struct Call : Match {
  const Command& command;
  Group& group;
  Settings& settings;
  QQ sender;

  // The command's reply, filled with [at发言人], [换行] and then `own`.
  Outcome Reply(const Variables& own = {}) const;

  // The same with [被操作QQ], [被操作昵称] and [at被操作QQ] before `own`.
  Outcome ReplyAboutTarget(const Variables& own = {}) const;
  std::string TextAboutTarget(const Variables& own) const;  // Filled, and not sent.

  // The same as Reply with [换行] last, so that it is also found in the values of `own`.
  Outcome ReplyBreakingLinesLast(const Variables& own) const;

  // The command's reply, filled with exactly these.
  Outcome ReplyWith(const Variables& variables) const;

  // Reply if `saved`, otherwise SaveFailed.
  Outcome Confirm(bool saved) const { return saved ? Reply() : SaveFailed(); }

  // In place of the reply: a file could not be written, which the host's log is told too; the host
  // refused; the target is protected, or ReadFailed while the owners cannot be read.
  Outcome SaveFailed() const;
  Outcome OperationFailed() const;
  Outcome TargetProtected() const;

  // In place of an answer that a file which cannot be read would have given: OperationFailed, and
  // the host's log is told which file it was.
  Outcome ReadFailed() const;

  // The level that the group has stored for the command, or else the command's own.
  PermissionLevel Level() const;

  // Whether this sender may not aim a protecting command at `qq`.
  bool IsProtected(QQ qq) const;

  // Whether the list of owners cannot be read, so that the sender may be one whom a refusal
  // would wrong. The file is then kept for the host's log.
  bool OwnersUnknown() const;

  // [at发言人], as this command's reply spells it.
  Variable SenderMention() const;
};

// What a reply with [结果] says in place of an answer that a file which cannot be read would have
// given. The host's log is to be told which file it was.
inline constexpr std::string_view kReadFailedResult = "失败 原因：读取失败";

// After a write that failed: tells the host's log which file it was, and the sender that it failed.
void LogFailedSave(const Group& group);
void ReportFailedSave(const Group& group, QQ sender);

// After a file that exists could not be read, where acting as if it were empty might do harm, or
// an answer would be wrong: tells the host's log each file that the view could not read and has
// not told of yet. `from` is the view of another group through which it was read.
void LogFailedRead(Group& group);
void LogFailedRead(const Group& group, Settings& from);
void LogFailedRead(const HostApi& host, Settings& from);

// Whether the message is held back from its rewards, answers and commands, as a file that cannot be
// read might have stopped it (Group::senderMayBeStopped). The host's log is then told of each such
// file that it has not been told of yet.
bool IsHeldBack(Group& group, QQ sender);

}  // namespace suiming
