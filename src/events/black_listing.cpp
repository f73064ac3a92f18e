#include "events/black_listing.h"

#include "settings/black_list_reason_file.h"
#include "toolkit/text.h"

namespace suiming {

void PutOnBlackList(Settings& settings, BlackList list, QQ member, std::string_view reason) {
  const bool global = list == BlackList::kGlobal;
  bool added = false;
  const bool saved = settings.EditList(global ? lists::kGlobalBlackListFile : lists::kBlackListFile,
                                       [&](QQListFile& listed) { added = listed.Add(member); });
  if (!saved || !added || reason.empty()) return;

  const std::string key = std::to_string(member);
  BestEffort(global ? settings.Set(black_list_reason::kGlobalReasons, key,
                                   Concat(reason, settings.Group()))
                    : settings.Set(black_list_reason::kReasons, key, reason));
}

}  // namespace suiming
