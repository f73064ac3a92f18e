#include "chat/command_table.h"

#include <algorithm>

namespace suiming {
namespace {

Command WithDefaults(Command command) {
  const std::string& key = command.key;
  if (command.trigger.empty()) {
    command.trigger = key.substr(0, std::min(Find(key, "*"), Find(key, "+")));
  }
  if (!command.form) command.form = ExactForm;
  if (command.reply.empty()) {
    command.reply = key.starts_with("开启")   ? "[at发言人] 开启成功！"
                    : key.starts_with("关闭") ? "[at发言人] 关闭成功！"
                                              : "[at发言人] 设置成功！";
  }
  return command;
}

// Stores the triggers of the commands that were found without one, and forgets them.
void SeedTriggers(Settings& settings, std::vector<const Command*>& unseeded) {
  if (unseeded.empty()) return;
  BestEffort(settings.Edit(command_config::kFile, [&](IniFile& ini) {
    const std::string_view section = command_config::kTriggers.name;
    for (const Command* command : unseeded) {
      if (ini.Get(section, command->key).empty()) ini.Set(section, command->key, command->trigger);
    }
  }));
  unseeded.clear();
}

Outcome Refuse(const Call& call) {
  // Only a command that is switched off refuses the owner too.
  const bool mayWrong = call.Level() != PermissionLevel::kNobody && call.OwnersUnknown();
  if (!call.settings.IsOn(command_config::kRefuseAloud)) {
    if (mayWrong) LogFailedRead(call.group);
    return Outcome::kPassedOn;
  }
  if (mayWrong) return call.ReadFailed();
  const std::string storedLevel = call.settings.Get(command_config::kLevels, call.command.key);
  const bool nameOwn = storedLevel.empty() && call.command.namesOwnLevel;
  call.group.Say(Fill(call.settings.GetOr(command_config::kRefusal, call.command.refusal),
                      {{"[at发言人]", Mention(call.sender)},
                       LineBreakVariable(),
                       {"[权限]", nameOwn ? NameOf(call.command.level) : storedLevel}}));
  return Outcome::kAnswered;
}

Outcome PermitAndAct(Call call) {
  // A file that cannot be read may hold a stricter level than the command's own, or switch it off
  // even for the owner, who alone is told so. So may one that might have stopped the message before
  // any command.
  if (IsHeldBack(call.group, call.sender) || !call.settings.IsReadable(command_config::kFile)) {
    if (call.group.IsOwner(call.sender)) return call.ReadFailed();
    LogFailedRead(call.group);
    return Outcome::kPassedOn;
  }
  if (!Admits(call.Level(), call.group, call.sender)) return Refuse(call);
  if (call.command.protects && call.IsProtected(call.target)) return call.TargetProtected();
  return call.command.act(call);
}

Command Storing(std::string_view key, const Setting& setting, Command row, CommandForm usualForm,
                std::function<std::string(const Match&)> value) {
  row.key = key;
  if (!row.form) row.form = std::move(usualForm);
  row.act = [setting, value = std::move(value)](Call& call) {
    return call.Confirm(call.settings.Set(setting, value(call)));
  };
  return row;
}

}  // namespace

CommandTable::CommandTable(std::initializer_list<Rows> rows) {
  for (const Rows& row : rows) {
    for (const Command& command : row.commands) commands_.push_back(WithDefaults(command));
  }
}

bool CommandTable::Run(Group& group, QQ sender, std::string_view message) const {
  Settings& settings = group.settings;
  const IniFile config = settings.Read(command_config::kFile);
  std::vector<const Command*> unseeded;
  for (const Command& command : commands_) {
    std::string_view trigger = config.Get(command_config::kTriggers.name, command.key);
    if (trigger.empty()) {
      trigger = command.trigger;
      unseeded.push_back(&command);
    }
    if (!Contains(message, trigger)) continue;
    std::optional<Match> match = command.form({message, trigger, settings});
    if (!match) continue;

    SeedTriggers(settings, unseeded);
    const Outcome outcome = PermitAndAct({std::move(*match), command, group, settings, sender});
    if (outcome == Outcome::kAnswered) return true;
  }
  SeedTriggers(settings, unseeded);
  return false;
}

Rows SwitchPair(std::string_view name, const Setting& setting, const Command& like) {
  return std::vector{StoreValue(Concat("开启", name), setting, kOn, like),
                     StoreValue(Concat("关闭", name), setting, kOff, like)};
}

Command StoreValue(std::string_view key, const Setting& setting, std::string_view value,
                   Command like) {
  return Storing(key, setting, std::move(like), ExactForm,
                 [value = std::string(value)](const Match&) { return value; });
}

Command StoreLine(std::string_view key, const Setting& setting, Command like) {
  return Storing(key, setting, std::move(like), ArgumentForm,
                 [](const Match& match) { return std::string(FirstLine(match.argument)); });
}

Command StoreTemplate(std::string_view key, const Setting& setting, Command like) {
  return Storing(key, setting, std::move(like), ArgumentForm,
                 [](const Match& match) { return TypedTemplate(match.argument); });
}

Command AddWord(std::string_view key, const Setting& list, CommandForm form) {
  const auto add = [list](Call& call) {
    return call.Confirm(call.settings.Edit(list.section.file, [&](IniFile& ini) {
      const std::string_view words = ini.Get(list.section.name, list.key);
      ini.Set(list.section.name, list.key, Concat(FirstLine(call.argument), "|", words));
    }));
  };
  return {.key = std::string(key), .form = std::move(form), .act = add};
}

Command StoreTarget(std::string_view key, const Setting& setting) {
  const auto form = [](const Attempt& attempt) {
    std::optional<Match> match = TargetForm(attempt);
    if (match) match->argument = FindQQNumber(attempt.message);
    return match;
  };
  return StoreLine(key, setting, {.form = form});
}

}  // namespace suiming
