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
  Settings source = call.settings.ForGroup(ToInt64(call.argument));
  switch (CopyGroupSettings(source, call.settings)) {
    case CopyResult::kCopied: return call.Reply({{"[群号]", call.argument}});
    case CopyResult::kNothingFound: return call.OperationFailed();
    case CopyResult::kNotRead:
      LogFailedRead(call.group, source);
      LogFailedRead(call.group);
      return call.OperationFailed();
    case CopyResult::kNotSaved: return call.SaveFailed();
  }
  return call.OperationFailed();
}

Outcome MuteAll(Call& call) { return SetAllMuted(call, true); }

Outcome UnmuteAll(Call& call) { return SetAllMuted(call, false); }

Outcome ClearScreen(Call& call) {
  return call.Reply({{"[10行]", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"}});
}

Outcome NotifyAll(Call& call) { return call.Reply({{"[内容]", FromMember(call.argument)}}); }

}  // namespace suiming::admin
