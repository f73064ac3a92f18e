#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/ids.h"

// The ways in which a message can be a command. A family with a way of its own writes a function of
// the same shape.
namespace suiming {

class Settings;

// A message held against one command's trigger. A form is asked only if the trigger occurs in it.
struct Attempt {
  std::string_view message;
  std::string_view trigger;
  Settings& settings;
};

// What a form found in the message; the fields that it has no use for stay empty.
struct Match {
  QQ target = 0;  // A number, so that no spelling of it can slip past a test.
  std::string argument;
  std::string secondArgument;
};

using CommandForm = std::function<std::optional<Match>(const Attempt&)>;

// The trigger and nothing else.
std::optional<Match> ExactForm(const Attempt& attempt);

// The trigger, then an argument that does not hold the trigger again. It is not trimmed.
std::optional<Match> ArgumentForm(const Attempt& attempt);
std::optional<Match> NonEmptyArgumentForm(const Attempt& attempt);

// The trigger, an argument, and the first `suffix` after the trigger, which ends the message.
CommandForm ArgumentBefore(std::string_view suffix);

// The trigger, then a QQ: as digits, as a mention, or as a mention and one blank.
std::optional<Match> TargetForm(const Attempt& attempt);

// `form`, but only where the argument that it found is accepted.
CommandForm Where(CommandForm form, std::function<bool(std::string_view argument)> accepts);

// The first run of five or more digits, cut at ten; empty when there is none. It points into
// `text`.
std::string_view FindQQNumber(std::string_view text);

}  // namespace suiming
