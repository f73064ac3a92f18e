#include "host/win32/copy_events.h"

#include "host/win32/layouts.h"

namespace suiming {

using layout::TextOrEmpty;

GroupMessageEvent CopyGroupMessageEvent(const void* address) {
  if (!address) return {};
  const auto& record = *static_cast<const layout::GroupMessage*>(address);
  return {.senderQQ = record.senderQQ,
          .robotQQ = record.robotQQ,
          .messageReq = record.messageReq,
          .groupNumber = record.groupNumber,
          .groupName = TextOrEmpty(record.groupName),
          .senderCard = TextOrEmpty(record.senderCard),
          .messageRandom = record.messageRandom,
          .pieceIndex = record.pieceIndex,
          .pieceCount = record.pieceCount,
          .pieceSetId = record.pieceSetId,
          .content = TextOrEmpty(record.content)};
}

PrivateMessageEvent CopyPrivateMessageEvent(const void* address) {
  if (!address) return {};
  const auto& record = *static_cast<const layout::PrivateMessage*>(address);
  return {.senderQQ = record.senderQQ,
          .robotQQ = record.robotQQ,
          .sourceGroup = record.sourceGroup,
          .pieceIndex = record.pieceIndex,
          .pieceCount = record.pieceCount,
          .pieceSetId = record.pieceSetId,
          .content = TextOrEmpty(record.content),
          .messageType = PrivateMessageType{record.messageType},
          .messageSubType = record.messageSubType,
          .sourceName = TextOrEmpty(record.sourceName)};
}

FrameworkEvent CopyFrameworkEvent(const void* address) {
  if (!address) return {};
  const auto& record = *static_cast<const layout::Event*>(address);
  return {.robotQQ = record.robotQQ,
          .groupNumber = record.groupNumber,
          .operatorQQ = record.operatorQQ,
          .targetQQ = record.targetQQ,
          .eventSeq = record.eventSeq,
          .groupName = TextOrEmpty(record.groupName),
          .operatorNickname = TextOrEmpty(record.operatorNickname),
          .targetNickname = TextOrEmpty(record.targetNickname),
          .content = TextOrEmpty(record.content),
          .eventType = FrameworkEventType{record.eventType}};
}

}  // namespace suiming
