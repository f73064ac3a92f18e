#include "events/verification.h"

#include "chat/command.h"
#include "chat/jobs.h"
#include "chat/tasks.h"
#include "events/departures.h"
#include "settings/join_config_file.h"
#include "settings/pending_verification_file.h"
#include "toolkit/random.h"

namespace suiming {
namespace {

constexpr int32_t kLowestCode = 10000;
constexpr int32_t kHighestCode = 99999;
constexpr std::chrono::seconds kTick{1};

// Marked as running from before the thread starts, so that no message comes between.
void StartCountdown(const Context& context, const PendingVerification& job) {
  context.jobs.runningCountdowns.Add(job.robot, job.member);
  const int32_t index = context.jobs.pendingVerifications.Add(job);
  const bool started = context.tasks.Start(Crew::kJobs, [&context, index](const auto& stop) {
    ExpireJoinVerification(context, index, stop);
  });
  if (started) return;
  context.jobs.pendingVerifications.Take(index);
  context.jobs.runningCountdowns.Remove(job.robot, job.member);
  context.host.OutputLog(Concat("无法开始验证倒计时：", job.member));
}

// Takes the mark that StartCountdown set.
struct CountdownEnd {
  const Context& context;
  const PendingVerification& job;
  ~CountdownEnd() { context.jobs.runningCountdowns.Remove(job.robot, job.member); }
};

enum class Countdown {
  kRunning,
  kHeld,  // Neither counted nor ended, while a file that might spare the member cannot be read.
  kCalledOff,
  kTimeUp,
};

// One transaction, so that an entry that was just removed is never written back, and so that of an
// answer and the time-out only one finds the entry. The time is up only while `mayExpel`.
Countdown Tick(Settings& settings, QQ member, bool mayExpel) {
  if (!settings.IsReadable(pending_verification::kFile)) return Countdown::kHeld;
  const std::string key = std::to_string(member);
  Countdown state = Countdown::kRunning;
  const bool saved = settings.Edit(pending_verification::kFile, [&](IniFile& ini) {
    const std::string_view left = ini.Get(pending_verification::kSecondsLeft.name, key);
    if (left.empty()) {
      state = Countdown::kCalledOff;
    } else if (ToInt64(left) != 1) {
      ini.Add(pending_verification::kSecondsLeft.name, key, -1);
    } else if (mayExpel) {
      state = Countdown::kTimeUp;
      pending_verification::Remove(ini, member);
    } else {
      state = Countdown::kHeld;
    }
  });
  return saved ? state : Countdown::kRunning;
}

// The text says that the member has been kicked, so it waits for the host to have done it.
void Expel(Group& group, QQ member) {
  if (!KickAndRecord(group, member)) return;
  group.Say(Fill(group.settings.Get(join::kFailedText),
                 {{"[秒数]", group.settings.Get(join::kVerifySeconds)},
                  LineBreakVariable(),
                  {"[头像]", group.AvatarOf(member)},
                  {"[at进群QQ]", Mention(member)}},
                 Case::kExact));
}

struct Judgement {
  bool passes = false;
  std::string reminder;  // Follows the member's mention. None under an unknown mode.
};

Judgement JudgeAnswer(std::string_view answer, std::string_view mode, std::string_view code,
                      std::string_view phrase) {
  if (mode == join::kByCode) {
    return {Contains(answer, code), Concat("请尽快发送您的验证码：", code)};
  }
  if (mode == join::kByCustomText) {
    return {Contains(answer, phrase), Concat(" 请尽快发送：", phrase, " 进行验证")};
  }
  return {.passes = mode == join::kByAnyMessage};
}

void Greet(Group& group, QQ member, std::string_view groupName) {
  const NewcomerTexts texts(group, member, group.NicknameOf(member), groupName);
  group.Say(texts.Filled(join::kPassedText,
                         {"[性别]", "[等级]", "[年龄]", "[国家]", "[省份]", "[城市]", "[群人数]",
                          "[群名]", "[群号]", "[个签]", "[时间]", "[换行]", "[at新人QQ]",
                          "[新人昵称]", "[新人QQ]", "[头像]", "[at进群QQ]", "[昵称]"}));
}

}  // namespace

void Challenge(Group& group, QQ member, NewcomerTexts texts) {
  group.context.jobs.unsavedPasses.Remove(group.robot, member);
  const int32_t seconds = group.settings.GetInt32(join::kVerifySeconds);
  const int32_t code = RandomInRange(kLowestCode, kHighestCode);
  const bool pending = group.settings.Edit(pending_verification::kFile, [&](IniFile& ini) {
    const std::string key = std::to_string(member);
    ini.Set(pending_verification::kSecondsLeft.name, key, std::to_string(seconds));
    ini.Set(pending_verification::kCodes.name, key, std::to_string(code));
  });
  if (!pending) LogFailedSave(group);

  texts.Define("[秒数]", seconds);
  texts.Define("[验证码]", code);
  group.Say(texts.Filled(
      join::kChallengeText,
      {"[秒数]",       "[验证码]",   "[at新人QQ]", "[新人昵称]", "[新人QQ]", "[性别]",
       "[等级]",       "[年龄]",     "[国家]",     "[省份]",     "[城市]",   "[群人数]",
       "[群名]",       "[群号]",     "[个签]",     "[时间]",     "[换行]",   "[操作QQ]",
       "[操作QQ昵称]", "[at操作QQ]", "[at进群QQ]", "[头像]"}));
  if (pending) StartCountdown(group.context, {group.robot, group.number, member});
}

bool CheckVerificationAnswer(Group& group, QQ sender, std::string_view content,
                             std::string_view groupName) {
  Settings& settings = group.settings;
  UnsavedPasses& unsaved = group.context.jobs.unsavedPasses;
  const std::string key = std::to_string(sender);
  if (unsaved.Contains(group.robot, sender)) return false;
  const std::optional<std::string> left =
      settings.TryGet({pending_verification::kSecondsLeft, key});
  if (!left && !group.context.jobs.runningCountdowns.Contains(group.robot, sender)) return false;
  if (left && left->empty()) return false;
  // His message may be his answer, which nothing else may take; he is judged once both can be read.
  if (!left || !settings.IsReadable(join::kFile)) {
    LogFailedRead(group);
    return true;
  }

  const auto [passes, reminder] =
      JudgeAnswer(content, settings.Get(join::kVerifyMode),
                  settings.Get(pending_verification::kCodes, key), settings.Get(join::kCustomText));
  if (!passes) {
    if (!reminder.empty()) group.Say(Mention(sender) + reminder);
    return false;
  }
  // Before the greeting, whose avatar may take longer to fetch than the countdown has left. Marked
  // first, so that no tick of the countdown comes between.
  unsaved.Add(group.robot, sender);
  bool inTime = false;
  const bool saved = settings.Edit(pending_verification::kFile, [&](IniFile& ini) {
    inTime = pending_verification::Remove(ini, sender);
  });
  if (!saved) {
    // He is not greeted, but the message goes no further and the time-out spares him.
    LogFailedSave(group);
    return true;
  }
  unsaved.Remove(group.robot, sender);
  if (!inTime) return false;
  Greet(group, sender, groupName);
  return true;
}

void ExpireJoinVerification(const Context& context, int32_t index, const std::stop_token& stop) {
  const std::optional<PendingVerification> job = context.jobs.pendingVerifications.Take(index);
  if (!job) return;
  const CountdownEnd end{context, *job};

  Group group(context, job->robot, job->group);
  bool held = false;
  do {
    // The entry is left alone: the answer may be being saved this moment.
    if (context.jobs.unsavedPasses.Contains(job->robot, job->member)) return;
    const Countdown state =
        Tick(group.settings, job->member, group.settings.IsReadable(join::kFile));
    if (state == Countdown::kTimeUp) Expel(group, job->member);
    if (state == Countdown::kCalledOff || state == Countdown::kTimeUp) return;
    // Told once for each time that it comes to a hold, not every second.
    if (state == Countdown::kHeld && !held) LogFailedRead(group);
    held = state == Countdown::kHeld;
    group.settings.Refresh();
  } while (context.clock.DelayWithEvents(kTick, stop));
}

}  // namespace suiming
