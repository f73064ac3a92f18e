#pragma once

#include <string_view>

#include "chat/group.h"

namespace suiming {

// Says again what a member has taken back and reports it privately, as far as the group wants it.
void NotifyRecalledMessage(Group& group, QQ member, std::string_view nickname,
                           std::string_view content);

}  // namespace suiming
