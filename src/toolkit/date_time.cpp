#include "toolkit/date_time.h"

#include <array>

#include "toolkit/text.h"

namespace suiming {
namespace {

constexpr std::array<std::string_view, 6> kUnits = {"年", "月", "日", "时", "分", "秒"};
constexpr size_t kDateParts = 3;

}  // namespace

DateTime::DateTime(LocalTime time) {
  const auto midnight = std::chrono::floor<std::chrono::days>(time);
  const std::chrono::year_month_day date(midnight);
  const std::chrono::hh_mm_ss clock(time - midnight);
  year = static_cast<int>(date.year());
  month = static_cast<int>(static_cast<unsigned>(date.month()));
  day = static_cast<int>(static_cast<unsigned>(date.day()));
  hour = static_cast<int>(clock.hours().count());
  minute = static_cast<int>(clock.minutes().count());
  second = static_cast<int>(clock.seconds().count());
}

std::string DateTimeText(LocalTime time) {
  const DateTime t(time);
  const std::array parts = {t.year, t.month, t.day, t.hour, t.minute, t.second};
  size_t shown = parts.size();
  while (shown > kDateParts && parts[shown - 1] == 0) --shown;

  std::string text;
  for (size_t i = 0; i < shown; ++i) text += Concat(parts[i], kUnits[i]);
  return text;
}

std::optional<LocalTime> ParseDateTimeText(std::string_view text) {
  constexpr size_t kMostDigits = 4;
  std::array<int, kUnits.size()> parts{};
  size_t count = 0;
  for (; count < parts.size() && !text.empty(); ++count) {
    const size_t digits = text.find_first_not_of("0123456789");
    if (digits == 0 || digits > kMostDigits) return std::nullopt;
    if (!text.substr(digits).starts_with(kUnits[count])) return std::nullopt;
    parts[count] = ToInt32(text);
    text.remove_prefix(digits + kUnits[count].size());
  }
  if (count < kDateParts || !text.empty()) return std::nullopt;
  return MakeLocalTime(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]);
}

LocalTime TimestampToDateTime(int64_t seconds) {
  return MakeLocalTime(1970, 1, 1, 8) +
         std::chrono::seconds(ToInt64(std::to_string(seconds).substr(0, 10)));
}

std::string DayText(LocalTime time) {
  const DateTime t(time);
  return Concat(t.year, '-', t.month, '-', t.day);
}

}  // namespace suiming
