#pragma once

#include "chat/group.h"
#include "host/events.h"
#include "pipeline/checks/scanned_content.h"

namespace suiming {

// One message on its way through the checks.
struct Inspection {
  Group& group;
  Settings& settings;
  const GroupMessageEvent& message;
  QQ sender;
  ScannedContent scan;
};

// What a stage makes of the message.
enum class Verdict {
  kNothingFound,  // The next stage has its turn.
  kSpared,        // No other stage sees it, but the commands do.
  kActed,         // It goes no further.
};

}  // namespace suiming
