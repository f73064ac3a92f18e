#pragma once

#include "settings/black_white_list_files.h"
#include "settings/settings.h"

namespace suiming {

// Whether the member is on the group's or the global white list. Each counts only while its switch
// is on.
inline bool IsWhiteListed(Settings& settings, QQ member, const Setting& groupSwitch,
                          const Setting& globalSwitch) {
  const auto holds = [&](const Setting& consulted, const ListFile& list) {
    return settings.IsOn(consulted) && settings.ReadList(list).Contains(member);
  };
  return holds(groupSwitch, lists::kWhiteListFile) ||
         holds(globalSwitch, lists::kGlobalWhiteListFile);
}

}  // namespace suiming
