#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace suiming {

// A time as a calendar and a clock show it.
struct DateTime {
  explicit DateTime(LocalTime time);

  int year, month, day, hour, minute, second;
};

// "2024年3月5日8时0分7秒", without the parts of the time that are zero at its end.
std::string DateTimeText(LocalTime time);

// The reverse of DateTimeText; nothing for any other text.
std::optional<LocalTime> ParseDateTimeText(std::string_view text);

// A Unix time of the host's at UTC+8, whatever the machine's zone. Of a longer number, such as a
// time in milliseconds, the first ten digits count.
LocalTime TimestampToDateTime(int64_t seconds);

// "2024-3-5".
std::string DayText(LocalTime time);

}  // namespace suiming
