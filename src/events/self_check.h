#pragma once

#include <stop_token>

#include "chat/context.h"

namespace suiming {

// Until it is stopped, walks every managed group of every robot, slowly, and kicks the members who
// are on a black list that the group wants checked.
void RunBlackListSelfCheck(const Context& context, const std::stop_token& stop);

}  // namespace suiming
