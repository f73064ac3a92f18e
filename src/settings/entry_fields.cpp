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

size_t CountFields(std::string_view entry) { return Split(entry, kFieldSeparator).size(); }

std::string JoinFields(std::initializer_list<std::string_view> fields) {
  return Join(fields, kFieldSeparator);
}

}  // namespace suiming
