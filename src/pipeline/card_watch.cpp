#include "pipeline/card_watch.h"

#include <algorithm>
#include <tuple>

#include "chat/command.h"
#include "chat/group.h"
#include "chat/jobs.h"
#include "chat/tasks.h"
#include "events/departures.h"
#include "pipeline/white_lists.h"
#include "settings/card_record_file.h"

namespace suiming {
namespace {

void Act(Group& group, QQ member, std::string_view recorded) {
  const std::string action = group.settings.Get(card_record::kAction);
  if (action == card_record::kKick) std::ignore = KickAndRecord(group, member);
  if (action == card_record::kRestore || action == card_record::kRestoreAndMute) {
    group.host.SetGroupCard(group.robot, group.number, member, recorded);
  }
  if (action == card_record::kRestoreAndMute) {
    group.Mute(member, std::chrono::minutes(group.settings.GetInt32(card_record::kMuteMinutes)));
  }
}

void Announce(Group& group, const GroupMemberEntry& member, std::string_view recorded) {
  if (!group.settings.IsOn(card_record::kAnnounce)) return;
  group.Say(Fill(group.settings.Get(card_record::kAnnouncement),
                 {LineBreakVariable(),
                  {"[旧名片]", FromMember(member.card)},
                  {"[新名片]", FromMember(recorded)},
                  {"[成员昵称]", group.NicknameOf(member.qq)},
                  {"[成员QQ]", member.qq},
                  {"[at成员QQ]", Mention(member.qq)},
                  {"[时间]", group.TimeNow()}},
                 Case::kExact));
}

void CompareCard(Group& group, const GroupMemberEntry& member) {
  const std::string recorded = group.settings.Get(card_record::kCards, std::to_string(member.qq));
  // The file cannot tell a card from the same one with blanks or quotes around it.
  if (recorded == member.card || recorded == AsReadBack(FirstLine(member.card))) return;
  const WhiteListing listing = FindOnWhiteLists(group.settings, member.qq, lists::kSkipCardWatch,
                                                lists::kGlobalSkipCardWatch);
  if (listing == WhiteListing::kUnknown) LogFailedRead(group);
  if (listing != WhiteListing::kNotListed) return;
  Act(group, member.qq, recorded);
  Announce(group, member, recorded);
  group.settings.Refresh();
}

bool AwaitNextPass(Group& group, const std::stop_token& stop) {
  group.settings.Refresh();
  const int32_t minutes = std::max(1, group.settings.GetInt32(card_record::kIntervalMinutes));
  const bool due = group.context.clock.DelayWithEvents(std::chrono::minutes(minutes), stop);
  group.settings.Refresh();
  return due;
}

}  // namespace

void RecordGroupCards(const Context& context, int32_t index) {
  const std::optional<CardWatchTarget> target = context.jobs.cardWatchTargets.Get(index);
  if (!target) return;

  Settings settings(context.store, target->robot, target->group);
  const auto members = context.host.GetGroupMemberList(target->robot, target->group);
  const bool recorded = settings.Edit(card_record::kFile, [&](IniFile& ini) {
    for (const GroupMemberEntry& member : members) {
      ini.Set(card_record::kCards.name, std::to_string(member.qq), member.card);
    }
  });
  // Without the records, every card in the group would count as changed.
  if (!recorded || members.empty()) return;
  context.tasks.Start(Crew::kCardWatches, [&context, index](const std::stop_token& stop) {
    WatchGroupCards(context, index, stop);
  });
}

void WatchGroupCards(const Context& context, int32_t index, const std::stop_token& stop) {
  const std::optional<CardWatchTarget> target = context.jobs.cardWatchTargets.Take(index);
  if (!target) return;

  Group group(context, target->robot, target->group);
  while (AwaitNextPass(group, stop)) {
    for (const auto& member : group.host.GetGroupMemberList(group.robot, group.number)) {
      if (stop.stop_requested()) return;
      CompareCard(group, member);
    }
  }
}

}  // namespace suiming
