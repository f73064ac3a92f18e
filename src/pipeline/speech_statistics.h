#pragma once

#include "chat/group.h"

namespace suiming {

// Counts one message for its sender and for the group's day.
void RecordSpeechStatistics(Group& group, QQ sender);

}  // namespace suiming
