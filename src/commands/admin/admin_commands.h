#pragma once

#include <string_view>

#include "chat/command_table.h"

// The commands that run a group from day to day: mutes, kicks, warnings, ranks, reports, recalls.
namespace suiming {

const CommandTable& AdminCommands();

bool HandleAdminCommands(Group& group, QQ sender, std::string_view content);

}  // namespace suiming
