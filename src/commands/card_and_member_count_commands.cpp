#include "commands/card_and_member_count_commands.h"

#include "settings/join_config_file.h"
#include "settings/violation_config_file.h"

namespace suiming {
namespace {

// The argument form, with the argument's lines run together.
std::optional<Match> JoinedLinesForm(const Attempt& attempt) {
  std::optional<Match> match = ArgumentForm(attempt);
  if (match) match->argument = WithoutLineBreaks(match->argument);
  return match;
}

}  // namespace

const CommandTable& CardAndMemberCountCommands() {
  static const CommandTable kTable = {
      SwitchPair("发言检测名片", violation::kCardCheck.enabled),
      AddWord("禁止名片包含*", violation::kForbiddenCardWords, JoinedLinesForm),
      StoreLine("设置名片检测执行*", violation::kCardCheck.action, {.form = JoinedLinesForm}),
      StoreLine("设置自动更改名片*", violation::kReplacementCard, {.form = JoinedLinesForm}),
      StoreTemplate("设置名片检测提示*", violation::kCardCheck.reply),

      SwitchPair("人数控制", join::kControlCount),
      SwitchPair("踢出后分群拉黑", join::kListRemoved),
      SwitchPair("踢出后全局拉黑", join::kGlobalListRemoved,
                 {.level = PermissionLevel::kSuperAdmins}),
      SwitchPair("全局白名单跳过人数控制", join::kSpareGlobalWhiteList),
      SwitchPair("分群白名单跳过人数控制", join::kSpareWhiteList),
      StoreLine("设置限制人数*", join::kMemberLimit, {.form = JoinedLinesForm}),
      // These two accept an argument, and ignore it.
      StoreValue("设置踢出发言最早的人", join::kRemovalOrder, join::kEarliestSpeaker,
                 {.form = ArgumentForm}),
      StoreValue("设置踢出进群最早的人", join::kRemovalOrder, join::kEarliestJoiner,
                 {.form = ArgumentForm}),
  };
  return kTable;
}

}  // namespace suiming
