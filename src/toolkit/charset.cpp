#include "toolkit/charset.h"

#include "toolkit/text.h"

namespace suiming {
namespace {

struct Charset {
  std::string_view name;
  unsigned codePage;
};

constexpr Charset kCharsets[] = {
    {"utf-8", 65001},     {"utf8", 65001},        {"gbk", 936},           {"gb2312", 936},
    {"gb18030", 54936},   {"big5", 950},          {"shift_jis", 932},     {"euc-kr", 949},
    {"iso-8859-1", 1252}, {"windows-1250", 1250}, {"windows-1251", 1251}, {"windows-1252", 1252},
};

}  // namespace

std::u16string TextToUtf16(std::string_view text, CodePage from) {
  return ToUtf16(BytesAsText(text), from) + u'\0';
}

std::string Utf16ToText(std::u16string_view units, CodePage to) {
  return FromUtf16(units.substr(0, units.find(u'\0')), to);
}

std::string TextToUtf8(std::string_view text) {
  return Utf16ToText(TextToUtf16(text, AnsiCodePage), CodePage::kUtf8);
}

std::string Utf8ToText(std::string_view utf8) { return Utf16ToText(TextToUtf16(utf8)); }

std::optional<CodePage> CodePageNamed(std::string_view charset) {
  for (const auto& [name, codePage] : kCharsets) {
    if (EqualsIgnoringCase(name, charset)) return static_cast<CodePage>(codePage);
  }
  return std::nullopt;
}

}  // namespace suiming
