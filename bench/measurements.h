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

struct Memory {
  double peak = 0;       // The process's private memory, in MiB.
  double heapInUse = 0;  // In bytes, at the round's end.
};

// Two rounds of one message a group. Each starts from the same files, so that a longer log does not
// pass for a leak.
std::array<Memory, 2> MeasureMemory(const GroupShape& shape, int groups);

}  // namespace suiming::bench
