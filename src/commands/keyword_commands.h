#pragma once

#include <string_view>

#include "chat/command_table.h"

namespace suiming {

// Edit and list the forbidden words, and set what a new rule does.
const CommandTable& KeywordCommands();

inline bool HandleKeywordCommands(Group& group, QQ sender, std::string_view content) {
  return KeywordCommands().Run(group, sender, content);
}

}  // namespace suiming
