// The exports of the checks, the records of messages and the departures. See exports.cpp.

#include "chat/group.h"
#include "events/departures.h"
#include "pipeline/card_watch.h"
#include "pipeline/checks/check_violations.h"
#include "pipeline/message_log.h"
#include "pipeline/speech_statistics.h"
#include "shell/win32/edge.h"

namespace suiming {
extern "C" {

int32_t __stdcall ExportCheckViolations(QQ sender, QQ robot, GroupNumber number,
                                        TextArgument groupName, TextArgument content,
                                        int64_t messageRandom, int64_t messageReq,
                                        TextArgument senderCard) {
  return Enter([&](const Context& context) {
    Group group(context, robot, number);
    return CheckViolations(group, {.senderQQ = sender,
                                   .robotQQ = robot,
                                   .messageReq = static_cast<int32_t>(messageReq),
                                   .groupNumber = number,
                                   .groupName = std::string(groupName),
                                   .senderCard = std::string(senderCard),
                                   .messageRandom = messageRandom,
                                   .content = std::string(content)});
  });
}

void __stdcall ExportRecordSpeechStatistics(QQ robot, GroupNumber number, QQ sender) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    RecordSpeechStatistics(group, sender);
  });
}

void __stdcall ExportLogGroupMessage(QQ robot, GroupNumber number, QQ sender, int64_t messageRandom,
                                     int32_t messageReq, TextArgument content) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    LogGroupMessage(group, sender, messageRandom, messageReq, content);
  });
}

void __stdcall ExportRecordGroupCards(int32_t index) {
  Enter([&](const Context& context) { RecordGroupCards(context, index); });
}

void __stdcall ExportWatchGroupCards(int32_t index) {
  Enter([&](const Context& context) {
    context.tasks.RunHere(Crew::kCardWatches, [&](const std::stop_token& stop) {
      WatchGroupCards(context, index, stop);
    });
  });
}

void __stdcall ExportNotifyMemberKicked(QQ robot, GroupNumber number, TextArgument groupName,
                                        QQ member, TextArgument nickname, QQ operatorQQ,
                                        TextArgument operatorNickname, KickOrigin origin) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    NotifyMemberKicked(group, groupName, member, nickname, operatorQQ, operatorNickname, origin);
  });
}

void __stdcall ExportNotifyMemberLeft(QQ robot, GroupNumber number, TextArgument groupName,
                                      QQ member, TextArgument nickname) {
  Enter([&](const Context& context) {
    Group group(context, robot, number);
    NotifyMemberLeft(group, groupName, member, nickname);
  });
}

}  // extern "C"
}  // namespace suiming
