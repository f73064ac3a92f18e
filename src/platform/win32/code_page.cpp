#include "platform/code_page.h"

#include <windows.h>

namespace suiming {

std::u16string ToUtf16(std::string_view bytes, CodePage from) {
  const auto convert = [&](std::u16string& text) {
    return MultiByteToWideChar(
        static_cast<UINT>(from), 0, bytes.data(), static_cast<int>(bytes.size()),
        reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
  };
  std::u16string text;
  text.resize(convert(text));  // With no room given, the function only measures.
  convert(text);
  return text;
}

std::string FromUtf16(std::u16string_view text, CodePage to) {
  const auto convert = [&](std::string& bytes) {
    return WideCharToMultiByte(static_cast<UINT>(to), 0,
                               reinterpret_cast<const wchar_t*>(text.data()),
                               static_cast<int>(text.size()), bytes.data(),
                               static_cast<int>(bytes.size()), nullptr, nullptr);
  };
  std::string bytes;
  bytes.resize(convert(bytes));
  convert(bytes);
  return bytes;
}

}  // namespace suiming
