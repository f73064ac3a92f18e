#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace suiming {

struct UrlEncodeOptions {
  bool keepPlain = false;  // Leaves letters, digits, "-" and "." as they are, and nothing else.
  bool utf8 = false;       // Encodes the text's UTF-8 bytes instead of its own.
};

std::string UrlEncode(std::string_view text, UrlEncodeOptions options = {});

// In the functions below a URL that does not begin with "http://" or "https://", in any case,
// counts as a plain one without its scheme.

bool IsSecureUrl(std::string_view url);

// In lower case.
std::string UrlHost(std::string_view url, bool keepPort = false);

// The scheme's own unless the URL names one.
int32_t UrlPort(std::string_view url);

// Everything after the host and port, always beginning with "/".
std::string UrlPath(std::string_view url);

}  // namespace suiming
