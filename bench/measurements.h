#pragma once

#include <array>

#include "bench/sample_group.h"

// Each measurement loads the DLL afresh. It throws when the plugin did not do the work.
namespace suiming::bench {

inline constexpr double kMebibyte = 1 << 20;

// Medians, in milliseconds. The three are taken in turns, so that a busy machine slows them alike.
struct Times {
  double message = 0;
  double floor = 0;
  double perValue = 0;
};

Times TimeMessage(const GroupShape& shape);

// The same while another group's reply waits for an avatar that never comes.
Times TimeMessageBesideHungDownload(const GroupShape& shape);

// The process's most private memory, in MiB, in each of two rounds of one message a group.
std::array<double, 2> MeasureMemory(const GroupShape& shape, int groups);

}  // namespace suiming::bench
