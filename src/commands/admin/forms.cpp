#include "commands/admin/forms.h"

#include <algorithm>
#include <array>

#include "toolkit/text.h"

namespace suiming::admin {
namespace {

struct Unit {
  std::string_view name;
  std::chrono::seconds length;
};

constexpr std::array kUnits = {Unit{"天", std::chrono::days(1)},
                               Unit{"小时", std::chrono::hours(1)},
                               Unit{"分钟", std::chrono::minutes(1)}};

bool HoldsAny(std::string_view text, std::initializer_list<std::string_view> parts) {
  return std::ranges::any_of(
      parts, [text](std::string_view part) { return Contains(text, part, Case::kIgnore); });
}

bool IsCount(std::string_view text) { return text == std::to_string(ToInt32(text)); }

bool IsDuration(std::string_view text) { return ParseDuration(text).has_value(); }

}  // namespace

std::optional<Match> TargetAndWordForm(const Attempt& attempt) {
  const std::string_view qq = FindQQNumber(attempt.message);
  if (qq.empty()) return std::nullopt;
  for (const std::string& target :
       {Concat(qq, " "), Concat("[@", qq, "] "), Concat("[@", qq, "]  ")}) {
    const std::string opening = Concat(attempt.trigger, target);
    if (!attempt.message.starts_with(opening)) continue;
    const std::string_view word = attempt.message.substr(opening.size());
    if (HoldsAny(word, {" ", "[@", "]", qq, attempt.trigger})) continue;
    return Match{.target = ToInt64(qq), .argument = std::string(word)};
  }
  return std::nullopt;
}

std::optional<Match> TargetAndCountForm(const Attempt& attempt) {
  return Where(TargetAndWordForm, IsCount)(attempt);
}

std::optional<Match> TargetAndDurationForm(const Attempt& attempt) {
  return Where(TargetAndWordForm, IsDuration)(attempt);
}

std::optional<Match> CountForm(const Attempt& attempt) {
  return Where(ArgumentForm, IsCount)(attempt);
}

std::optional<Match> CopyForm(const Attempt& attempt) {
  constexpr std::string_view kVerb = "复制";
  const GroupNumber source = ToInt64(TextBetween(attempt.message, kVerb, attempt.trigger));
  if (attempt.message != Concat(kVerb, source, attempt.trigger)) return std::nullopt;
  return Match{.argument = std::to_string(source)};
}

std::optional<std::chrono::seconds> ParseDuration(std::string_view text) {
  if (text == "0") return std::chrono::seconds(0);
  const int32_t count = ToInt32(text);
  for (const Unit& unit : kUnits) {
    if (text == Concat(count, unit.name)) return count * unit.length;
  }
  return std::nullopt;
}

}  // namespace suiming::admin
