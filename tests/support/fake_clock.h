#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "platform/clock.h"

namespace suiming {

// A clock that moves only when told to. It starts on 5 March 2024 at 8:30:15.
class FakeClock final : public Clock {
 public:
  // `countTasks` tells how many threads there are that may come to wait.
  explicit FakeClock(std::function<size_t()> countTasks) : countTasks_(std::move(countTasks)) {}

  LocalTime Now() override;

  // A task waits until Advance gets there. A wait that cannot be stopped, or is made on the
  // test's own thread, is a callback's: nobody is left to move the clock, so it does that itself.
  bool DelayWithEvents(std::chrono::milliseconds duration, const std::stop_token& stop) override;

  // Sets the wall clock, as a user might. Waits last as long as they would have.
  void Set(LocalTime time);

  // Wakes the waiting tasks in the order of their times, and returns when each has either ended or
  // is waiting for a later time.
  void Advance(std::chrono::milliseconds duration);

  std::chrono::milliseconds Elapsed();

 private:
  void Settle(std::unique_lock<std::mutex>& lock);

  std::function<size_t()> countTasks_;
  std::thread::id testThread_ = std::this_thread::get_id();
  std::mutex mutex_;
  std::condition_variable_any moved_;
  std::chrono::local_time<std::chrono::milliseconds> start_ = MakeLocalTime(2024, 3, 5, 8, 30, 15);
  std::chrono::milliseconds elapsed_{0};
  std::multiset<std::chrono::milliseconds> alarms_;
};

}  // namespace suiming
