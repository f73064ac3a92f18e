#include "events/departures.h"

#include <algorithm>

#include "events/black_listing.h"
#include "settings/black_list_reason_file.h"
#include "settings/invitation_file.h"
#include "settings/notice_config_file.h"
#include "settings/pending_verification_file.h"
#include "settings/statistics_file.h"

namespace suiming {
namespace {

// A way of going, as the records tell it from the other.
struct Departure {
  Setting listsGlobally;
  Setting listsInGroup;
  std::string_view reason;
  std::string_view statisticsKey;
};

constexpr Departure kKick{lists::kGlobalListKicked, lists::kListKicked, black_list_reason::kKicked,
                          statistics::kKicksKey};
constexpr Departure kLeave{lists::kGlobalListLeavers, lists::kListLeavers, black_list_reason::kLeft,
                           statistics::kLeavesKey};

void Announce(Group& group, const NoticeSetting& notice, const Variables& variables) {
  if (!group.settings.IsOn(notice.enabled)) return;
  group.Say(Fill(group.settings.Get(notice.text), variables, Case::kExact));
}

// The separators stay, so the list still counts the day's invitations.
std::string WithEntryEmptied(std::string_view list, std::string_view entry) {
  std::vector<std::string_view> entries = Split(list, "|");
  std::ranges::replace(entries, entry, std::string_view());
  return Join(entries, "|") + (EndsWith(list, "|") ? "|" : "");
}

void CountAgainstInviter(IniFile& ini, QQ member, LocalTime today) {
  const std::string invitee = std::to_string(member);
  const std::string inviter(ini.Get(invitation::kInviters.name, invitee));
  if (inviter.empty()) return;
  ini.Add(invitation::kDepartures.name, inviter);

  const std::string dayLists = invitation::DayListSection(today);
  const std::string_view invitedToday = ini.Get(dayLists, inviter);
  if (!HasEntry(invitedToday, "|", invitee)) return;
  ini.Set(dayLists, inviter, WithEntryEmptied(invitedToday, invitee));
  ini.Add(invitation::DayCountSection(today), inviter, -1);
}

void Record(Group& group, QQ member, const Departure& departure) {
  Settings& settings = group.settings;
  const LocalTime today = group.context.clock.Now();
  BestEffort(settings.Edit(pending_verification::kFile,
                           [&](IniFile& ini) { pending_verification::Remove(ini, member); }));
  if (settings.IsOn(departure.listsGlobally)) {
    PutOnBlackList(settings, BlackList::kGlobal, member, departure.reason);
  }
  if (settings.IsOn(departure.listsInGroup)) {
    PutOnBlackList(settings, BlackList::kGroup, member, departure.reason);
  }
  BestEffort(settings.Edit(invitation::kFile,
                           [&](IniFile& ini) { CountAgainstInviter(ini, member, today); }));
  BestEffort(settings.Edit(statistics::kFile, [&](IniFile& ini) {
    ini.Add(statistics::TotalsSection(today), departure.statisticsKey);
  }));
}

}  // namespace

void NotifyMemberKicked(Group& group, std::string_view groupName, QQ member,
                        std::string_view nickname, QQ operatorQQ, std::string_view operatorNickname,
                        KickOrigin origin) {
  if (origin == KickOrigin::kHost) {
    const ProfileValues profile = group.ProfileOf(member);
    Announce(group, notice::kKicked,
             {LineBreakVariable(),
              {"[群名]", FromMember(groupName)},
              {"[被踢QQ]", member},
              {"[群号]", group.number},
              {"[at被踢QQ]", Mention(member)},
              {"[时间]", group.TimeNow()},
              {"[被踢昵称]", FromMember(nickname)},
              {"[国家]", profile.country},
              {"[省份]", profile.province},
              {"[城市]", profile.city},
              {"[签名]", profile.signature},
              {"[头像]", group.AvatarOf(member)},
              {"[群人数]", group.MemberCount()},
              {"[操作QQ]", operatorQQ},
              {"[操作QQ昵称]", FromMember(operatorNickname)},
              {"[at操作QQ]", Mention(operatorQQ)}});
  }
  Record(group, member, kKick);
}

void NotifyMemberLeft(Group& group, std::string_view groupName, QQ member,
                      std::string_view nickname) {
  const ProfileValues profile = group.ProfileOf(member);
  Announce(group, notice::kLeft,
           {LineBreakVariable(),
            {"[群名]", FromMember(groupName)},
            {"[退群QQ]", member},
            {"[群号]", group.number},
            {"[at退群QQ]", Mention(member)},
            {"[时间]", group.TimeNow()},
            {"[国家]", profile.country},
            {"[省份]", profile.province},
            {"[城市]", profile.city},
            {"[签名]", profile.signature},
            {"[头像]", group.AvatarOf(member)},
            {"[退群昵称]", FromMember(nickname)},
            {"[群人数]", group.MemberCount()}});
  Record(group, member, kLeave);
}

bool KickAndRecord(Group& group, QQ member) {
  if (!group.Kick(member)) return false;
  Record(group, member, kKick);
  return true;
}

}  // namespace suiming
