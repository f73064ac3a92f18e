#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/ids.h"
#include "toolkit/text.h"

namespace suiming {

// How the host spells a bracket that is no part of a code.
inline constexpr std::string_view kEscapedOpening = "\\u005b";
inline constexpr std::string_view kEscapedClosing = "\\u005d";

// What a variable stands for: a text, a number, or a function that makes a costly text on demand.
class Value {
 public:
  Value(std::string text) : source_(std::move(text)) {}
  Value(std::string_view text) : Value(std::string(text)) {}
  Value(const char* text) : Value(std::string(text)) {}
  Value(std::integral auto number) : Value(std::to_string(number)) {}
  template <std::invocable Make>
  Value(Make make) : source_(std::function<std::string()>(std::move(make))) {}

  std::string Text() const;
  bool IsFromMember() const { return fromMember_; }

  friend Value FromMember(Value value);

 private:
  std::variant<std::string, std::function<std::string()>> source_;
  bool fromMember_ = false;
};

// Marks text that anybody can choose: a message, a nickname, a card, a profile, a group's name.
// Fill lets it take no part in a code that would make the host send a local file.
Value FromMember(Value value);

// The same guard for such text in a message that is put together without a template.
std::string DisarmFileCodes(std::string_view text);

struct Variable {
  std::string_view name;  // With its brackets.
  Value value;
};
using Variables = std::vector<Variable>;

// Replaces the variables in order, so a later one is also found in the values of earlier ones. A
// value is made only if its variable is there at that step. Fill a message in one call: the result
// no longer tells which of its text came from members.
std::string Fill(std::string_view text, const Variables& variables, Case mode = Case::kIgnore);

// "[换行]" for CR LF.
Variable LineBreakVariable();

inline std::string Mention(QQ qq) { return Concat("[@", qq, "]"); }

// A template typed in chat, as it is stored: its line breaks as "[换行]", and the brackets that the
// host escaped as brackets again.
std::string TypedTemplate(std::string_view typed);

}  // namespace suiming
