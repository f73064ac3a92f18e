#include "platform/collation.h"

#include <string>

namespace suiming {
namespace {

std::u16string FoldedLetters(std::u16string_view text) {
  std::u16string letters;
  for (const char16_t unit : text) {
    if (unit == u'-' || unit == u'\'') continue;
    letters += unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
  }
  return letters;
}

}  // namespace

// No locale need be installed here, so all but the Latin letters go by their code.
bool SortsBefore(std::u16string_view a, std::u16string_view b) {
  const int order = FoldedLetters(a).compare(FoldedLetters(b));
  if (order != 0) return order < 0;
  return a.size() != b.size() ? a.size() < b.size() : a > b;
}

}  // namespace suiming
