#pragma once

#include <cstdint>

#include "chat/group.h"

namespace suiming {

// Sends a red packet that only `member` can open, with the amount in 分. This is the one place
// where the owner's payment password is unprotected for paying; it goes to the host and nowhere
// else.
void SendRedPacket(Group& group, QQ member, int32_t amount);

}  // namespace suiming
