#pragma once

#include <utility>

#include "settings/black_white_list_files.h"
#include "settings/settings.h"

namespace suiming {

enum class WhiteListing {
  kNotListed,
  kListed,
  // On no list that could be read, while one that counts could not be: the settings' FailedPath
  // names it.
  kUnknown,
};

// Whether the member is on the group's or the global white list. Each counts only while its switch
// is on.
inline WhiteListing FindOnWhiteLists(Settings& settings, QQ member, const Setting& groupSwitch,
                                     const Setting& globalSwitch) {
  bool unknown = false;
  for (const auto& [consulted, list] : {std::pair(&groupSwitch, &lists::kWhiteListFile),
                                        std::pair(&globalSwitch, &lists::kGlobalWhiteListFile)}) {
    if (!settings.IsOn(*consulted)) continue;
    const std::optional<QQListFile> read = settings.TryReadList(*list);
    if (read && read->Contains(member)) return WhiteListing::kListed;
    unknown |= !read;
  }
  return unknown ? WhiteListing::kUnknown : WhiteListing::kNotListed;
}

}  // namespace suiming
