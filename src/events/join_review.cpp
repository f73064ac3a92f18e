#include "events/join_review.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "chat/command.h"
#include "events/entry_ban.h"
#include "settings/join_config_file.h"

namespace suiming {
namespace {

// What can be known of one who asks to join. The functions cost a call to the host.
struct Applicant {
  std::string_view nickname;
  std::string_view message;
  EntryBanSearch bans;
  std::function<FriendInfoRecord()> profile;
  std::function<bool(GroupNumber)> isMemberOf;
};

struct Verdict {
  GroupRequestAction action;
  std::string reason;
};

// The reason given by the first rule that the applicant breaks.
std::optional<std::string> FindObjection(Settings& rules, const Applicant& applicant) {
  if (applicant.bans.ban) return rules.Get(applicant.bans.ban->reason);

  const FriendInfoRecord profile = applicant.profile();
  if (ContainsAnyWord(profile.signature, rules.Get(join::kSignatureRule.criterion))) {
    return rules.Get(join::kSignatureRule.reason);
  }
  const std::string lowestLevel = rules.Get(join::kLevelRule.criterion);
  if (!lowestLevel.empty() && profile.level < ToInt32(lowestLevel)) {
    return rules.Get(join::kLevelRule.reason);
  }
  if (ContainsAnyWord(applicant.nickname, rules.Get(join::kNicknameRule.criterion))) {
    return rules.Get(join::kNicknameRule.reason);
  }
  const std::string otherGroups = rules.Get(join::kOtherGroupRule.criterion);
  for (const std::string_view other : Split(otherGroups, "|")) {
    if (applicant.isMemberOf(ToInt64(other))) {
      return ReplaceAll(rules.Get(join::kOtherGroupRule.reason), "[存在群]", other);
    }
  }
  return std::nullopt;
}

// Nothing when a black list that would have been consulted cannot be read and no other holds the
// applicant: the request is then left to the administrators.
std::optional<Verdict> Judge(Settings& rules, const Applicant& applicant) {
  using enum GroupRequestAction;
  // An approving word is the group's password: it beats even the black lists.
  if (ContainsAnyWord(applicant.message, rules.Get(join::kApprovingWords))) {
    return Verdict{kApprove};
  }

  const std::string usual = rules.Get(join::kOnRequest);
  if (usual == join::kReject) return Verdict{kReject, rules.Get(join::kRejectionReason)};
  if (usual == join::kIgnore) return Verdict{kIgnore};
  if (applicant.bans.unread && !applicant.bans.ban) return std::nullopt;

  const std::optional<std::string> objection = FindObjection(rules, applicant);
  return objection ? Verdict{kReject, *objection} : Verdict{kApprove};
}

}  // namespace

void ReviewJoinRequest(Group& group, QQ requester, std::string_view nickname, int64_t eventSeq,
                       std::string_view message) {
  if (!group.settings.IsOn(join::kReviewRequests)) return;

  const auto profile = [&] { return group.host.QueryFriendInfo(group.robot, requester); };
  const auto isMemberOf = [&](GroupNumber other) {
    const auto members = group.host.GetGroupMemberList(group.robot, other);
    return std::ranges::find(members, requester, &GroupMemberEntry::qq) != members.end();
  };
  const EntryBanSearch bans = FindEntryBan(group.settings, requester);
  const std::optional<Verdict> verdict =
      Judge(group.settings, {nickname, message, bans, profile, isMemberOf});
  if (!verdict) {
    LogFailedRead(group);
    return;
  }
  group.host.HandleGroupVerification(group.robot, group.number, requester, eventSeq,
                                     verdict->action, FrameworkEventType::kJoinRequest,
                                     verdict->reason);
}

}  // namespace suiming
