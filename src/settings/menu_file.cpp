#include "settings/menu_file.h"

#include "settings/entry_fields.h"

namespace suiming {

std::optional<MenuEntry> MenuEntry::Parse(std::string_view text) {
  MenuEntry entry;
  if (!ReadAllFields(text, {&entry.title, &entry.content})) return std::nullopt;
  return entry;
}

std::string MenuEntry::Text() const { return JoinFields({title, content}); }

}  // namespace suiming
