#pragma once

#include <string>

#include "chat/reply_template.h"

namespace suiming {

// A text that knows which of its bytes a member chose. Checking each value alone would miss a code
// that is spelt across two values, or by a template's "[" and a nickname. Most messages need only
// Fill, which is built on it.
class TracedText {
 public:
  explicit TracedText(const Value& value);

  // An empty name changes nothing.
  void Replace(const Variable& variable, Case mode);

  void Append(const TracedText& other, size_t offset = 0, size_t size = kNotFound);

  // With the "[" of each file code escaped in which a member had a part.
  std::string Disarmed() const;

 private:
  bool BeginsMembersFileCode(size_t offset) const;

  std::string text_;
  std::string origins_;  // A mark for each byte of the text.
};

}  // namespace suiming
