#pragma once

#include <string_view>

#include "chat/group.h"

// Changes of somebody's standing in a group. The owner is told of the robot's own, if the owner
// wants to be.
namespace suiming {

// These two also send the group's notice, whichever member it is.
void NotifyAdminSet(Group& group, std::string_view groupName, QQ member, std::string_view nickname);
void NotifyAdminRemoved(Group& group, std::string_view groupName, QQ member,
                        std::string_view nickname);

// Does nothing unless `muted` is the robot.
void NotifyRobotMuted(Group& group, std::string_view groupName, QQ operatorQQ,
                      std::string_view operatorNickname, QQ muted);

void ReportRobotRemoved(Group& group, std::string_view groupName);

}  // namespace suiming
