#pragma once

#include <cstdint>
#include <string_view>

#include "chat/group.h"

// What strangers ask of the robot itself. It is answered as the owner has chosen, or put to the
// owner under an id.
namespace suiming {

// After an approval it waits two seconds, on the calling thread, for the friendship to take effect.
void HandleFriendRequest(const Context& context, QQ robot, QQ requester, std::string_view nickname,
                         int64_t eventSeq);

void HandleRobotInvited(Group& group, QQ target, int64_t eventSeq, QQ inviter,
                        std::string_view inviterNickname);

}  // namespace suiming
