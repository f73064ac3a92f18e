#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/code_page.h"

// Conversions of texts as the web and the host deliver them: a text ends at its first zero.
namespace suiming {

inline std::string_view BytesAsText(std::string_view bytes) {
  return bytes.substr(0, bytes.find('\0'));
}

// With the terminating zero unit.
std::u16string TextToUtf16(std::string_view text, CodePage from = CodePage::kUtf8);
std::string Utf16ToText(std::u16string_view units, CodePage to = AnsiCodePage);

std::string TextToUtf8(std::string_view text);
std::string Utf8ToText(std::string_view utf8);

// The code page of a charset that a web page may declare, in any case; nothing for an unknown one.
std::optional<CodePage> CodePageNamed(std::string_view charset);

}  // namespace suiming
