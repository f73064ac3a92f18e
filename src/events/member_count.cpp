#include "events/member_count.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "chat/command.h"
#include "chat/tasks.h"
#include "events/black_listing.h"
#include "settings/black_white_list_files.h"
#include "settings/join_config_file.h"

namespace suiming {
namespace {

constexpr std::chrono::milliseconds kPauseAfterKick{500};

// Those who may be kicked, in the order in which they go; nobody under an unknown rule. A time of 0
// is the earliest, and a newcomer has not spoken yet: without his exception he would always be
// first.
std::vector<GroupMemberEntry> RankForRemoval(std::vector<GroupMemberEntry> members,
                                             std::string_view rule, QQ newcomer,
                                             const std::function<bool(QQ)>& isSpared) {
  const bool bySpeech = rule == join::kEarliestSpeaker;
  if (!bySpeech && rule != join::kEarliestJoiner) return {};

  std::erase_if(members, [&](const GroupMemberEntry& member) { return isSpared(member.qq); });
  std::ranges::stable_sort(members, {}, [&](const GroupMemberEntry& member) {
    return std::pair(member.qq == newcomer, bySpeech ? member.lastMessageTime : member.joinTime);
  });
  return members;
}

// The white lists that spare members, as they are switched on; nothing when one of them cannot be
// read, as it might spare anybody.
std::optional<std::vector<QQListFile>> SparingLists(Settings& settings) {
  std::vector<QQListFile> sparing;
  bool unread = false;  // Both are read, so that the log names each that cannot be.
  for (const auto& [spares, list] :
       {std::pair(&join::kSpareGlobalWhiteList, &lists::kGlobalWhiteListFile),
        std::pair(&join::kSpareWhiteList, &lists::kWhiteListFile)}) {
    if (!settings.IsOn(*spares)) continue;
    std::optional<QQListFile> read = settings.TryReadList(*list);
    unread |= !read;
    if (read) sparing.push_back(std::move(*read));
  }
  if (unread) return std::nullopt;
  return sparing;
}

std::function<bool(QQ)> SparedMembers(Group& group, std::vector<QQListFile> whiteLists) {
  return [&group, whiteLists = std::move(whiteLists)](QQ qq) {
    return group.IsAdmin(qq) || std::ranges::any_of(whiteLists, [qq](const QQListFile& list) {
             return list.Contains(qq);
           });
  };
}

void Remove(Group& group, QQ member) {
  if (!group.Kick(member)) return;
  Settings& settings = group.settings;
  if (settings.IsOn(join::kListRemoved)) PutOnBlackList(settings, BlackList::kGroup, member);
  if (settings.IsOn(join::kGlobalListRemoved)) {
    PutOnBlackList(settings, BlackList::kGlobal, member);
  }
}

}  // namespace

void ControlMemberCount(Group& group, QQ newcomer, bool unjudged) {
  if (!group.settings.IsOn(join::kControlCount)) return;
  const int32_t limit = group.settings.GetInt32(join::kMemberLimit);
  if (limit < 1) return;  // Empty or mistyped, which must not empty the group.

  const auto members = group.host.GetGroupMemberList(group.robot, group.number);
  if (std::ssize(members) < limit) return;
  if (!group.IsAdmin(group.robot)) {
    group.host.OutputLog("框架QQ不是本群管理层");
    return;
  }

  std::optional<std::vector<QQListFile>> whiteLists = SparingLists(group.settings);
  if (!whiteLists || unjudged) {
    LogFailedRead(group);
    return;
  }
  const std::string rule = group.settings.Get(join::kRemovalOrder);
  const auto ranked =
      RankForRemoval(members, rule, newcomer, SparedMembers(group, std::move(*whiteLists)));
  const size_t excess = members.size() - limit + 1;
  for (const GroupMemberEntry& member : std::span(ranked).first(std::min(excess, ranked.size()))) {
    Remove(group, member.qq);
    if (!group.context.clock.DelayWithEvents(kPauseAfterKick, group.context.tasks.Closing()))
      return;
    group.settings.Refresh();
  }
  if (ranked.size() < excess) group.host.OutputLog(Concat("未取到", rule, "成员"));
}

}  // namespace suiming
