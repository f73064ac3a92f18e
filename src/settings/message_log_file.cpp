#include "settings/message_log_file.h"

#include "settings/entry_fields.h"
#include "toolkit/text.h"

namespace suiming {

std::optional<MessageLogEntry> MessageLogEntry::Parse(std::string_view text) {
  MessageLogEntry entry;
  entry.robot = ToInt64(TakePart(text, kFieldSeparator));
  entry.group = ToInt64(TakePart(text, kFieldSeparator));
  entry.messageRandom = ToInt64(TakePart(text, kFieldSeparator));
  entry.messageReq = ToInt32(TakePart(text, kFieldSeparator));
  entry.sender = ToInt64(TakePart(text, kFieldSeparator));

  // Sought by bytes, because a content that ends in half a character would swallow the "[".
  const size_t last = text.rfind(kFieldSeparator);
  if (last == kNotFound || text.ends_with(kFieldSeparator)) return std::nullopt;
  entry.content = text.substr(0, last);
  entry.twin = ToInt64(text.substr(last + kFieldSeparator.size()));
  return entry;
}

std::string MessageLogEntry::Text() const {
  // Not JoinFields: the log keeps a cut character, which Parse can get past.
  return Join({Concat(robot), Concat(group), Concat(messageRandom), Concat(messageReq),
               Concat(sender), content, Concat(twin)},
              kFieldSeparator);
}

}  // namespace suiming
