#include "commands/switch_on_command.h"

#include "settings/group_switch_file.h"

namespace suiming {
namespace {

Outcome SwitchOn(Call& call) {
  return call.Confirm(group_switch::Set(call.settings, call.group.number, true));
}

}  // namespace

const CommandTable& SwitchOnCommand() {
  static const CommandTable kTable = {
      Command{.key = "开启群管",
              .level = PermissionLevel::kSuperAdmins,
              .act = SwitchOn,
              .namesOwnLevel = false,
              .refusal = ""},
  };
  return kTable;
}

}  // namespace suiming
