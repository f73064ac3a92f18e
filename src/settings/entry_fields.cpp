#include "settings/entry_fields.h"

#include "toolkit/text.h"

namespace suiming {

size_t ReadFields(std::string_view entry, std::initializer_list<std::string_view*> fields) {
  size_t count = 0;
  for (std::string_view* field : fields) {
    if (entry.empty()) break;
    *field = TakePart(entry, kFieldSeparator);
    ++count;
  }
  return count;
}

std::string_view WithoutCutCharacter(std::string_view text) {
  size_t end = 0;
  while (end < text.size()) end += static_cast<unsigned char>(text[end]) >= 0x80 ? 2 : 1;
  if (end > text.size()) text.remove_suffix(1);
  return text;
}

size_t CountFields(std::string_view entry) { return Split(entry, kFieldSeparator).size(); }

bool FitsInField(std::string_view text) {
  return FirstLine(text) == text && !Contains(text, kFieldSeparator);
}

std::string JoinFields(std::initializer_list<std::string_view> fields) {
  std::vector<std::string_view> whole(fields);
  for (size_t i = 0; i + 1 < whole.size(); ++i) whole[i] = WithoutCutCharacter(whole[i]);
  // A separator at the very end begins no field, so an empty last field needs one more.
  const bool lastIsEmpty = !whole.empty() && whole.back().empty();
  return Join(whole, kFieldSeparator).append(lastIsEmpty ? kFieldSeparator : "");
}

}  // namespace suiming
