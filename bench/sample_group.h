#pragma once

#include <string_view>

#include "settings/settings.h"

namespace suiming::bench {

// How much a group has stored.
struct GroupShape {
  int speakers = 0;
  size_t logBytes = 0;
  int days = 0;   // Of statistics, on each of which every speaker spoke.
  int rules = 0;  // Keyword rules, and as many questions.
  int blackListed = 0;
};

// Violates nothing, asks nothing and is no command.
inline constexpr std::string_view kOrdinaryText = "今天天气不错，一起去打球吗";

// A word of the group's sign-in, whose reply shows the member's avatar.
inline constexpr std::string_view kSignInText = "签到";

constexpr QQ Speaker(int index) { return 1'500'000'000 + QQ{index} * 7919; }

// Switches the group on and writes every file that its messages depend on, but for the triggers:
// the plugin seeds those. Throws when a write fails.
void WriteSampleGroup(Settings settings, const GroupShape& shape);

}  // namespace suiming::bench
