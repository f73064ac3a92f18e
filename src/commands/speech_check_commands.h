#pragma once

#include <string_view>

#include "chat/command_table.h"

namespace suiming {

// Set the five speech checks, the warnings and the report of violations.
const CommandTable& SpeechCheckCommands();

inline bool HandleSpeechCheckCommands(Group& group, QQ sender, std::string_view content) {
  return SpeechCheckCommands().Run(group, sender, content);
}

}  // namespace suiming
