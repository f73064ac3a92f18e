#pragma once

#include <cstdint>
#include <stop_token>

#include "chat/context.h"

// Keeps a group's cards as they were when they were recorded. An index names an entry of
// Jobs::cardWatchTargets; with any other, both functions return at once.
namespace suiming {

// Writes down every member's card and, if that succeeded, starts the watch on its own thread.
void RecordGroupCards(const Context& context, int32_t index);

// Takes the entry out of the table. Then waits and compares the cards, in turns, until stopped.
void WatchGroupCards(const Context& context, int32_t index, const std::stop_token& stop);

}  // namespace suiming
