#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/regex.h"

namespace suiming {

// Runs one expression over one text and keeps the matches for later reads. Matches and groups count
// from 1; what does not exist reads as the empty text or 0. It compiles its pattern on every run:
// for a constant pattern on a busy path keep a Regex instead.
class RegexObject {
 public:
  struct Options {
    bool caseSensitive = false;
    bool multiline = true;
    bool global = true;        // Every match, not only the first.
    bool quoteMarker = false;  // "#引号" in the pattern stands for a double quote.
  };

  // True when the pattern ran, also when nothing matched.
  bool Execute(std::string_view pattern, std::string_view subject, Options options);
  bool Execute(std::string_view pattern, std::string_view subject) {
    return Execute(pattern, subject, {});
  }

  // Does nothing; it holds a place among the operations that callers know.
  void Noop() const {}

  std::string GetPattern() const { return pattern_; }

  int32_t MatchCount() const { return static_cast<int32_t>(matches_.size()); }
  std::string MatchText(int32_t match) const { return std::string(Part(match, 0)); }

  // The number of groups of the first match.
  int32_t SubMatchCount() const;
  std::string SubMatchText(int32_t match, int32_t group) const;

  // The subject with its matches replaced. "$1" to "$9" stand for the groups, "$&" for the match
  // and "$$" for "$".
  std::string Replace(std::string_view replacement) const;

 private:
  std::string_view Part(int32_t match, size_t group) const;

  std::string pattern_;
  std::shared_ptr<const std::string> subject_;  // Shared, so that a copy's matches stay valid.
  std::vector<RegexMatch> matches_;
};

}  // namespace suiming
