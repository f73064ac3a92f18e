#pragma once

#include "chat/command.h"

namespace suiming::admin {

// The robot's account, as the host sees it.
Outcome ReportStatus(Call& call);

// The group's statistics of the day.
Outcome ReportToday(Call& call);
Outcome RankSpeakers(Call& call);

}  // namespace suiming::admin
