#pragma once

#include <string_view>

#include "chat/command_table.h"

namespace suiming {

// Set the anti-recall notice and the restoring of flash photos.
const CommandTable& AntiRecallCommands();

inline bool HandleAntiRecallCommands(Group& group, QQ sender, std::string_view content) {
  return AntiRecallCommands().Run(group, sender, content);
}

}  // namespace suiming
