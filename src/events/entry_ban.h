#pragma once

#include <optional>
#include <string_view>

#include "settings/settings.h"

namespace suiming {

// A black list that keeps people out of a group.
struct EntryBan {
  Setting enforced;
  ListFile list;
  Setting reason;           // For a refused request.
  std::string_view notice;  // For the group, after the mention of one who got in and was kicked.
};

struct EntryBanSearch {
  // The first enforced list that holds the member: the group's own comes before the global one.
  std::optional<EntryBan> ban;
  // Whether a list on the way might hold the member and be enforced, but its file or that of its
  // switch could not be read. It was taken to hold nobody.
  bool unread = false;
};

EntryBanSearch FindEntryBan(Settings& settings, QQ qq);

}  // namespace suiming
