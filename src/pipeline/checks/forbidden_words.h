#pragma once

#include <string_view>

#include "toolkit/text.h"

namespace suiming {

// The first of the words, joined by "|", that the text holds; empty when it holds none. An empty
// word forbids nothing.
inline std::string_view FindForbiddenWord(std::string_view text, std::string_view words) {
  while (!words.empty()) {
    const std::string_view word = TakePart(words, "|");
    if (!word.empty() && Contains(text, word)) return word;
  }
  return {};
}

}  // namespace suiming
