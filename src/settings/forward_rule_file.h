#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/entry_list.h"

// Which messages are copied to other groups: one list for all robots.
namespace suiming::forwarding {

inline constexpr DataFile kFile{Scope::kGlobal, "信息转发", "信息转发.ini"};
inline constexpr EntryList kRules{{kFile, "信息转发"}, "信息转发"};

// What an optional field stores when it is left blank.
inline constexpr std::string_view kNone = "空";

// In a replacement, the old text stands before the first and the new text after the last.
inline constexpr std::string_view kReplacementMark = "*";

}  // namespace suiming::forwarding

namespace suiming {

// The fields point into the text that was parsed. The first six are lists joined by "|", and all
// but the two lists of groups are optional.
struct ForwardRule {
  std::string_view watchedGroups;
  std::string_view watchedSenders;
  std::string_view blockedWords;
  std::string_view keywords;
  std::string_view replacements;
  std::string_view targetGroups;
  std::string_view prefix;
  std::string_view suffix;

  // Nothing for fewer than six fields. With fewer than eight there is neither prefix nor suffix.
  static std::optional<ForwardRule> Parse(std::string_view text);
  std::string Text() const;
};

}  // namespace suiming
