#pragma once

#include <optional>
#include <string>
#include <string_view>

// The standard alphabet of RFC 4648, padded with "=", without line breaks.
namespace suiming {

std::string Base64Encode(std::string_view bytes);

// Nothing for a text that is damaged: a foreign character, or padding that is missing or misplaced.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace suiming
