#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "chat/group.h"

namespace suiming {

// Fills the templates that speak of one newcomer. A variable means the same in all of them, but
// each template knows only some, and in an order of its own.
class NewcomerTexts {
 public:
  // Must not outlive `group`. The avatar and the profile are fetched once, and only if they are
  // used.
  NewcomerTexts(Group& group, QQ member, const Value& nickname, std::string_view groupName);

  // For the variables that not every sender has a value for.
  void Define(std::string_view name, Value value) { known_.push_back({name, std::move(value)}); }

  // The stored template with these variables replaced, in this order.
  std::string Filled(const Setting& text, std::initializer_list<std::string_view> names) const;

 private:
  Settings& settings_;
  Variables known_;
};

}  // namespace suiming
