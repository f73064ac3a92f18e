#include "commands/admin/penalties.h"

#include <algorithm>

#include "chat/tasks.h"
#include "commands/admin/forms.h"
#include "events/departures.h"
#include "events/warnings.h"
#include "settings/group_switch_file.h"
#include "settings/violation_config_file.h"

namespace suiming::admin {
namespace {

using namespace std::chrono_literals;
using violation::kWarningCounts;

Outcome SetTargeted(Call& call, std::string_view value) {
  const bool saved =
      call.settings.Set(command_config::kTargeted, std::to_string(call.target), value);
  return saved ? call.ReplyAboutTarget() : call.SaveFailed();
}

}  // namespace

Outcome Mute(Call& call) {
  if (!call.group.Mute(call.target, ParseDuration(call.argument).value_or(0s))) {
    return call.OperationFailed();
  }
  return call.ReplyAboutTarget({{"[禁言时间]", call.argument}});
}

Outcome Unmute(Call& call) {
  return call.group.Mute(call.target, 0s) ? call.ReplyAboutTarget() : call.OperationFailed();
}

Outcome Warn(Call& call) {
  const Warning warning = AddWarning(call.settings, call.target);
  if (!warning.saved) return call.SaveFailed();
  if (warning.reachesLimit && KickAndRecord(call.group, call.target)) {
    const bool reset =
        CloseWarnings(call.group, call.target, warning.count, violation::kDefaultWarningKickReply);
    return reset ? Outcome::kAnswered : call.SaveFailed();
  }
  return call.ReplyAboutTarget({{"[警告次数]", warning.count}});
}

Outcome ShowWarnings(Call& call) {
  const std::optional<std::string> count =
      call.settings.TryGet({kWarningCounts, std::to_string(call.target)});
  if (!count) return call.ReadFailed();
  return call.ReplyAboutTarget({{"[警告次数]", ToInt64(*count)}});
}

Outcome ClearWarnings(Call& call) {
  const bool saved = call.settings.Edit(kWarningCounts.file, [&](IniFile& ini) {
    ini.Remove(kWarningCounts.name, std::to_string(call.target));
  });
  return saved ? call.ReplyAboutTarget() : call.SaveFailed();
}

Outcome SubtractWarnings(Call& call) {
  const std::string member = std::to_string(call.target);
  int64_t left = 0;
  const bool saved = call.settings.Edit(kWarningCounts.file, [&](IniFile& ini) {
    const int64_t count = ToInt32(ini.Get(kWarningCounts.name, member));
    left = std::max<int64_t>(count - ToInt32(call.argument), 0);
    ini.Set(kWarningCounts.name, member, std::to_string(left));
  });
  if (!saved) return call.SaveFailed();
  return call.ReplyAboutTarget({{"[减去次数]", call.argument}, {"[警告次数]", left}});
}

Outcome Kick(Call& call) {
  return KickAndRecord(call.group, call.target) ? call.ReplyAboutTarget() : call.OperationFailed();
}

Outcome KickEverywhere(Call& call) {
  const Context& context = call.group.context;
  // Open to everybody, the command could otherwise be used to flood the host.
  const bool paced = call.Level() == PermissionLevel::kMembers;
  bool kicked = false;
  for (const GroupNumber number : group_switch::ListedGroups(call.settings)) {
    Group group(context, call.group.robot, number);
    if (group.IsSwitchedOn() && KickAndRecord(group, call.target)) kicked = true;
    if (paced && !context.clock.DelayWithEvents(100ms, context.tasks.Closing())) break;
  }
  if (!kicked) return call.OperationFailed();
  return call.Reply({{"[被操作QQ]", Mention(call.target) + " "},
                     {"[被操作昵称]", call.group.NicknameOf(call.target)}});
}

Outcome StartTargeting(Call& call) { return SetTargeted(call, kOn); }

Outcome StopTargeting(Call& call) { return SetTargeted(call, kOff); }

}  // namespace suiming::admin
