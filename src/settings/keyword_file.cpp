#include "settings/keyword_file.h"

#include "settings/entry_fields.h"

namespace suiming {

std::optional<KeywordRule> KeywordRule::Parse(std::string_view text) {
  KeywordRule entry;
  if (!ReadAllFields(
          text, {&entry.words, &entry.action, &entry.replyMode, &entry.reply, &entry.notifyOwner}))
    return std::nullopt;
  return entry;
}

std::string KeywordRule::Text() const {
  return JoinFields({words, action, replyMode, reply, notifyOwner});
}

}  // namespace suiming
