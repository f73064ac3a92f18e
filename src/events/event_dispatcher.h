#pragma once

#include "chat/context.h"
#include "host/events.h"

namespace suiming {

// Hands a group or friend event to its worker, which runs to its end on the calling thread.
void DispatchFrameworkEvent(const Context& context, const FrameworkEvent& event);

}  // namespace suiming
