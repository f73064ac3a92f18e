// The exports of the questions and answers, timed messages, forwarding and sign-in.

#include "services/forwarding.h"
#include "services/questions.h"
#include "services/sign_in.h"
#include "services/timed_messages.h"
#include "shell/win32/edge.h"

namespace suiming {
extern "C" {

void __stdcall ExportRunTimedMessages() { Enter(RunTimedMessages); }

int32_t __stdcall ExportHandleSignIn(QQ robot, GroupNumber number, QQ sender,
                                     TextArgument content) {
  return Enter([&](const Context& context) -> int32_t {
    Group group(context, robot, number);
    return HandleSignIn(group, sender, content);
  });
}

int32_t __stdcall ExportHandleGroupQa(QQ robot, GroupNumber number, QQ sender,
                                      TextArgument content) {
  return Enter([&](const Context& context) -> int32_t {
    Group group(context, robot, number);
    return HandleGroupQa(group, sender, content);
  });
}

void __stdcall ExportAnswerGroupTempQuestion(QQ robot, GroupNumber number, QQ sender,
                                             TextArgument content) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    AnswerGroupTempQuestion(group, sender, content);
  });
}

void __stdcall ExportAnswerFriendQuestion(QQ robot, QQ friendQQ, TextArgument content) {
  Enter([&](const Context& context) { AnswerFriendQuestion(context, robot, friendQQ, content); });
}

void __stdcall ExportForwardGroupMessage(QQ robot, GroupNumber number, QQ sender,
                                         TextArgument content) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    ForwardGroupMessage(group, sender, content);
  });
}

}  // extern "C"
}  // namespace suiming
