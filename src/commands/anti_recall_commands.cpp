#include "commands/anti_recall_commands.h"

#include "settings/violation_config_file.h"

namespace suiming {

const CommandTable& AntiRecallCommands() {
  static const CommandTable kTable = {
      SwitchPair("防撤回", violation::kAntiRecall.enabled),
      SwitchPair("防撤回通知QQ", violation::kAntiRecallReport.enabled),
      SwitchPair("防撤回跳过管理层", violation::kAntiRecallSparesAdmins),
      SwitchPair("闪照还原", violation::kFlashRestore.enabled),
      SwitchPair("闪照还原通知QQ", violation::kFlashRestoreReport.enabled),
      SwitchPair("闪照还原跳过管理层", violation::kFlashRestoreSparesAdmins),
      StoreTarget("设置闪照还原通知QQ*", violation::kFlashRestoreReport.receiver),
      StoreTarget("设置防撤回通知QQ*", violation::kAntiRecallReport.receiver),
      StoreTemplate("设置闪照还原提示语句*", violation::kFlashRestore.text),
      StoreTemplate("设置防撤回提示语句*", violation::kAntiRecall.text),
  };
  return kTable;
}

}  // namespace suiming
