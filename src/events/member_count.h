#pragma once

#include "chat/group.h"

namespace suiming {

// Kicks members, half a second apart, until the group is below its limit. The `newcomer` whose join
// filled it goes last. Nobody is kicked while he is `unjudged`: a black list that could not be read
// might have removed him, and then nobody else would be in excess.
void ControlMemberCount(Group& group, QQ newcomer = 0, bool unjudged = false);

}  // namespace suiming
