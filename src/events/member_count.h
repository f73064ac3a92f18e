#pragma once

#include "chat/group.h"

namespace suiming {

// Kicks members, half a second apart, until the group is below its limit. The `newcomer` whose join
// filled it goes last.
void ControlMemberCount(Group& group, QQ newcomer = 0);

}  // namespace suiming
