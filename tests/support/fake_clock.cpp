#include "support/fake_clock.h"

namespace suiming {

using std::chrono::milliseconds;

LocalTime FakeClock::Now() {
  const std::scoped_lock lock(mutex_);
  return std::chrono::floor<std::chrono::seconds>(start_ + elapsed_);
}

bool FakeClock::DelayWithEvents(milliseconds duration, const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  const milliseconds end = elapsed_ + std::max(duration, milliseconds(0));
  if (stop.stop_requested()) return false;
  if (!stop.stop_possible() || std::this_thread::get_id() == testThread_) {
    elapsed_ = end;
    moved_.notify_all();
    return true;
  }
  const auto alarm = alarms_.insert(end);
  moved_.wait(lock, stop, [&] { return elapsed_ >= end; });
  alarms_.erase(alarm);
  return !stop.stop_requested();
}

void FakeClock::Set(LocalTime time) {
  const std::scoped_lock lock(mutex_);
  start_ = time - elapsed_;
}

void FakeClock::Advance(milliseconds duration) {
  std::unique_lock lock(mutex_);
  const milliseconds end = elapsed_ + duration;
  for (Settle(lock); elapsed_ < end; Settle(lock)) {
    elapsed_ = alarms_.empty() ? end : std::min(end, *alarms_.begin());
    moved_.notify_all();
  }
}

milliseconds FakeClock::Elapsed() {
  const std::scoped_lock lock(mutex_);
  return elapsed_;
}

void FakeClock::Settle(std::unique_lock<std::mutex>& lock) {
  const auto countWaiting = [this] {
    return static_cast<size_t>(std::distance(alarms_.upper_bound(elapsed_), alarms_.end()));
  };
  while (countWaiting() < countTasks_()) {
    lock.unlock();
    std::this_thread::sleep_for(std::chrono::microseconds(20));
    lock.lock();
  }
}

}  // namespace suiming
