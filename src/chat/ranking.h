#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chat/group.h"

namespace suiming {

struct RankEntry {
  QQ qq = 0;
  int64_t count = 0;
};

// The entries of a section that holds a count under each QQ, in file order. Nothing when the file
// cannot be read.
std::optional<std::vector<RankEntry>> StoredCounts(Settings& settings, const Section& section);

// The ten highest counts, each as "第1名<nickname>(<QQ>):<count><unit>" and a line break. It holds
// nicknames, so it enters a template through FromMember.
std::string RankingText(const Group& group, std::vector<RankEntry> entries, std::string_view unit);

}  // namespace suiming
