#pragma once

#include <string_view>

#include "tools/host/host.h"

namespace suiming::stand_in {

// The user's seat in the world: whom he speaks as, and in which group.
struct Console {
  Host& host;
  int64_t speaker = kOwner;
  int64_t group = kGroup;
};

// Carries out one typed line: a command of the `help` text, or else a message to the group.
void Execute(Console& console, std::string_view line);

}  // namespace suiming::stand_in
