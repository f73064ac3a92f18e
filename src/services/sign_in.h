#pragma once

#include <string_view>

#include "chat/group.h"

namespace suiming {

// Signs the sender in for today, and rewards the first time in a day. True when the group has
// sign-in switched on and the message is one of its words. No reward is given that could not be
// recorded first. While the message is held back (IsHeldBack), a sign-in is only logged and the
// message goes on.
bool HandleSignIn(Group& group, QQ sender, std::string_view content);

}  // namespace suiming
