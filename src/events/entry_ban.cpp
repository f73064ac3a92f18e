#include "events/entry_ban.h"

#include "settings/black_white_list_files.h"

namespace suiming {
namespace {

constexpr EntryBan kBans[] = {
    {lists::kRefuseEntry, lists::kBlackListFile, lists::kRefusalReason, " 因存在于黑名单已被踢出"},
    {lists::kGlobalRefuseEntry, lists::kGlobalBlackListFile, lists::kGlobalRefusalReason,
     " 因存在于全局黑名单已被踢出"},
};

}  // namespace

EntryBanSearch FindEntryBan(Settings& settings, QQ qq) {
  EntryBanSearch search;
  for (const EntryBan& ban : kBans) {
    const std::optional<bool> holds = settings.SwitchedListHolds(ban.enforced, ban.list, qq);
    if (holds == true) {
      search.ban = ban;
      break;
    }
    search.unread |= !holds;
  }
  return search;
}

}  // namespace suiming
