#pragma once

#include "chat/command.h"

// A member's standing in the group, and the names under which it shows.
namespace suiming::admin {

Outcome AddSuperAdmin(Call& call);
Outcome RemoveSuperAdmin(Call& call);
Outcome ListSuperAdmins(Call& call);

Outcome SetCard(Call& call);

// The host lets only the group's owner do these, so the robot must be it.
Outcome SetTitle(Call& call);
Outcome Promote(Call& call);
Outcome Demote(Call& call);

}  // namespace suiming::admin
