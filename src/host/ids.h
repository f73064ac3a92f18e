#pragma once

#include <cstdint>

namespace suiming {

using QQ = int64_t;
using GroupNumber = int64_t;

}  // namespace suiming
