#include "settings/timed_message_file.h"

#include "settings/entry_fields.h"

namespace suiming {

std::optional<TimedMessageEntry> TimedMessageEntry::Parse(std::string_view text) {
  TimedMessageEntry entry;
  if (!ReadAllFields(text,
                     {&entry.time, &entry.kind, &entry.targets, &entry.content, &entry.robot}))
    return std::nullopt;
  return entry;
}

std::string TimedMessageEntry::Text() const {
  return JoinFields({time, kind, targets, content, robot});
}

}  // namespace suiming
