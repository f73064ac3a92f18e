#include "events/member_count.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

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

std::function<bool(QQ)> SparedMembers(Group& group) {
  const auto whiteList = [&](const Setting& spares, const ListFile& list) {
    return group.settings.IsOn(spares) ? group.settings.ReadList(list) : QQListFile();
  };
  return [&group, global = whiteList(join::kSpareGlobalWhiteList, lists::kGlobalWhiteListFile),
          own = whiteList(join::kSpareWhiteList, lists::kWhiteListFile)](QQ qq) {
    return group.IsAdmin(qq) || global.Contains(qq) || own.Contains(qq);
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

void ControlMemberCount(Group& group, QQ newcomer) {
  if (!group.settings.IsOn(join::kControlCount)) return;
  const int32_t limit = group.settings.GetInt32(join::kMemberLimit);
  if (limit < 1) return;  // Empty or mistyped, which must not empty the group.

  const auto members = group.host.GetGroupMemberList(group.robot, group.number);
  if (std::ssize(members) < limit) return;
  if (!group.IsAdmin(group.robot)) {
    group.host.OutputLog("框架QQ不是本群管理层");
    return;
  }

  const std::string rule = group.settings.Get(join::kRemovalOrder);
  const auto ranked = RankForRemoval(members, rule, newcomer, SparedMembers(group));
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
