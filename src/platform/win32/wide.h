#pragma once

#include <string>
#include <string_view>

#include "platform/code_page.h"

// Texts in the form that the wide Windows functions take and give.
namespace suiming {

inline std::wstring Wide(std::u16string_view text) { return {text.begin(), text.end()}; }
inline std::wstring Wide(std::string_view gbk) { return Wide(ToUtf16(gbk)); }

inline std::u16string Utf16(std::wstring_view text) { return {text.begin(), text.end()}; }
inline std::string Gbk(std::wstring_view text) { return FromUtf16(Utf16(text)); }

}  // namespace suiming
