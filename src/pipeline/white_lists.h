#pragma once

#include <utility>

#include "settings/black_white_list_files.h"
#include "settings/settings.h"

namespace suiming {

enum class WhiteListing {
  kNotListed,
  kListed,
  // On no list that could be read, while a list that counts, or the switch of one that holds the
  // member, could not be: the settings' unread paths name it.
  kUnknown,
};

// Whether the member is on the group's or the global white list. Each counts only while its switch
// is on.
inline WhiteListing FindOnWhiteLists(Settings& settings, QQ member, const Setting& groupSwitch,
                                     const Setting& globalSwitch) {
  bool unknown = false;
  for (const auto& [consulted, list] : {std::pair(&groupSwitch, &lists::kWhiteListFile),
                                        std::pair(&globalSwitch, &lists::kGlobalWhiteListFile)}) {
    const std::optional<bool> holds = settings.SwitchedListHolds(*consulted, *list, member);
    if (holds == true) return WhiteListing::kListed;
    unknown |= !holds;
  }
  return unknown ? WhiteListing::kUnknown : WhiteListing::kNotListed;
}

}  // namespace suiming
