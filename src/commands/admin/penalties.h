#pragma once

#include "chat/command.h"

// What can be done to a member who misbehaves, and undone again.
namespace suiming::admin {

Outcome Mute(Call& call);
Outcome Unmute(Call& call);

Outcome Warn(Call& call);
Outcome ShowWarnings(Call& call);
Outcome ClearWarnings(Call& call);
Outcome SubtractWarnings(Call& call);

Outcome Kick(Call& call);
Outcome KickEverywhere(Call& call);  // From each of the robot's groups that is switched on.

Outcome StartTargeting(Call& call);
Outcome StopTargeting(Call& call);

}  // namespace suiming::admin
