#pragma once

#include <cstdint>
#include <string_view>

#include "chat/group.h"

// What follows when a member is gone from a group: the notice, and then the bookkeeping. That ends
// a pending verification, black-lists the member where the switches ask for it, and counts the
// departure against the inviter and in the day's statistics.
namespace suiming {

// Only a kick that the host reports gets a notice.
enum class KickOrigin : int32_t { kHost = 1, kPlugin = 2 };

void NotifyMemberKicked(Group& group, std::string_view groupName, QQ member,
                        std::string_view nickname, QQ operatorQQ, std::string_view operatorNickname,
                        KickOrigin origin);

void NotifyMemberLeft(Group& group, std::string_view groupName, QQ member,
                      std::string_view nickname);

// A kick of the plugin's own, with its bookkeeping. False, and nothing kept, when the host refuses.
[[nodiscard]] bool KickAndRecord(Group& group, QQ member);

}  // namespace suiming
