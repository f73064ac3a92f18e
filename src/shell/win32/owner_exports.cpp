// The exports of the owner's channel, the changes of standing and the anti-recall notice.

#include "events/anti_recall.h"
#include "events/owner_commands.h"
#include "events/robot_requests.h"
#include "events/standing_changes.h"
#include "shell/win32/edge.h"

namespace suiming {
extern "C" {

void __stdcall ExportHandleOwnerCommand(QQ robot, QQ owner, TextArgument content) {
  Enter([&](const Context& context) { HandleOwnerCommand(context, robot, owner, content); });
}

void __stdcall ExportHandleRobotInvited(QQ robot, GroupNumber number, QQ target, int64_t eventSeq,
                                        QQ inviter, TextArgument inviterNickname) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    HandleRobotInvited(group, target, eventSeq, inviter, inviterNickname);
  });
}

void __stdcall ExportNotifyAdminSet(QQ robot, TextArgument groupName, GroupNumber number, QQ member,
                                    TextArgument nickname) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    NotifyAdminSet(group, groupName, member, nickname);
  });
}

void __stdcall ExportNotifyAdminRemoved(QQ robot, TextArgument groupName, GroupNumber number,
                                        QQ member, TextArgument nickname) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    NotifyAdminRemoved(group, groupName, member, nickname);
  });
}

void __stdcall ExportNotifyRobotMuted(QQ robot, GroupNumber number, TextArgument groupName,
                                      QQ operatorQQ, TextArgument operatorNickname, QQ muted) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    NotifyRobotMuted(group, groupName, operatorQQ, operatorNickname, muted);
  });
}

void __stdcall ExportNotifyRecalledMessage(QQ robot, QQ member, TextArgument nickname,
                                           GroupNumber number, TextArgument content) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    NotifyRecalledMessage(group, member, nickname, content);
  });
}

}  // extern "C"
}  // namespace suiming
