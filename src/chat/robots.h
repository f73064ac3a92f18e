#pragma once

#include <vector>

#include "host/host_api.h"

namespace suiming {

// The accounts that are logged into the host; none when its answer cannot be read.
std::vector<QQ> LoggedInRobots(const HostApi& host);

}  // namespace suiming
