/*
 * Sends a violation report as a friend message to the receiver set for that report, with file
 * codes disarmed because members may have written them.
 */
#include "events/violation_report.h"

namespace suiming {

void SendReport(Group& group, const violation::Report& report, std::string_view text) {
  if (!group.settings.IsOn(report.enabled)) return;
  group.host.SendFriendMessage(group.robot, group.settings.GetInt64(report.receiver),
                               DisarmFileCodes(text));
}

}  // namespace suiming
