#pragma once

#include "chat/context.h"
#include "host/events.h"

namespace suiming {

// A message from a friend, or from a member of a managed group. It is answered from the questions;
// the owner's may be a command, and anybody else's is treated as the owner has chosen.
void HandlePrivateMessage(const Context& context, const PrivateMessageEvent& message);

}  // namespace suiming
