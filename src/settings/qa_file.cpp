#include "settings/qa_file.h"

#include "settings/entry_fields.h"

namespace suiming {

std::optional<QaEntry> QaEntry::Parse(std::string_view text) {
  QaEntry entry;
  if (!ReadAllFields(text, {&entry.question, &entry.mode, &entry.answer})) return std::nullopt;
  return entry;
}

std::string QaEntry::Text() const { return JoinFields({question, mode, answer}); }

}  // namespace suiming
