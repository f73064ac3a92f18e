#pragma once

#include "chat/command_table.h"

// The commands that set the review of join requests and the treatment and verification of
// newcomers.
namespace suiming {

const CommandTable& JoinReviewCommands();
bool HandleJoinReviewCommands(Group& group, QQ sender, std::string_view content);

}  // namespace suiming
