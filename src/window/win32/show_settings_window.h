#pragma once

#include "chat/context.h"

namespace suiming {

// Shows the settings window, modally, and returns when it has been closed: by the user, or because
// the plugin is unloaded. While it is open, another call only brings it to the front.
void ShowSettingsWindow(const Context& context);

}  // namespace suiming
