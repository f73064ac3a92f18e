#include "events/event_dispatcher.h"

#include "chat/group.h"
#include "events/anti_recall.h"
#include "events/departures.h"
#include "events/invitations.h"
#include "events/join_review.h"
#include "events/member_count.h"
#include "events/newcomers.h"
#include "events/robot_requests.h"
#include "events/standing_changes.h"

namespace suiming {
namespace {

using enum FrameworkEventType;

Arrival ArrivalOf(const FrameworkEvent& event) {
  return {.member = event.targetQQ,
          .nickname = event.targetNickname,
          .groupName = event.groupName,
          .operatorQQ = event.operatorQQ,
          .operatorNickname = event.operatorNickname};
}

// The events that concern the robot itself, and so need no group to be switched on.
void DispatchRobotEvent(Group& group, const FrameworkEvent& event) {
  switch (event.eventType) {
    case kMemberJoined:
      if (event.targetQQ == group.robot) HandleRobotJoined(group);
      break;
    case kRobotInvited:
      HandleRobotInvited(group, event.targetQQ, event.eventSeq, event.operatorQQ,
                         event.operatorNickname);
      break;
    case kFriendRequest:
      HandleFriendRequest(group.context, group.robot, event.targetQQ, event.targetNickname,
                          event.eventSeq);
      break;
    case kRobotRemoved: ReportRobotRemoved(group, event.groupName); break;
    default: break;
  }
}

void DispatchManagedGroupEvent(Group& group, const FrameworkEvent& event) {
  switch (event.eventType) {
    case kMemberJoined: {
      const bool judged =
          event.targetQQ == group.robot || HandleMemberJoined(group, ArrivalOf(event));
      ControlMemberCount(group, event.targetQQ, !judged);
      break;
    }
    case kJoinRequest:
      ReviewJoinRequest(group, event.targetQQ, event.targetNickname, event.eventSeq, event.content);
      break;
    case kMemberKicked:
      NotifyMemberKicked(group, event.groupName, event.targetQQ, event.targetNickname,
                         event.operatorQQ, event.operatorNickname, KickOrigin::kHost);
      break;
    case kMemberLeft:
      NotifyMemberLeft(group, event.groupName, event.targetQQ, event.targetNickname);
      break;
    case kMemberInvited: CountInvitation(group, event.operatorQQ, event.targetQQ); break;
    case kAdminAdded:
      NotifyAdminSet(group, event.groupName, event.targetQQ, event.targetNickname);
      break;
    case kAdminRemoved:
      NotifyAdminRemoved(group, event.groupName, event.targetQQ, event.targetNickname);
      break;
    case kMemberMuted:
      NotifyRobotMuted(group, event.groupName, event.operatorQQ, event.operatorNickname,
                       event.targetQQ);
      break;
    case kMessageRecalled:
      if (event.operatorQQ != event.targetQQ) break;
      NotifyRecalledMessage(group, event.targetQQ, event.targetNickname, event.content);
      break;
    default: break;
  }
}

}  // namespace

void DispatchFrameworkEvent(const Context& context, const FrameworkEvent& event) {
  Group group(context, event.robotQQ, event.groupNumber);
  // Read first: the robot's own join may switch the group on, and is not counted as managed then.
  const bool managed = group.IsSwitchedOn();
  DispatchRobotEvent(group, event);
  if (managed) DispatchManagedGroupEvent(group, event);
}

}  // namespace suiming
