#pragma once

#include <string_view>

#include "chat/group.h"
#include "settings/violation_config_file.h"

namespace suiming {

// Tells the report's receiver, if it is switched on. The text may hold whatever members wrote.
void SendReport(Group& group, const violation::Report& report, std::string_view text);

}  // namespace suiming
