#pragma once

#include "chat/command_table.h"

// The commands that set what is said about invitations, and those that ask for the figures.
namespace suiming {

const CommandTable& InvitationCommands();

bool HandleInvitationCommands(Group& group, QQ sender, std::string_view content);

}  // namespace suiming
