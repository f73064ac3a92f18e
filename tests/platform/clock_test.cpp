#include "platform/clock.h"

#include <gtest/gtest.h>

#include <thread>

namespace suiming {
namespace {

// Repeated, because a lost wake-up shows only when the two threads meet at the right moment.
TEST(SystemClock, AStopRequestFromAnotherThreadAlwaysEndsAWait) {
  SystemClock clock;
  for (int round = 0; round < 300; ++round) {
    std::stop_source stop;
    const std::jthread stopper([&] {
      clock.DelayWithEvents(std::chrono::milliseconds(1), {});
      stop.request_stop();
    });
    EXPECT_FALSE(clock.DelayWithEvents(std::chrono::hours(24), stop.get_token()));
  }
}

}  // namespace
}  // namespace suiming
