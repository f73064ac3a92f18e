#pragma once

#include "host/events.h"

// Each takes the address that the host gave to a callback, and neither changes nor keeps anything
// of the host's. A null address gives a zeroed event.
namespace suiming {

GroupMessageEvent CopyGroupMessageEvent(const void* address);
PrivateMessageEvent CopyPrivateMessageEvent(const void* address);
FrameworkEvent CopyFrameworkEvent(const void* address);

}  // namespace suiming
