#include "platform/clock.h"

#include <condition_variable>
#include <ctime>
#include <mutex>

namespace suiming {

LocalTime SystemClock::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
}

bool SystemClock::DelayWithEvents(std::chrono::milliseconds duration, const std::stop_token& stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, duration, [] { return false; });
  return !stop.stop_requested();
}

}  // namespace suiming
