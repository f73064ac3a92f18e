#include "chat/command_form.h"

#include "toolkit/text.h"

namespace suiming {
namespace {

std::optional<std::string_view> AfterTrigger(const Attempt& attempt) {
  if (!attempt.message.starts_with(attempt.trigger)) return std::nullopt;
  return attempt.message.substr(attempt.trigger.size());
}

}  // namespace

std::optional<Match> ExactForm(const Attempt& attempt) {
  if (attempt.message != attempt.trigger) return std::nullopt;
  return Match{};
}

std::optional<Match> ArgumentForm(const Attempt& attempt) {
  const std::optional<std::string_view> rest = AfterTrigger(attempt);
  if (!rest || Contains(*rest, attempt.trigger)) return std::nullopt;
  return Match{.argument = std::string(*rest)};
}

std::optional<Match> NonEmptyArgumentForm(const Attempt& attempt) {
  if (attempt.message == attempt.trigger) return std::nullopt;
  return ArgumentForm(attempt);
}

CommandForm ArgumentBefore(std::string_view suffix) {
  return [suffix = std::string(suffix)](const Attempt& attempt) -> std::optional<Match> {
    const std::optional<std::string_view> rest = AfterTrigger(attempt);
    const size_t end = rest ? Find(*rest, suffix) : kNotFound;
    if (end == kNotFound || rest->substr(end) != suffix) return std::nullopt;
    return Match{.argument = std::string(rest->substr(0, end))};
  };
}

std::optional<Match> TargetForm(const Attempt& attempt) {
  const std::optional<std::string_view> rest = AfterTrigger(attempt);
  const std::string_view qq = FindQQNumber(attempt.message);
  if (!rest || qq.empty()) return std::nullopt;
  if (rest != qq && rest != Concat("[@", qq, "]") && rest != Concat("[@", qq, "] ")) {
    return std::nullopt;
  }
  return Match{.target = ToInt64(qq)};
}

CommandForm Where(CommandForm form, std::function<bool(std::string_view)> accepts) {
  return [form = std::move(form), accepts = std::move(accepts)](const Attempt& attempt) {
    std::optional<Match> match = form(attempt);
    if (match && !accepts(match->argument)) match.reset();
    return match;
  };
}

std::string_view FindQQNumber(std::string_view text) {
  constexpr size_t kFewestDigits = 5;
  constexpr size_t kMostDigits = 10;
  for (size_t start = 0; start < text.size(); start += CharSize(text, start)) {
    size_t size = 0;
    while (size < kMostDigits && start + size < text.size() && IsDigit(text[start + size])) ++size;
    if (size >= kFewestDigits) return text.substr(start, size);
  }
  return {};
}

}  // namespace suiming
