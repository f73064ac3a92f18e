#pragma once

#include "chat/command.h"

// What is done to the group as a whole.
namespace suiming::admin {

Outcome OpenMenus(Call& call);
Outcome SwitchOff(Call& call);
Outcome CopySettings(Call& call);

Outcome MuteAll(Call& call);
Outcome UnmuteAll(Call& call);

Outcome ClearScreen(Call& call);
Outcome NotifyAll(Call& call);

}  // namespace suiming::admin
