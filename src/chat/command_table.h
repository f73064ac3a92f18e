#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "chat/command.h"

namespace suiming {

// One row of a table, or several that belong together.
struct Rows {
  Rows(Command command) : commands{std::move(command)} {}
  Rows(std::vector<Command> several) : commands(std::move(several)) {}

  std::vector<Command> commands;
};

// A family of commands, and the one engine that runs them all. Row order is behaviour: it decides
// between equal triggers, and how far the seeding of triggers gets.
class CommandTable {
 public:
  CommandTable(std::initializer_list<Rows> rows);

  // Tries each command in turn: stores its trigger if the group has none, matches, then refuses the
  // sender or acts. True when one of them answered.
  bool Run(Group& group, QQ sender, std::string_view message) const;

  // With every default filled in.
  const std::vector<Command>& Commands() const { return commands_; }

 private:
  std::vector<Command> commands_;
};

// The rows that need no code of their own. `like` gives whatever else sets a row apart.

// "开启" + name and "关闭" + name.
Rows SwitchPair(std::string_view name, const Setting& setting, const Command& like = {});

// Stores a fixed value.
Command StoreValue(std::string_view key, const Setting& setting, std::string_view value,
                   Command like = {});

// Stores its argument up to the first line break. Unless `like` has a form, it is ArgumentForm.
Command StoreLine(std::string_view key, const Setting& setting, Command like = {});

// The same, but stores the whole argument as a TypedTemplate.
Command StoreTemplate(std::string_view key, const Setting& setting, Command like = {});

// Puts its argument, up to the first line break, at the front of a list whose words each end in
// "|".
Command AddWord(std::string_view key, const Setting& list, CommandForm form);

// Stores the QQ that it is aimed at, in the digits that were typed.
Command StoreTarget(std::string_view key, const Setting& setting);

}  // namespace suiming
