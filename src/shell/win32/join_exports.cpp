// The exports of the review of requests, the verification, the member limit and the invitations.

#include "events/invitations.h"
#include "events/join_review.h"
#include "events/member_count.h"
#include "events/verification.h"
#include "shell/win32/edge.h"

namespace suiming {
extern "C" {

void __stdcall ExportReviewJoinRequest(QQ robot, GroupNumber number, QQ requester,
                                       TextArgument nickname, int64_t eventSeq,
                                       TextArgument message) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    ReviewJoinRequest(group, requester, nickname, eventSeq, message);
  });
}

void __stdcall ExportControlMemberCount(QQ robot, GroupNumber number) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    ControlMemberCount(group);
  });
}

void __stdcall ExportExpireJoinVerification(int32_t index) {
  Enter([&](const Context& context) {
    context.tasks.RunHere(Crew::kJobs, [&](const std::stop_token& stop) {
      ExpireJoinVerification(context, index, stop);
    });
  });
}

int32_t __stdcall ExportCheckVerificationAnswer(QQ sender, TextArgument content, QQ robot,
                                                GroupNumber number, TextArgument groupName) {
  return Enter([&](const Context& context) {
    Group group(context, robot, number);
    return CheckVerificationAnswer(group, sender, content, groupName);
  });
}

void __stdcall ExportCountInvitation(QQ robot, GroupNumber number, QQ inviter,
                                     TextArgument /*inviterNickname*/, QQ invitee,
                                     TextArgument /*inviteeNickname*/) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    CountInvitation(group, inviter, invitee);
  });
}

}  // extern "C"
}  // namespace suiming
