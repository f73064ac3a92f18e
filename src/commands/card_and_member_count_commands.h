#pragma once

#include <string_view>

#include "chat/command_table.h"

namespace suiming {

// Set the check of cards and the control of the member count.
const CommandTable& CardAndMemberCountCommands();

inline bool HandleCardAndMemberCountCommands(Group& group, QQ sender, std::string_view content) {
  return CardAndMemberCountCommands().Run(group, sender, content);
}

}  // namespace suiming
