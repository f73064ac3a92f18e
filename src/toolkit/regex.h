#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/text.h"

namespace suiming {

// The whole match, then its groups, as parts of the subject. A group that took no part is empty.
using RegexMatch = std::vector<std::string_view>;

// A compiled ECMAScript-style expression that matches GBK text by characters. "\d", "\w", "\s" and
// ignoring case know ASCII only, and "." matches no line break. It never changes, so several
// threads may use one:
//
//   static const Regex kNumber(R"([0-9]\d{4,9})");
//   const std::string_view number = kNumber.First(message);
class Regex {
 public:
  struct Options {
    Case mode = Case::kIgnore;
    bool multiline = true;  // "^" and "$" also match at line breaks.
  };

  explicit Regex(std::string_view pattern) : Regex(pattern, {}) {}
  Regex(std::string_view pattern, Options options);

  // Up to `limit` matches that do not overlap, from left to right. Nothing when the pattern is
  // malformed or the search would take unreasonable time or memory.
  std::optional<std::vector<RegexMatch>> Search(std::string_view subject,
                                                size_t limit = SIZE_MAX) const;

  // The first match, or that group of it; the empty text when there is none.
  std::string_view First(std::string_view subject, size_t group = 0) const;

 private:
  struct Compiled;

  std::shared_ptr<const Compiled> compiled_;  // Null for a malformed pattern.
};

}  // namespace suiming
