/*
 * Walks robots, their groups and the groups' members in nested steps, and kicks members found on a
 * black list. Pauses between the steps spread the work out, and they are also where a stop request
 * is noticed. A false from Pause travels up through CheckMember, CheckGroup, CheckRobot and
 * RunPass and ends the loop. Each member is looked up twice, before and after a pause, and only
 * the second lookup decides.
 */
#include "events/self_check.h"

#include <algorithm>

#include "chat/group.h"
#include "chat/robots.h"
#include "settings/black_white_list_files.h"

namespace suiming {
namespace {

using namespace std::chrono_literals;

constexpr auto kPauseBeforePass = 1min;
constexpr auto kPauseBeforeRobot = 1min;
constexpr auto kPauseAfterGroup = 1min;
constexpr auto kPauseAfterUnmanagedGroup = 1s;
constexpr auto kPauseAfterKick = 1s;
// Multiplied by the lines passed over in the list: a member after 250 others costs 2.5 seconds,
// and one who is absent from a list of 3000 lines costs 30.
constexpr auto kPausePerMiss = 10ms;

struct CheckedList {
  Setting wanted;
  ListFile file;
  std::string_view found;
};

// A group with both switches on has its members walked twice, first against its own list and then
// against the global one.
constexpr CheckedList kCheckedLists[] = {
    {lists::kSelfCheck, lists::kBlackListFile, "在分群黑名单发现"},
    {lists::kSelfCheckGlobalList, lists::kGlobalBlackListFile, "在全局黑名单发现"},
};

// The lines before the member's own; all of them when he has none.
ptrdiff_t CountMisses(const QQListFile& list, QQ member) {
  const std::vector<std::string_view> lines = Split(list.Text(), kLineBreak);
  return std::ranges::find(lines, std::to_string(member)) - lines.begin();
}

// Each step returns false, at once, when the loop is asked to stop.
class SelfCheck {
 public:
  SelfCheck(const Context& context, std::stop_token stop)
      : context_(context), stop_(std::move(stop)) {}

  bool RunPass() const {
    // Pausing first also keeps RunBlackListSelfCheck from spinning when no robot is logged in,
    // since an empty list makes all_of true at once.
    return Pause(kPauseBeforePass) &&
           std::ranges::all_of(LoggedInRobots(context_.host),
                               [this](QQ robot) { return CheckRobot(robot); });
  }

 private:
  bool CheckRobot(QQ robot) const {
    if (!Pause(kPauseBeforeRobot)) return false;
    for (const GroupListEntry& entry : context_.host.GetGroupList(robot)) {
      Group group(context_, robot, entry.groupNumber);
      if (!CheckGroup(group)) return false;
    }
    return true;
  }

  bool CheckGroup(Group& group) const {
    // A group that is switched off is skipped after a short pause; the result is false only on a
    // stop, so the walk goes on.
    if (!group.IsSwitchedOn()) return Pause(kPauseAfterUnmanagedGroup);
    for (const CheckedList& list : kCheckedLists) {
      if (!group.settings.IsOn(list.wanted)) continue;
      for (const auto& member : group.host.GetGroupMemberList(group.robot, group.number)) {
        if (!CheckMember(group, list, member.qq)) return false;
      }
    }
    return Pause(kPauseAfterGroup);
  }

  bool CheckMember(Group& group, const CheckedList& list, QQ member) const {
    Settings& settings = group.settings;
    if (!Pause(kPausePerMiss * CountMisses(settings.ReadList(list.file), member))) return false;

    // The pause for a long list is long enough for somebody to be taken off it.
    settings.Refresh();
    // Also the usual way out for a member who was never listed; true just moves the walk to the
    // next one.
    if (!settings.ReadList(list.file).ContainsLine(member)) return true;
    // The announcement says that the kick was done, so it depends on Kick's success. A failed kick
    // does not end the walk, and a later pass tries again if he is still a listed member.
    if (group.Kick(member) && settings.IsOn(lists::kAnnounceSelfCheck)) {
      group.Say(Concat(list.found, member, "已执行踢出"));
    }
    return Pause(kPauseAfterKick);
  }

  bool Pause(std::chrono::milliseconds duration) const {
    return context_.clock.DelayWithEvents(duration, stop_);
  }

  const Context& context_;
  // Copies of a stop token share one stop state, so a request made through the original source is
  // seen here.
  const std::stop_token stop_;
};

}  // namespace

void RunBlackListSelfCheck(const Context& context, const std::stop_token& stop) {
  const SelfCheck check(context, stop);
  while (check.RunPass()) {
  }
}

}  // namespace suiming
