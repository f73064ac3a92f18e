#pragma once

#include "chat/context.h"
#include "host/events.h"

namespace suiming {

// Takes one group message all the way through the plugin.
void DispatchGroupMessage(const Context& context, const GroupMessageEvent& message);

}  // namespace suiming
