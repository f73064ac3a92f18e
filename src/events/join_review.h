#pragma once

#include <cstdint>
#include <string_view>

#include "chat/group.h"

namespace suiming {

// Answers a request to join, exactly once, in a group that has the review switched on. Any other
// group's requests stay with its administrators.
void ReviewJoinRequest(Group& group, QQ requester, std::string_view nickname, int64_t eventSeq,
                       std::string_view message);

}  // namespace suiming
