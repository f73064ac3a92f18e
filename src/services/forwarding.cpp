#include "services/forwarding.h"

#include <algorithm>

#include "chat/traced_text.h"
#include "settings/forward_rule_file.h"

namespace suiming {
namespace {

using forwarding::kNone;

std::string_view OrEmpty(std::string_view field) { return field == kNone ? "" : field; }

int CountListed(std::string_view list, int64_t number) {
  const std::string text = std::to_string(number);
  int count = 0;
  while (!list.empty()) count += TakePart(list, "|") == text ? 1 : 0;
  return count;
}

// A group or sender that a rule names twice is forwarded twice.
int CountWatches(const ForwardRule& rule, GroupNumber group, QQ sender) {
  return CountListed(rule.watchedGroups, group) *
         (rule.watchedSenders == kNone ? 1 : CountListed(rule.watchedSenders, sender));
}

bool LetsThrough(const ForwardRule& rule, std::string_view message) {
  return !ContainsAnyWord(message, OrEmpty(rule.blockedWords)) &&
         (rule.keywords == kNone || ContainsAnyWord(message, rule.keywords));
}

std::string MakeCopy(const ForwardRule& rule, std::string_view message) {
  TracedText body(FromMember(message));
  for (const std::string_view pair : Split(OrEmpty(rule.replacements), "|")) {
    body.Replace({TextLeftOf(pair, forwarding::kReplacementMark),
                  TextRightOf(pair, forwarding::kReplacementMark)},
                 Case::kExact);
  }
  TracedText copy(RestoreLineBreaks(OrEmpty(rule.prefix)));
  copy.Append(body);
  copy.Append(TracedText(RestoreLineBreaks(OrEmpty(rule.suffix))));
  return copy.Disarmed();
}

// The host may hand the robot's sends back as messages, and groups that forward to each other in a
// ring would then never fall silent.
bool ComesBack(const std::vector<IniEntry>& rules, const Group& group, GroupNumber target) {
  std::vector<GroupNumber> reached{target};
  for (size_t i = 0; i < reached.size(); ++i) {
    for (const IniEntry& stored : rules) {
      const std::optional<ForwardRule> rule = ForwardRule::Parse(stored.value);
      if (!rule || CountWatches(*rule, reached[i], group.robot) == 0) continue;
      for (const std::string_view part : Split(rule->targetGroups, "|")) {
        const GroupNumber next = ToInt64(part);
        if (next == group.number) return true;
        if (std::ranges::find(reached, next) == reached.end()) reached.push_back(next);
      }
    }
  }
  return false;
}

}  // namespace

void ForwardGroupMessage(Group& group, QQ sender, std::string_view content) {
  const std::vector<IniEntry> rules = group.settings.Entries(forwarding::kRules.section);
  for (const IniEntry& stored : rules) {
    const std::optional<ForwardRule> rule = ForwardRule::Parse(stored.value);
    if (!rule) continue;
    const int times = CountWatches(*rule, group.number, sender);
    if (times == 0 || !LetsThrough(*rule, content)) continue;

    const std::string copy = MakeCopy(*rule, content);
    for (int i = 0; i < times; ++i) {
      for (const std::string_view part : Split(rule->targetGroups, "|")) {
        const GroupNumber target = ToInt64(part);
        if (sender == group.robot && ComesBack(rules, group, target)) continue;
        group.host.SendGroupMessage(group.robot, target, copy);
      }
    }
  }
}

}  // namespace suiming
