#include "commands/card_and_member_count_commands.h"

#include "settings/violation_config_file.h"

namespace suiming {
namespace {

// The argument form, with the argument's lines run together.
std::optional<Match> JoinedLinesForm(const Attempt& attempt) {
  std::optional<Match> match = ArgumentForm(attempt);
  if (match) std::erase_if(match->argument, [](char byte) { return byte == '\r' || byte == '\n'; });
  return match;
}

Outcome ForbidCardWord(Call& call) {
  const Setting& words = violation::kForbiddenCardWords;
  return call.Confirm(call.settings.Edit(violation::kFile, [&](IniFile& ini) {
    ini.Set(words.section.name, words.key,
            Concat(call.argument, "|", ini.Get(words.section.name, words.key)));
  }));
}

}  // namespace

const CommandTable& CardAndMemberCountCommands() {
  static const CommandTable kTable = {
      SwitchPair("发言检测名片", violation::kCardCheck.enabled),
      Command{.key = "禁止名片包含*", .form = JoinedLinesForm, .act = ForbidCardWord},
      StoreLine("设置名片检测执行*", violation::kCardCheck.action, {.form = JoinedLinesForm}),
      StoreLine("设置自动更改名片*", violation::kReplacementCard, {.form = JoinedLinesForm}),
      StoreTemplate("设置名片检测提示*", violation::kCardCheck.reply),
  };
  return kTable;
}

}  // namespace suiming
