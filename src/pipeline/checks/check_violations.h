#pragma once

#include "chat/group.h"
#include "host/events.h"

namespace suiming {

// Runs the violation checks over one message, and tells whether one of them acted.
bool CheckViolations(Group& group, const GroupMessageEvent& message);

}  // namespace suiming
