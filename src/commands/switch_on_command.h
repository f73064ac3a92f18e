#pragma once

#include "chat/command_table.h"

namespace suiming {

// 开启群管, alone in its family: the only command that works in a group that is switched off.
const CommandTable& SwitchOnCommand();

}  // namespace suiming
