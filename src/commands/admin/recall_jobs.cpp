#include "commands/admin/recall_jobs.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "chat/command.h"
#include "chat/jobs.h"
#include "chat/tasks.h"
#include "commands/admin/forms.h"
#include "settings/message_log_file.h"

namespace suiming {
namespace {

using namespace std::chrono_literals;

// One job's walk down a list of the log, from the entry that was the newest when it began. The
// logger and other jobs change the file meanwhile, so each entry is read afresh.
class RecallWalk {
 public:
  RecallWalk(Group& group, const RecallJob& job, std::stop_token stop)
      : group_(group), job_(job), stop_(std::move(stop)) {}

  // What came of it, for the reply.
  std::string Run() {
    if (job_.count <= 0) return "";
    if (job_.target && IsOutOfReach(*job_.target)) return "撤回失败 原因：机器人无权操作对方QQ";

    const std::optional<std::vector<IniEntry>> listed =
        group_.settings.TryEntries({message_log::kFile, List()});
    bool unread = !listed;
    for (const std::string& key : listed ? KeysNewestFirst(*listed) : std::vector<std::string>()) {
      if (recalled_ == job_.count || stop_.stop_requested()) break;
      unread = !DealWith(key);
      if (unread) break;
    }
    std::string progress = Concat("已成功撤回", recalled_, "条信息");
    if (recalled_ == job_.count) return progress;
    // The log may hold more than it could be seen to.
    if (unread) {
      LogFailedRead(group_);
      return Concat("撤回失败 原因：读取失败 ", progress);
    }
    return Concat("撤回失败 原因：未储存", job_.count, "条信息 ", progress);
  }

 private:
  std::string List() const {
    return job_.target ? message_log::SenderList(*job_.target)
                       : std::string(message_log::kGroupList);
  }

  std::string TwinList(const MessageLogEntry& entry) const {
    return job_.target ? std::string(message_log::kGroupList)
                       : message_log::SenderList(entry.sender);
  }

  static std::vector<std::string> KeysNewestFirst(const std::vector<IniEntry>& entries) {
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    for (const IniEntry& entry : entries) keys.emplace_back(entry.key);
    std::ranges::reverse(keys);
    return keys;
  }

  // Only the group's owner can take back what an administrator said.
  bool IsOutOfReach(QQ sender) {
    return sender != group_.robot && group_.IsAdmin(sender) && !group_.IsOwnedByRobot();
  }

  // False when the log could not be read.
  bool DealWith(std::string_view key) {
    const std::optional<std::string> stored =
        group_.settings.TryGet({{message_log::kFile, List()}, key});
    if (!stored) return false;
    const std::optional<MessageLogEntry> entry = MessageLogEntry::Parse(*stored);
    if (entry && !job_.target && IsOutOfReach(entry->sender)) {
      Forget(key, std::nullopt);
      return true;
    }
    if (entry && !Recall(*entry)) return true;
    Forget(key, entry);
    Pause();
    return true;
  }

  // False when it was stopped before the host had agreed or had refused for the last time.
  bool Recall(const MessageLogEntry& entry) {
    constexpr int kAttempts = 10;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      if (group_.host.RecallGroupMessage(entry.robot, entry.group, entry.messageRandom,
                                         entry.messageReq)) {
        ++recalled_;
        break;
      }
      if (!Pause()) return false;
    }
    return true;
  }

  // Removes the key from the list, and with `entry` the message's other copy too.
  void Forget(std::string_view key, const std::optional<MessageLogEntry>& entry) {
    BestEffort(group_.settings.Edit(message_log::kFile, [&](IniFile& log) {
      log.Remove(List(), key);
      if (entry) log.Remove(TwinList(*entry), std::to_string(entry->twin));
    }));
  }

  bool Pause() {
    const bool goesOn = group_.context.clock.DelayWithEvents(100ms, stop_);
    group_.settings.Refresh();
    return goesOn;
  }

  Group& group_;
  const RecallJob& job_;
  const std::stop_token stop_;
  int32_t recalled_ = 0;
};

Outcome QueueRecallJob(const Call& call, std::optional<QQ> target) {
  const Context& context = call.group.context;
  const int32_t index = context.jobs.recallJobs.Add({.robot = call.group.robot,
                                                     .group = call.group.number,
                                                     .sender = call.sender,
                                                     .target = target,
                                                     .count = ToInt32(call.argument)});
  context.tasks.Start(Crew::kJobs, [&context, index](const std::stop_token& stop) {
    RunRecallJob(context, index, stop);
  });
  return Outcome::kPassedOn;
}

Command RecallCommand(std::string key, CommandForm form, Action act) {
  return {.key = std::move(key),
          .form = std::move(form),
          .reply = "[at发言人] [撤回结果]",
          .act = std::move(act),
          .blankAfterMention = true};
}

}  // namespace

Command admin::RecallMemberCommand() {
  return RecallCommand("撤回成员信息+对方QQ/at对方+ +条数", TargetAndCountForm,
                       [](Call& call) { return QueueRecallJob(call, call.target); });
}

Command admin::RecallGroupCommand() {
  return RecallCommand("撤回信息+条数", CountForm,
                       [](Call& call) { return QueueRecallJob(call, std::nullopt); });
}

void RunRecallJob(const Context& context, int32_t index, const std::stop_token& stop) {
  const std::optional<RecallJob> job = context.jobs.recallJobs.Take(index);
  if (!job) return;
  Group group(context, job->robot, job->group);
  const std::string result = RecallWalk(group, *job, stop).Run();
  if (stop.stop_requested()) return;

  const Command command = job->target ? admin::RecallMemberCommand() : admin::RecallGroupCommand();
  const Call call{{}, command, group, group.settings, job->sender};
  call.Reply({{"[撤回结果]", result}});
}

}  // namespace suiming
