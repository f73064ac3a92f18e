#include "events/invitations.h"

#include "settings/invitation_file.h"

namespace suiming {
namespace {

invitation::Counts AddInvitation(IniFile& ini, std::string_view inviter, std::string_view invitee,
                                 LocalTime now) {
  ini.Set(invitation::kInviters.name, invitee, inviter);

  invitation::Counts counts = invitation::ReadCounts(ini, inviter);
  ini.Set(invitation::kTotals.name, inviter, std::to_string(++counts.total));
  if (counts.olderForm) ini.Set(invitation::kDepartures.name, inviter, std::to_string(counts.left));

  const std::string today = invitation::DayListSection(now);
  ini.Set(today, inviter, Concat(invitee, "|", ini.Get(today, inviter)));
  ini.Add(invitation::DayCountSection(now), inviter);
  return counts;
}

}  // namespace

void CountInvitation(Group& group, QQ inviter, QQ invitee) {
  const LocalTime now = group.context.clock.Now();
  invitation::Counts counts;
  const bool saved = group.settings.Edit(invitation::kFile, [&](IniFile& ini) {
    counts = AddInvitation(ini, std::to_string(inviter), std::to_string(invitee), now);
  });
  if (!saved || !group.settings.IsOn(invitation::kInvited.enabled)) return;

  group.Say(Fill(group.settings.Get(invitation::kInvited.text),
                 {LineBreakVariable(),
                  {"[at邀请人]", Mention(inviter)},
                  {"[at被邀请人]", Mention(invitee)},
                  {"[有效邀请数]", counts.Effective()},
                  {"[退群人数]", counts.left},
                  {"[总邀请数]", counts.total}},
                 Case::kExact));
}

}  // namespace suiming
