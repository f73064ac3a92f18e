#pragma once

#include "shell/plugin_manifest.h"

namespace suiming {

// The seven routines through which the host drives the plugin. Each returns 0.
CallbackAddresses Callbacks();

}  // namespace suiming
