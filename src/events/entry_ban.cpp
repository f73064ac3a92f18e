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

std::optional<EntryBan> FindEntryBan(Settings& settings, QQ qq) {
  for (const EntryBan& ban : kBans) {
    if (settings.IsOn(ban.enforced) && settings.ReadList(ban.list).Contains(qq)) return ban;
  }
  return std::nullopt;
}

}  // namespace suiming
