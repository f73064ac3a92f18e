#pragma once

#include <cstdint>
#include <string_view>

#include "json/node.h"

namespace suiming {

enum class JsonParseResult : int32_t {
  kOk = 0,
  kNoInput = -2,
  kMissingKey = -4,    // A ":", a value or a container in an object has no name before it.
  kUnbalanced = -5,    // A "," or ":" outside every container, or a container left open.
  kEmptyElement = -7,  // Nothing between a "," and the "]".
  kKeyInArray = -8,    // A ":" directly inside an array.
};

// Refills `target` from the text before the first zero unit. If that is empty nothing changes, and
// a view without even the zero unit is no input. Any other failure leaves the target empty.
//
// The parser is lenient on purpose. Names may be unquoted and are trimmed, apostrophes quote too,
// an unknown word is a raw literal, and words after the last container are ignored. A string that
// is the whole document keeps its escapes.
JsonParseResult ParseJsonText(JsonNode& target, std::u16string_view text, bool decodeUnicode);

}  // namespace suiming
