#include "pipeline/checks/forbidden_words.h"
#include "pipeline/checks/penalty.h"
#include "pipeline/checks/stages.h"
#include "toolkit/date_time.h"

namespace suiming {
namespace {

// Returns the new card; empty when the group leaves cards alone.
std::string ReplaceCard(Group& group, QQ member) {
  const std::string pattern = group.settings.Get(violation::kReplacementCard);
  if (pattern.empty()) return {};

  const DateTime today(group.context.clock.Now());
  const ProfileValues profile = group.ProfileOf(member);
  std::string card = Fill(pattern, {{"[昵称]", group.NicknameOf(member)},
                                    {"[月]", today.month},
                                    {"[日]", today.day},
                                    {"[性别]", profile.sex},
                                    {"[国家]", profile.country},
                                    {"[省份]", profile.province},
                                    {"[城市]", profile.city},
                                    {"[年龄]", profile.age}});
  group.host.SetGroupCard(group.robot, group.number, member, card);
  return card;
}

}  // namespace

Verdict CheckCard(const Inspection& inspection) {
  if (!inspection.settings.IsOn(violation::kCardCheck.enabled)) return Verdict::kNothingFound;
  const std::string words = inspection.settings.Get(violation::kForbiddenCardWords);
  const std::string_view word = FindForbiddenWord(inspection.message.senderCard, words);
  if (word.empty()) return Verdict::kNothingFound;
  if (IsExempt(inspection)) return Verdict::kSpared;

  Variables variables = SpeakerVariables(inspection, {"[违规名片]", FromMember(word)});
  variables.push_back({"[更改名片]", FromMember(ReplaceCard(inspection.group, inspection.sender))});
  return Punish(inspection, {.check = violation::kCardCheck,
                             .subject = "违规名片",
                             .kind = "名片违规",
                             .evidence = word,
                             .variables = std::move(variables)});
}

}  // namespace suiming
