#include "host/reply_content.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/code_page.h"
#include "toolkit/regex.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

struct Character {
  std::u16string units;
  size_t size = 1;
};

// The character that begins `text`; one byte with no units when none does.
Character FirstCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {std::u16string(1, lead)};
  if (lead == 0x80 || lead == 0xFF || text.size() == 1) return {};

  // Not every system has GB18030, so it is asked only for what GBK lacks: the four-byte characters.
  const size_t size = IsDigit(text[1]) ? 4 : 2;
  if (text.size() < size) return {};
  std::u16string units =
      ToUtf16(text.substr(0, size), size == 4 ? CodePage::kGb18030 : CodePage::kGbk);
  const auto isSubstitute = [](char16_t unit) { return unit < 0x80 || unit == 0xFFFD; };
  if (std::ranges::any_of(units, isSubstitute)) return {};
  return {std::move(units), size};
}

std::string Escape(char16_t unit) {
  constexpr std::string_view kDigits = "0123456789ABCDEF";
  std::string escape = "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) escape += kDigits[unit >> shift & 0xF];
  return escape;
}

// Removes the escape that begins `text`, if one does, and returns its unit.
std::optional<char16_t> TakeEscape(std::string_view& text) {
  constexpr size_t kEscapeSize = 6;
  if (text.size() < kEscapeSize || !text.starts_with("\\u")) return std::nullopt;
  const char* const end = text.data() + kEscapeSize;
  uint16_t unit = 0;
  if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end) return std::nullopt;
  text.remove_prefix(kEscapeSize);
  return unit;
}

}  // namespace

std::string WithoutReplyCodes(std::string_view content) {
  static const Regex kReplyCodePattern(
      R"(\[Reply,Content=[^\n]*?,SendQQID=\d+,Req=\d+,Random=\d+,SendTime=\d+\])");
  std::string rest(content);
  for (std::string_view code; !(code = kReplyCodePattern.First(rest)).empty();) {
    rest = ReplaceAll(rest, code, "");
  }
  return rest;
}

std::string EncodeReplyContent(std::string_view content) {
  std::string escapes;
  while (!content.empty() && content[0] != '\0') {
    const Character character = FirstCharacter(content);
    for (const char16_t unit : character.units) escapes += Escape(unit);
    content.remove_prefix(character.size);
  }
  return escapes;
}

std::string UnescapeUnicodeText(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    std::u16string units;
    while (const std::optional<char16_t> unit = TakeEscape(text)) units += *unit;
    if (units.empty()) {
      const size_t size = CharSize(text, 0);
      decoded += text.substr(0, size);
      text.remove_prefix(size);
    } else {
      decoded += FromUtf16(units);
    }
  }
  return decoded;
}

Quotation SplitQuotation(std::string_view content) {
  constexpr std::string_view kOpening = "[Reply,Content=";
  if (!Contains(content, Concat(kOpening, "\\"))) return {};
  const std::string code = Concat(kOpening, TextBetween(content, kOpening, "]"), "]");
  return {.quoted = UnescapeUnicodeText(TextBetween(content, kOpening, ",SendQQID=")),
          .comment = ReplaceAll(content, code, "")};
}

}  // namespace suiming
