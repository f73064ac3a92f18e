#pragma once

#include "chat/group.h"

namespace suiming {

// Records who invited whom, adds it to the inviter's counts and, if the group wants it, says so.
void CountInvitation(Group& group, QQ inviter, QQ invitee);

}  // namespace suiming
