#include "events/event_dispatcher.h"

#include "chat/group.h"
#include "events/invitations.h"
#include "events/join_review.h"

namespace suiming {
namespace {

using enum FrameworkEventType;

void DispatchManagedGroupEvent(Group& group, const FrameworkEvent& event) {
  switch (event.eventType) {
    case kJoinRequest:
      ReviewJoinRequest(group, event.targetQQ, event.targetNickname, event.eventSeq, event.content);
      break;
    case kMemberInvited: CountInvitation(group, event.operatorQQ, event.targetQQ); break;
    default: break;
  }
}

}  // namespace

void DispatchFrameworkEvent(const Context& context, const FrameworkEvent& event) {
  Group group(context, event.robotQQ, event.groupNumber);
  if (group.IsSwitchedOn()) DispatchManagedGroupEvent(group, event);
}

}  // namespace suiming
