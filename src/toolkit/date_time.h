#pragma once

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

// "2024-3-5".
std::string DayText(LocalTime time);

}  // namespace suiming
