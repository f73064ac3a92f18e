#pragma once

#include "chat/command_table.h"

namespace suiming {

// The commands that set up the daily sign-in and show a member's record.
const CommandTable& SignInCommands();
bool HandleSignInCommands(Group& group, QQ sender, std::string_view content);

}  // namespace suiming
