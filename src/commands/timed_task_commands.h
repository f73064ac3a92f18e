#pragma once

#include "chat/command_table.h"

namespace suiming {

// The commands that start and stop the timed loop and edit its entries. The loop and the entries
// are those of all robots and groups; only a new entry belongs to the group in which it is typed.
const CommandTable& TimedTaskCommands();
bool HandleTimedTaskCommands(Group& group, QQ sender, std::string_view content);

}  // namespace suiming
