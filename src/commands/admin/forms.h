#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "chat/command_form.h"

// These forms are strict, so that chatter is not taken for a command. A count is a 32-bit number as
// it is printed: no plus sign, no leading zero, no full-width digit.
namespace suiming::admin {

// The trigger, a QQ and one blank (or its mention and one or two), then a word, which may be empty.
// The word holds no blank, no "[@" or "]", and neither the QQ nor the trigger.
std::optional<Match> TargetAndWordForm(const Attempt& attempt);

// The same, where the word is a count, or a duration.
std::optional<Match> TargetAndCountForm(const Attempt& attempt);
std::optional<Match> TargetAndDurationForm(const Attempt& attempt);

// The trigger, then a count.
std::optional<Match> CountForm(const Attempt& attempt);

// "复制", a group's number, then the trigger.
std::optional<Match> CopyForm(const Attempt& attempt);

// A count and then 天, 小时 or 分钟. Only 0 needs no unit.
std::optional<std::chrono::seconds> ParseDuration(std::string_view text);

}  // namespace suiming::admin
