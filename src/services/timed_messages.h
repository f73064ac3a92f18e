#pragma once

#include "chat/context.h"
#include "chat/tasks.h"

// The one loop that sends the timed messages of all robots. It acts once in each minute in which it
// runs, however often it is stopped and started within that minute.
namespace suiming {

// One attempt, and never a second loop.
StartResult StartTimedLoop(const Context& context);

// Returns when the loop has ended, and says whether it was running.
bool StopTimedLoop(const Context& context);

// Lends the calling thread to the loop until that is stopped; returns at once if it is not running.
void RunTimedMessages(const Context& context);

}  // namespace suiming
