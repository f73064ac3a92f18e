#include "services/timed_messages.h"

#include "chat/jobs.h"
#include "chat/reply_template.h"
#include "host/host_api.h"
#include "settings/settings.h"
#include "settings/timed_message_file.h"
#include "toolkit/date_time.h"

namespace suiming {
namespace {

// The times are compared as texts, so "05分" and "8时" never come.
bool IsDue(std::string_view time, const DateTime& now) {
  const std::string hourly = Concat(now.minute, timed::kMinuteUnit);
  const std::string daily = Concat(now.hour, timed::kHourUnit, hourly);
  return time == hourly || time == daily || time == Concat(now.day, timed::kDayUnit, daily);
}

void Perform(const Context& context, const TimedMessageEntry& entry) {
  const QQ robot = ToInt64(entry.robot);
  const std::string message = Fill(
      entry.content,
      {LineBreakVariable(), {"[时间]", DateTimeText(context.clock.Now())}, {"[@全体]", "[@all] "}});
  for (const std::string_view part : Split(entry.targets, "|")) {
    const int64_t target = ToInt64(part);
    if (entry.kind == timed::kGroupMessage) {
      context.host.SendGroupMessage(robot, target, message);
    } else if (entry.kind == timed::kFriendMessage) {
      context.host.SendFriendMessage(robot, target, message);
    } else if (timed::IsMuteKind(entry.kind)) {
      context.host.MuteAll(robot, target, entry.kind == timed::kMuteAll);
    }
  }
}

void RunPass(const Context& context, const DateTime& minute) {
  Settings settings(context.store);
  for (const IniEntry& stored : settings.Entries(timed::kEntries.section)) {
    const std::optional<TimedMessageEntry> entry = TimedMessageEntry::Parse(stored.value);
    if (entry && IsDue(entry->time, minute)) Perform(context, *entry);
  }
}

Tasks::Body Loop(const Context& context) {
  return [&context](const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      const LocalTime minute = std::chrono::floor<std::chrono::minutes>(context.clock.Now());
      if (context.jobs.lastTimedPass.exchange(minute) != minute) RunPass(context, DateTime(minute));
      context.clock.DelayWithEvents(std::chrono::seconds(1), stop);
    }
  };
}

}  // namespace

StartResult StartTimedLoop(const Context& context) {
  return context.tasks.StartAlone(Crew::kTimedLoop, Loop(context));
}

bool StopTimedLoop(const Context& context) { return context.tasks.Stop(Crew::kTimedLoop); }

void RunTimedMessages(const Context& context) {
  if (context.tasks.IsRunning(Crew::kTimedLoop)) {
    context.tasks.RunHere(Crew::kTimedLoop, Loop(context));
  }
}

}  // namespace suiming
