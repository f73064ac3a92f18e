#include "settings/forward_rule_file.h"

#include "settings/entry_fields.h"

namespace suiming {

std::optional<ForwardRule> ForwardRule::Parse(std::string_view text) {
  ForwardRule rule;
  const size_t count = ReadFields(
      text, {&rule.watchedGroups, &rule.watchedSenders, &rule.blockedWords, &rule.keywords,
             &rule.replacements, &rule.targetGroups, &rule.prefix, &rule.suffix});
  if (count < 6) return std::nullopt;
  if (count < 8) {
    rule.prefix = rule.suffix = forwarding::kNone;
    // Written back, the groups are followed by the prefix. Half a character at their end would
    // swallow the separator between.
    rule.targetGroups = WithoutCutCharacter(rule.targetGroups);
  }
  return rule;
}

std::string ForwardRule::Text() const {
  return JoinFields({watchedGroups, watchedSenders, blockedWords, keywords, replacements,
                     targetGroups, prefix, suffix});
}

}  // namespace suiming
