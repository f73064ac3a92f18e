#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "json/type.h"

// The texts of single JSON values: numbers, keywords and the insides of strings.
namespace suiming {

// Every text that the library takes ends at its first zero unit.
inline std::u16string_view BeforeZero(std::u16string_view text) {
  return text.substr(0, text.find(u'\0'));
}

// Without the blanks, tabs and line breaks at both ends.
std::u16string_view TrimJsonText(std::u16string_view text);

// Whether the text holds more than blanks and control characters.
bool HasNonBlank(std::u16string_view text);

// The type of a trimmed, unquoted value. Numbers are judged leniently: "+" and "1-2" are numbers.
JsonType ClassifyLiteral(std::u16string_view text);

// The leading digits after an optional sign; INT64_MIN when they are too many for the type.
int64_t ParseInt64Text(std::u16string_view text);

// The leading number of a text that ClassifyLiteral calls a double.
double ParseDoubleText(std::u16string_view text);

std::u16string Int64Text(int64_t value);

// 13 significant digits and an exponent of three: "1e+020". JSON has no way to write an infinity
// or a NaN, so these give "null".
std::u16string DoubleText(double value);

// Unknown escapes stay as they are, and so do those of a code unit unless `decodeUnicode` is set.
std::u16string UnescapeJsonString(std::u16string_view text, bool decodeUnicode);

// Escapes the backslash, the slash, the double quote and the control characters.
std::u16string EscapeJsonString(std::u16string_view text);

}  // namespace suiming
