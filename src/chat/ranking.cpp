#include "chat/ranking.h"

#include <utility>

namespace suiming {
namespace {

// Members see the order in which this leaves equal counts, and no standard sort gives it.
void SortByExchange(std::vector<RankEntry>& entries) {
  for (RankEntry& first : entries) {
    for (RankEntry& second : entries) {
      if (first.count > second.count) std::swap(first, second);
    }
  }
}

}  // namespace

std::optional<std::vector<RankEntry>> StoredCounts(Settings& settings, const Section& section) {
  const std::optional<std::vector<IniEntry>> stored = settings.TryEntries(section);
  if (!stored) return std::nullopt;
  std::vector<RankEntry> entries;
  for (const auto& [qq, count] : *stored) {
    entries.push_back({ToInt64(qq), ToInt32(count)});
  }
  return entries;
}

std::string RankingText(const Group& group, std::vector<RankEntry> entries, std::string_view unit) {
  constexpr size_t kPlaces = 10;
  SortByExchange(entries);
  if (entries.size() > kPlaces) entries.resize(kPlaces);

  std::string text;
  int place = 0;
  for (const auto& [qq, count] : entries) {
    text += Concat("第", ++place, "名", group.NicknameOf(qq).Text(), "(", qq, "):", count, unit,
                   kLineBreak);
  }
  return text;
}

}  // namespace suiming
