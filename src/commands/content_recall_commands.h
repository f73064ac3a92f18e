#pragma once

#include <string_view>

#include "chat/command_table.h"

namespace suiming {

// Set which kinds of content are recalled, and who is told.
const CommandTable& SpecialRecallCommands();

inline bool HandleSpecialRecallCommands(Group& group, QQ sender, std::string_view content) {
  return SpecialRecallCommands().Run(group, sender, content);
}

}  // namespace suiming
