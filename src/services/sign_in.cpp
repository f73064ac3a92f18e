#include "services/sign_in.h"

#include "chat/command.h"
#include "chat/red_packet.h"
#include "settings/sign_in_file.h"

namespace suiming {
namespace {

bool IsSignInWord(Settings& settings, std::string_view message) {
  return HasEntry(settings.GetOr(sign_in::kWords, sign_in::kDefaultWords), "|", message);
}

// False when the member has signed in that day already.
bool Record(IniFile& ini, std::string_view member, LocalTime now) {
  const std::string day = sign_in::DaySection(now);
  if (ini.Get(day, member) == sign_in::kSignedIn) return false;
  ini.Set(day, member, sign_in::kSignedIn);
  ini.Set(sign_in::kLastSignIns.name, member, DayText(now));
  ini.Add(sign_in::MonthSection(now), member);
  return true;
}

void GiveLikes(const Group& group, QQ member) {
  constexpr int kMostLikes = 20;
  for (int i = 0; i < kMostLikes; ++i) {
    const std::string answer = group.host.SendProfileLike(group.robot, member);
    if (Contains(answer, "无权限") || Contains(answer, "最多")) return;
  }
}

// Counts one more red packet, unless a limit is reached.
bool CountRedPacket(IniFile& ini, LocalTime now) {
  const std::string_view counts = sign_in::kRedPacketCounts.name;
  const std::string_view total = sign_in::kRedPacketTotal.key;
  const std::string today = DayText(now);
  const auto isReached = [&](const Setting& setting, std::string_view counter) {
    const std::string_view limit = ini.Get(setting.section.name, setting.key);
    return !limit.empty() && ToInt64(ini.Get(counts, counter)) >= ToInt64(limit);
  };
  if (isReached(sign_in::kTotalLimit, total) || isReached(sign_in::kDailyLimit, today))
    return false;
  ini.Add(counts, today);
  ini.Add(counts, total);
  return true;
}

// It is counted before it is sent, so one that the host refuses counts too.
void GiveRedPacket(Group& group, QQ member, LocalTime now) {
  bool counted = false;
  if (!group.settings.Edit(sign_in::kFile,
                           [&](IniFile& ini) { counted = CountRedPacket(ini, now); })) {
    LogFailedSave(group);
  } else if (counted) {
    SendRedPacket(group, member, group.settings.GetInt32(sign_in::kRedPacketAmount));
  }
}

void Announce(Group& group, const NoticeSetting& notice, QQ member, LocalTime now) {
  if (!group.settings.IsOn(notice.enabled)) return;
  const std::string daysThisMonth =
      group.settings.Get({sign_in::kFile, sign_in::MonthSection(now)}, std::to_string(member));
  group.Say(Fill(group.settings.Get(notice.text),
                 {LineBreakVariable(),
                  {"[at签到QQ]", Mention(member)},
                  {"[头像]", group.AvatarOf(member)},
                  {"[本月签到]", daysThisMonth}},
                 Case::kExact));
}

}  // namespace

bool HandleSignIn(Group& group, QQ sender, std::string_view content) {
  Settings& settings = group.settings;
  if (!settings.IsOn(sign_in::kEnabled) || !IsSignInWord(settings, content)) return false;
  if (IsHeldBack(group, sender)) return false;

  const LocalTime now = group.context.clock.Now();
  bool isFirst = false;
  if (!settings.Edit(sign_in::kFile,
                     [&](IniFile& ini) { isFirst = Record(ini, std::to_string(sender), now); })) {
    ReportFailedSave(group, sender);
    return true;
  }
  if (isFirst && settings.IsOn(sign_in::kGiveLikes)) GiveLikes(group, sender);
  if (isFirst && settings.IsOn(sign_in::kGiveRedPacket)) GiveRedPacket(group, sender, now);
  Announce(group, isFirst ? sign_in::kSuccess : sign_in::kFailure, sender, now);
  return true;
}

}  // namespace suiming
