#include "toolkit/text_items.h"

#include <algorithm>

#include "toolkit/text.h"

namespace suiming {

std::vector<std::string_view> SplitCharacters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    const bool isEuroSign = text.front() == '\x80';  // The one single byte beyond ASCII.
    const size_t size = text.starts_with(kLineBreak) ? 2 : isEuroSign ? 1 : CharSize(text, 0);
    characters.push_back(text.substr(0, size));
    text.remove_prefix(size);
  }
  return characters;
}

int32_t FindTextInArray(std::span<const std::string_view> items, std::string_view text) {
  const auto found = std::ranges::find(items, text);
  return found == items.end() ? -1 : static_cast<int32_t>(found - items.begin() + 1);
}

std::string RemoveDuplicateItems(std::string_view text, std::string_view separator, bool split) {
  std::vector<std::string_view> kept;
  for (const std::string_view item : split ? Split(text, separator) : SplitCharacters(text)) {
    if (FindTextInArray(kept, item) < 0) kept.push_back(item);
  }
  return Join(kept, separator);
}

}  // namespace suiming
