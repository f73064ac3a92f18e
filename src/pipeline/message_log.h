#pragma once

#include <cstdint>
#include <string_view>

#include "chat/group.h"

namespace suiming {

// Keeps a message in the group's list and in its sender's, so that a command can recall it later.
void LogGroupMessage(Group& group, QQ sender, int64_t messageRandom, int32_t messageReq,
                     std::string_view content);

}  // namespace suiming
