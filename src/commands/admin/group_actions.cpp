#include "commands/admin/group_actions.h"

#include "settings/default_menus.h"
#include "settings/group_switch_file.h"
#include "settings/settings_copy.h"

namespace suiming::admin {
namespace {

Outcome SetAllMuted(const Call& call, bool muted) {
  const Group& group = call.group;
  return group.host.MuteAll(group.robot, group.number, muted) ? call.Reply()
                                                              : call.OperationFailed();
}

}  // namespace

Outcome OpenMenus(Call& call) { return call.Confirm(SwitchMenusOn(call.settings)); }

Outcome SwitchOff(Call& call) {
  return call.Confirm(group_switch::Set(call.settings, call.group.number, false));
}

Outcome CopySettings(Call& call) {
  const CopyResult result = CopyGroupSettings(ToInt64(call.argument), call.settings);
  if (result == CopyResult::kNotSaved) return call.SaveFailed();
  if (result == CopyResult::kNotRead) return call.OperationFailed();
  return call.Reply({{"[群号]", call.argument}});
}

Outcome MuteAll(Call& call) { return SetAllMuted(call, true); }

Outcome UnmuteAll(Call& call) { return SetAllMuted(call, false); }

Outcome ClearScreen(Call& call) {
  return call.Reply({{"[10行]", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"}});
}

Outcome NotifyAll(Call& call) { return call.Reply({{"[内容]", FromMember(call.argument)}}); }

}  // namespace suiming::admin
