#pragma once

#include "chat/command_table.h"

// The commands that switch and word the six notices about members.
namespace suiming {

const CommandTable& NoticeCommands();

bool HandleNoticeCommands(Group& group, QQ sender, std::string_view content);

}  // namespace suiming
