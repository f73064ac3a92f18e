#include "commands/invitation_commands.h"

#include <vector>

#include "chat/ranking.h"
#include "settings/invitation_file.h"

namespace suiming {
namespace {

using invitation::Counts;

constexpr std::string_view kRankingReply = "[at发言人] [排行数据]";

// An inviter with more departures than invitations starts again from nothing.
Counts ReadInvitationCounters(Settings& settings, std::string_view inviter) {
  const Counts counts = invitation::ReadCounts(settings.Read(invitation::kFile), inviter);
  if (counts.Effective() >= 0) return counts;

  Counts repaired;
  BestEffort(settings.Edit(invitation::kFile, [&](IniFile& ini) {
    repaired = invitation::ReadCounts(ini, inviter);
    if (repaired.Effective() >= 0) return;
    repaired = {};
    ini.Set(invitation::kTotals.name, inviter, "0");
    ini.Set(invitation::kDepartures.name, inviter, "0");
  }));
  return repaired;
}

// A query that is switched off is no command at all, so nobody is refused it either.
CommandForm WhileEnabled(const NoticeSetting& query, CommandForm form) {
  return [enabled = query.enabled, form = std::move(form)](const Attempt& attempt) {
    return attempt.settings.IsOn(enabled) ? form(attempt) : std::nullopt;
  };
}

// The queries keep their texts with the invitations, not among the commands' replies.
Outcome Answer(const Call& call, const NoticeSetting& query, const Variables& variables) {
  call.group.Say(Fill(call.settings.GetOr(query.text, query.defaultText), variables, Case::kExact));
  return Outcome::kAnswered;
}

Outcome TellInviter(Call& call) {
  const std::string inviter = call.settings.Get(invitation::kInviters, std::to_string(call.target));
  if (inviter.empty()) {
    call.group.Say("未查询到邀请人");
    return Outcome::kAnswered;
  }
  return Answer(call, invitation::kInviterQuery,
                {{"[昵称]", call.group.NicknameOf(ToInt64(inviter))},
                 {"[QQ]", inviter},
                 LineBreakVariable()});
}

Outcome TellMembersCounts(Call& call) {
  const Counts counts = ReadInvitationCounters(call.settings, std::to_string(call.target));
  return Answer(call, invitation::kMemberQuery,
                {LineBreakVariable(),
                 {"[at被查询人]", Mention(call.target)},
                 {"[总邀请数]", counts.total},
                 {"[被查询人昵称]", call.group.NicknameOf(call.target)},
                 {"[被查询人QQ]", call.target},
                 {"[有效邀请数]", counts.Effective()},
                 {"[退群人数]", counts.left},
                 {"[at查询人]", Mention(call.sender)}});
}

Outcome TellOwnCounts(Call& call) {
  const Counts counts = ReadInvitationCounters(call.settings, std::to_string(call.sender));
  return Answer(call, invitation::kOwnQuery,
                {LineBreakVariable(),
                 {"[at查询人]", Mention(call.sender)},
                 {"[总邀请数]", counts.total},
                 {"[有效邀请数]", counts.Effective()},
                 {"[退群人数]", counts.left}});
}

Outcome ReplyWithRanking(const Call& call, std::vector<RankEntry> inviters) {
  const std::string ranking = RankingText(call.group, std::move(inviters), "人");
  return call.Reply({{"[排行数据]", FromMember(ranking + "本排名只显示前十名")}});
}

Outcome RankInviters(Call& call) {
  if (!call.settings.IsReadable(invitation::kFile)) return call.ReadFailed();
  // A copy, since a repair ends the life of the views into the file.
  const IniFile records = call.settings.Read(invitation::kFile);
  std::vector<RankEntry> inviters;
  for (const IniEntry& entry : records.Entries(invitation::kTotals.name)) {
    const Counts counts = ReadInvitationCounters(call.settings, entry.key);
    inviters.push_back({ToInt64(entry.key), counts.Effective()});
  }
  return ReplyWithRanking(call, std::move(inviters));
}

Outcome RankTodaysInviters(Call& call) {
  const std::string today = invitation::DayCountSection(call.group.context.clock.Now());
  std::optional<std::vector<RankEntry>> inviters =
      StoredCounts(call.settings, {invitation::kFile, today});
  if (!inviters) return call.ReadFailed();
  return ReplyWithRanking(call, std::move(*inviters));
}

}  // namespace

const CommandTable& InvitationCommands() {
  static const CommandTable kTable = {
      SwitchPair("邀请进群提示", invitation::kInvited.enabled),
      SwitchPair("我的邀请提示", invitation::kOwnQuery.enabled),
      SwitchPair("查邀请人提示", invitation::kInviterQuery.enabled),
      SwitchPair("查询邀请提示", invitation::kMemberQuery.enabled),
      StoreTemplate("设置邀请进群提示*", invitation::kInvited.text),
      StoreTemplate("设置我的邀请提示*", invitation::kOwnQuery.text),
      StoreTemplate("设置查询邀请提示*", invitation::kMemberQuery.text),
      StoreTemplate("设置查邀请人提示*", invitation::kInviterQuery.text),
      Command{.key = "查邀请人+对方QQ/at对方",
              .form = WhileEnabled(invitation::kInviterQuery, TargetForm),
              .act = TellInviter},
      Command{.key = "查询邀请+对方QQ/at对方",
              .form = WhileEnabled(invitation::kMemberQuery, TargetForm),
              .act = TellMembersCounts},
      Command{.key = "我的邀请",
              .form = WhileEnabled(invitation::kOwnQuery, ExactForm),
              .level = PermissionLevel::kMembers,
              .act = TellOwnCounts},
      Command{.key = "邀请排行",
              .level = PermissionLevel::kMembers,
              .reply = std::string(kRankingReply),
              .act = RankInviters},
      Command{.key = "今日邀请排行",
              .level = PermissionLevel::kMembers,
              .reply = std::string(kRankingReply),
              .act = RankTodaysInviters},
  };
  return kTable;
}

bool HandleInvitationCommands(Group& group, QQ sender, std::string_view content) {
  return InvitationCommands().Run(group, sender, content);
}

}  // namespace suiming
