#pragma once

#include <string>
#include <string_view>

namespace suiming {

// A Windows code-page number. Any other number that the system knows may be cast to it.
enum class CodePage : unsigned {
  kGbk = 936,
  kGb18030 = 54936,
  kUtf8 = 65001,
};

// The encoding of every text of the plugin, whatever the system's own code page is.
inline constexpr CodePage AnsiCodePage = CodePage::kGbk;  // NOLINT(readability-identifier-naming)

// Neither conversion fails: what cannot be converted becomes a replacement character, and a code
// page that the system does not know gives the empty text.
std::u16string ToUtf16(std::string_view bytes, CodePage from = AnsiCodePage);
std::string FromUtf16(std::u16string_view text, CodePage to = AnsiCodePage);

inline std::string GbkToUtf8(std::string_view gbk) {
  return FromUtf16(ToUtf16(gbk), CodePage::kUtf8);
}

inline std::string Utf8ToGbk(std::string_view utf8) {
  return FromUtf16(ToUtf16(utf8, CodePage::kUtf8));
}

}  // namespace suiming
