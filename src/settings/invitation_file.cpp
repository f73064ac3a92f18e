#include "settings/invitation_file.h"

#include <algorithm>
#include <vector>

#include "toolkit/text.h"

namespace suiming::invitation {

Counts ReadCounts(const IniFile& ini, std::string_view inviter) {
  const std::string_view total = ini.Get(kTotals.name, inviter);
  if (!Contains(total, "|")) {
    return {.total = ToInt32(total), .left = ToInt32(ini.Get(kDepartures.name, inviter))};
  }
  const std::vector<std::string_view> invitees = Split(total, "|");
  return {.total = std::ssize(invitees),
          .left = std::ranges::count(invitees, std::string_view()),
          .olderForm = true};
}

}  // namespace suiming::invitation
