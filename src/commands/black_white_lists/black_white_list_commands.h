#pragma once

#include <string_view>

#include "chat/command_table.h"

// The commands that edit and search the black and white lists, and set what is done with them.
namespace suiming {

const CommandTable& BlackWhiteListCommands();

bool HandleBlackWhiteListCommands(Group& group, QQ sender, std::string_view content);

}  // namespace suiming
