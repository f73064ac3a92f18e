#include "settings/setting.h"

#include <algorithm>

#include "toolkit/text.h"

namespace suiming {

std::string StoreLineBreaks(std::string_view text) {
  // Byte by byte, so that not even a cut character can hide a line break.
  std::string stored;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.substr(i).starts_with(kLineBreak)) ++i;
    stored += text[i] == '\r' || text[i] == '\n' ? kStoredLineBreak : text.substr(i, 1);
  }
  return stored;
}

std::string StoreEachLineBreakByte(std::string_view text) {
  std::string lineFeeds(text);
  std::ranges::replace(lineFeeds, '\r', '\n');
  return StoreLineBreaks(lineFeeds);
}

std::string RestoreLineBreaks(std::string_view text) {
  return ReplaceAll(text, kStoredLineBreak, kLineBreak);
}

}  // namespace suiming
