#include "toolkit/http/url.h"

#include "toolkit/charset.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

constexpr std::string_view kPlainScheme = "http://";
constexpr std::string_view kSecureScheme = "https://";

bool IsPlain(char byte) {
  return IsDigit(byte) || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
         byte == '-' || byte == '.';
}

bool HasScheme(std::string_view url, std::string_view scheme) {
  return EqualsIgnoringCase(url.substr(0, scheme.size()), scheme);
}

std::string_view WithoutScheme(std::string_view url) {
  for (const std::string_view scheme : {kPlainScheme, kSecureScheme}) {
    if (HasScheme(url, scheme)) return url.substr(scheme.size());
  }
  return url;
}

std::string_view Authority(std::string_view url) {
  const std::string_view rest = WithoutScheme(url);
  return rest.substr(0, rest.find_first_of("/?#"));  // None of these can be a second byte.
}

}  // namespace

std::string UrlEncode(std::string_view text, UrlEncodeOptions options) {
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char byte : options.utf8 ? TextToUtf8(text) : std::string(text)) {
    if (options.keepPlain && IsPlain(byte)) {
      encoded += byte;
    } else {
      encoded += {'%', kHexDigits[byte >> 4 & 15], kHexDigits[byte & 15]};
    }
  }
  return encoded;
}

bool IsSecureUrl(std::string_view url) { return HasScheme(url, kSecureScheme); }

std::string UrlHost(std::string_view url, bool keepPort) {
  const std::string_view authority = Authority(url);
  return FoldCase(keepPort ? authority : authority.substr(0, Find(authority, ":")));
}

int32_t UrlPort(std::string_view url) {
  const std::string_view authority = Authority(url);
  if (Contains(authority, ":")) return ToInt32(TextRightOf(authority, ":"));
  return IsSecureUrl(url) ? 443 : 80;
}

std::string UrlPath(std::string_view url) {
  const std::string_view path = WithoutScheme(url).substr(Authority(url).size());
  return Concat(path.starts_with('/') ? "" : "/", path);
}

}  // namespace suiming
