#pragma once

#include <cstdint>

namespace suiming {

enum class JsonType : int32_t {
  kRaw = -1,  // A bare word that is no keyword and no number; it is written back as it was read.
  kNull = 0,
  kDouble = 1,
  kInt64 = 2,
  kBool = 3,
  kString = 4,
  kArray = 5,
  kObject = 6,
};

}  // namespace suiming
