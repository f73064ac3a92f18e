#pragma once

#include <string_view>

#include "chat/context.h"
#include "host/ids.h"

namespace suiming {

// Carries out the command in a private message from the robot's owner, and tells the owner how it
// went. A message without one gets no reply.
void HandleOwnerCommand(const Context& context, QQ robot, QQ owner, std::string_view content);

}  // namespace suiming
