/*
 * Keeps each member's warning count in the violation settings: one function raises it and compares
 * it with the limit, the other sets it back to zero and tells the group.
 */
#include "events/warnings.h"

#include "settings/violation_config_file.h"

namespace suiming {

Warning AddWarning(Settings& settings, QQ member) {
  Warning warning;
  warning.saved = settings.Edit(violation::kFile, [&](IniFile& ini) {
    // The new count is taken inside the edit that raises it, so it belongs to this very warning.
    warning.count = ini.Add(violation::kWarningCounts.name, std::to_string(member));
  });
  const std::string limit = settings.Get(violation::kWarningLimit);
  // With a limit of 3, the second warning stays below it, while the third and any later one reach
  // it.
  warning.reachesLimit = !limit.empty() && warning.count >= ToInt32(limit);
  return warning;
}

bool CloseWarnings(Group& group, QQ member, int64_t count, std::string_view defaultNotice) {
  // The notice below shows the caller's `count`, because the stored one is already being reset
  // here.
  const bool reset = group.settings.Set(violation::kWarningCounts, std::to_string(member), "0");
  const std::string notice = Fill(group.settings.GetOr(violation::kWarningKickReply, defaultNotice),
                                  {{"[at发言QQ]", Mention(member)},
                                   {"[昵称]", group.NicknameOf(member)},
                                   LineBreakVariable(),
                                   {"[头像]", group.AvatarOf(member)},
                                   {"[警告次数]", count},
                                   {"[次数]", count}});
  if (!notice.empty()) group.Say(notice);
  return reset;
}

}  // namespace suiming
