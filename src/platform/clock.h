#pragma once

#include <chrono>
#include <stop_token>

namespace suiming {

// A reading of the wall clock in the machine's time zone.
using LocalTime = std::chrono::local_seconds;

class Clock {
 public:
  virtual ~Clock() = default;

  virtual LocalTime Now() = 0;

  // Waits without using the processor, and keeps the calling thread's windows responsive. Returns
  // false, at once, when `stop` is requested. A duration of zero or less does not wait.
  virtual bool DelayWithEvents(std::chrono::milliseconds duration, const std::stop_token& stop) = 0;
};

class SystemClock final : public Clock {
 public:
  LocalTime Now() override;
  bool DelayWithEvents(std::chrono::milliseconds duration, const std::stop_token& stop) override;
};

constexpr LocalTime MakeLocalTime(int year, int month, int day, int hour = 0, int minute = 0,
                                  int second = 0) {
  namespace chrono = std::chrono;
  return chrono::local_days(chrono::year(year) / month / day) + chrono::hours(hour) +
         chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace suiming
