#pragma once

#include <string_view>

#include "chat/group.h"

namespace suiming {

// Copies a message into other groups, by every rule that watches this group and this sender. The
// robot's own messages are copied too, except into a group from which they would come straight
// back.
void ForwardGroupMessage(Group& group, QQ sender, std::string_view content);

}  // namespace suiming
