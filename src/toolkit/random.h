#pragma once

#include <cstdint>
#include <random>

namespace suiming {

// Uniform from `min` to `max`, both included. One draw tells nothing about the next.
inline int32_t RandomInRange(int32_t min, int32_t max) {
  std::random_device source;
  return std::uniform_int_distribution(min, max)(source);
}

}  // namespace suiming
