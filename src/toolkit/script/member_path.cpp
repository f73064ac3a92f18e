#include "toolkit/script/member_path.h"

#include "toolkit/regex.h"
#include "toolkit/text.h"

namespace suiming {

std::vector<std::string> ParseMemberPath(std::string_view path) {
  // Exactly one group of a step holds the name.
  static const Regex kStep(
      R"re(\.((?!\d)[\w$\x{80}-\x{FFFF}]+)|\[(?:(-?\d+)|'([^'\\]*)'|"([^"\\]*)")\])re");
  const std::string steps = Concat(".", path);
  const auto matches = kStep.Search(steps);
  if (!matches) return {};

  std::vector<std::string> names;
  size_t covered = 0;
  for (const RegexMatch& step : *matches) {
    names.push_back(Concat(step[1], step[2], step[3], step[4]));
    covered += step[0].size();
  }
  if (covered != steps.size()) return {};
  return names;
}

}  // namespace suiming
