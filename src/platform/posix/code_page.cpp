#include "platform/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

namespace suiming {
namespace {

std::string IconvName(CodePage page) {
  if (page == CodePage::kUtf8) return "UTF-8";
  if (page == CodePage::kGb18030) return "GB18030";
  return "CP" + std::to_string(static_cast<unsigned>(page));
}

// Puts `replacement` in the place of each `unit` bytes that cannot be converted.
std::string Convert(std::string_view input, const std::string& from, const std::string& to,
                    size_t unit, std::string_view replacement) {
  // iconv loads and unloads its modules under a lock that the thread sanitizer cannot see.
  static std::mutex loading;
  const std::scoped_lock lock(loading);
  iconv_t opened = iconv_open(to.c_str(), from.c_str());
  if (opened == reinterpret_cast<iconv_t>(-1)) return {};
  const std::unique_ptr<void, decltype(&iconv_close)> converter(opened, iconv_close);

  std::string output(input.size() * 4, '\0');
  char* in = const_cast<char*>(input.data());
  char* out = output.data();
  size_t inLeft = input.size();
  size_t outLeft = output.size();
  while (inLeft > 0 && iconv(converter.get(), &in, &inLeft, &out, &outLeft) == size_t(-1) &&
         errno != E2BIG) {
    in += unit;
    inLeft -= unit;
    out = std::copy(replacement.begin(), replacement.end(), out);
    outLeft -= replacement.size();
  }
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::u16string ToUtf16(std::string_view bytes, CodePage from) {
  const std::string_view replacement(from == CodePage::kUtf8 ? "\xFD\xFF" : "?\0", 2);
  const std::string units = Convert(bytes, IconvName(from), "UTF-16LE", 1, replacement);
  std::u16string text(units.size() / 2, u'\0');
  std::memcpy(text.data(), units.data(), units.size());
  return text;
}

std::string FromUtf16(std::u16string_view text, CodePage to) {
  const std::string_view units(reinterpret_cast<const char*>(text.data()), text.size() * 2);
  return Convert(units, "UTF-16LE", IconvName(to), 2, to == CodePage::kUtf8 ? "\xEF\xBF\xBD" : "?");
}

}  // namespace suiming
