#pragma once

#include <cstdint>
#include <string_view>

#include "chat/group.h"

// Warnings by command and warnings for violations add up on one counter, towards one limit. Whoever
// gives the one that reaches it kicks the member and, if the host did it, closes the warnings.
namespace suiming {

struct Warning {
  int64_t count = 0;  // The member's warnings, this one included.
  bool saved = false;
  bool reachesLimit = false;  // Never in a group without a limit.
};

Warning AddWarning(Settings& settings, QQ member);

// Resets the counter and sends the group's notice, or else `defaultNotice`. A notice that comes out
// empty is not sent. False when the reset could not be saved, which the caller reports after the
// notice: the member's next warning would kick him at once.
[[nodiscard]] bool CloseWarnings(Group& group, QQ member, int64_t count,
                                 std::string_view defaultNotice = {});

}  // namespace suiming
