#include "pipeline/message_log.h"

#include "settings/message_log_file.h"

namespace suiming {
namespace {

// Gives out the list's next running number, and makes room for its entry.
int64_t TakeNumber(IniFile& ini, std::string_view list, int64_t limit) {
  if (ini.Get(message_log::kLastGiven.name, list).empty()) ini.Clear(list);
  const int64_t number = ini.Add(message_log::kLastGiven.name, list);
  if (number > limit) {
    ini.Remove(list, std::to_string(ini.Add(message_log::kLastRemoved.name, list)));
  }
  return number;
}

}  // namespace

void LogGroupMessage(Group& group, QQ sender, int64_t messageRandom, int32_t messageReq,
                     std::string_view content) {
  const std::string text = StoreEachLineBreakByte(content);
  const auto entry = [&](int64_t twin) {
    return MessageLogEntry{group.robot, group.number, messageRandom, messageReq, sender, text, twin}
        .Text();
  };
  const std::string senderList = message_log::SenderList(sender);
  BestEffort(group.settings.Edit(message_log::kFile, [&](IniFile& ini) {
    const int64_t inGroup = TakeNumber(ini, message_log::kGroupList, message_log::kGroupListLimit);
    const int64_t ofSender = TakeNumber(ini, senderList, message_log::kSenderListLimit);
    ini.Set(message_log::kGroupList, std::to_string(inGroup), entry(ofSender));
    ini.Set(senderList, std::to_string(ofSender), entry(inGroup));
  }));
}

}  // namespace suiming
