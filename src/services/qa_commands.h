#pragma once

#include "chat/command_table.h"

namespace suiming {

// The commands that list and edit a group's questions. HandleGroupQa runs them.
const CommandTable& QaCommands();

}  // namespace suiming
