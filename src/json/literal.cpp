#include "json/literal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace suiming {
namespace {

constexpr size_t kNone = std::u16string_view::npos;

// The characters that have a short escape and, at the same places, what follows the backslash.
constexpr std::u16string_view kEscapedUnits = u"\\/\"\b\t\n\r\f";
constexpr std::u16string_view kEscapeLetters = u"\\/\"btnrf";

bool IsNonBlank(char16_t unit) { return unit > u' '; }
bool IsDecimal(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

std::u16string Widen(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Ends before the first unit that is not ASCII.
std::string Narrow(std::u16string_view text) {
  return {text.begin(), std::ranges::find_if(text, [](char16_t unit) { return unit >= 0x80; })};
}

JsonType ClassifyNumber(std::u16string_view text) {
  int points = 0;
  int exponents = 0;
  int innerSigns = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    const char16_t unit = text[at];
    if (unit == u'.') {
      ++points;
    } else if (unit == u'+' || unit == u'-') {
      if (at > 0) ++innerSigns;
    } else if (at > 0 && (unit == u'e' || unit == u'E')) {
      ++exponents;
    } else if (IsNonBlank(unit) && !IsDecimal(unit)) {
      return JsonType::kRaw;
    }
  }
  const int mostRepeated = std::max({points, exponents, innerSigns});
  if (text.empty() || mostRepeated > 1) return JsonType::kRaw;
  return mostRepeated == 1 ? JsonType::kDouble : JsonType::kInt64;
}

struct SignedText {
  bool negative;
  std::string magnitude;  // Empty after a second sign.
};

SignedText SplitSign(std::u16string_view text) {
  text = {std::ranges::find_if(text, IsNonBlank), text.end()};
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  return {negative, text.starts_with(u'-') ? "" : Narrow(text)};
}

// Tells a number that is too small for a double from one that is too large.
bool IsTiny(std::string_view magnitude) {
  const size_t exponent = magnitude.find_first_of("eE");
  if (exponent != kNone) return magnitude.substr(exponent + 1).starts_with('-');
  return magnitude.find('.') < magnitude.find_first_of("123456789");
}

// The unit of a text that begins with a backslash, "u" and four hexadecimal digits.
std::optional<char16_t> UnicodeEscapeAt(std::u16string_view text) {
  if (!text.starts_with(u"\\u")) return std::nullopt;
  const std::string digits = Narrow(text.substr(2, 4));
  uint16_t unit = 0;
  const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), unit, 16).ptr;
  if (end - digits.data() != 4) return std::nullopt;
  return unit;
}

}  // namespace

std::u16string_view TrimJsonText(std::u16string_view text) {
  constexpr std::u16string_view kBlanks = u" \t\r\n";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool HasNonBlank(std::u16string_view text) { return std::ranges::any_of(text, IsNonBlank); }

JsonType ClassifyLiteral(std::u16string_view text) {
  if (text == u"null") return JsonType::kNull;
  if (text == u"true" || text == u"false") return JsonType::kBool;
  return ClassifyNumber(text);
}

int64_t ParseInt64Text(std::u16string_view text) {
  const auto [negative, digits] = SplitSign(text);
  int64_t value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range) return INT64_MIN;
  return negative ? -value : value;
}

double ParseDoubleText(std::u16string_view text) {
  const auto [negative, digits] = SplitSign(text);
  double value = 0;
  const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (result.ec == std::errc::result_out_of_range && !IsTiny(digits)) value = HUGE_VAL;
  return negative ? -value : value;
}

std::u16string Int64Text(int64_t value) { return Widen(std::to_string(value)); }

std::u16string DoubleText(double value) {
  if (!std::isfinite(value)) return u"null";
  char buffer[32];
  std::string text(
      buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, 13).ptr);
  const size_t exponent = text.find('e');
  if (exponent != kNone && text.size() - exponent == 4) text.insert(exponent + 2, 1, '0');
  return Widen(text);
}

std::u16string UnescapeJsonString(std::u16string_view text, bool decodeUnicode) {
  std::u16string plain;
  while (!text.empty()) {
    const size_t letter =
        text.size() > 1 && text[0] == u'\\' ? kEscapeLetters.find(text[1]) : kNone;
    if (letter != kNone) {
      plain += kEscapedUnits[letter];
      text.remove_prefix(2);
    } else if (const auto unit = decodeUnicode ? UnicodeEscapeAt(text) : std::nullopt) {
      plain += *unit;
      text.remove_prefix(6);
    } else {
      plain += text[0];
      text.remove_prefix(1);
    }
  }
  return plain;
}

std::u16string EscapeJsonString(std::u16string_view text) {
  constexpr std::u16string_view kHexDigits = u"0123456789ABCDEF";
  std::u16string escaped;
  for (const char16_t unit : text) {
    if (const size_t letter = kEscapedUnits.find(unit); letter != kNone) {
      escaped += {u'\\', kEscapeLetters[letter]};
    } else if (unit < u' ') {
      escaped += {u'\\', u'u', u'0', u'0', kHexDigits[unit / 16], kHexDigits[unit % 16]};
    } else {
      escaped += unit;
    }
  }
  return escaped;
}

}  // namespace suiming
