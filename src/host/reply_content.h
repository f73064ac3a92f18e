#pragma once

#include <string>
#include <string_view>

// The quoted text inside a reply code.
namespace suiming {

// Also without the codes that only come together once others are gone.
std::string WithoutReplyCodes(std::string_view content);

// One escape of four capital hexadecimal digits for each UTF-16 unit of the GB18030 text, up to its
// first zero byte. Bytes that are no character are dropped.
std::string EncodeReplyContent(std::string_view content);

// The reverse, with digits of either case. Whatever is no such escape stays as it is.
std::string UnescapeUnicodeText(std::string_view text);

struct Quotation {
  std::string quoted;   // Decoded.
  std::string comment;  // The message without the reply code.
};

// Takes apart a message that quotes another. Both texts are empty for any other message.
Quotation SplitQuotation(std::string_view content);

}  // namespace suiming
