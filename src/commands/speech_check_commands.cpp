#include "commands/speech_check_commands.h"

#include "settings/violation_config_file.h"

namespace suiming {

const CommandTable& SpeechCheckCommands() {
  static const CommandTable kTable = {
      SwitchPair("字符检测", violation::kTextCheck.enabled),
      SwitchPair("行数检测", violation::kLineCheck.enabled),
      SwitchPair("图片检测", violation::kPictureCheck.enabled),
      SwitchPair("重复检测", violation::kRepeatCheck.enabled),
      SwitchPair("刷屏检测", violation::kFloodCheck.enabled),
      SwitchPair("警告功能", violation::kWarningMode),

      StoreLine("限制行数*", violation::kLineCheck.limit),
      StoreLine("限制字数*", violation::kTextCheck.limit),
      StoreLine("限制图片数*", violation::kPictureCheck.limit),
      StoreLine("限制重复数*", violation::kRepeatCheck.limit),
      StoreLine("设置刷屏条数*", violation::kFloodCheck.limit),
      StoreLine("设置刷屏时间*", violation::kFloodSeconds),
      StoreLine("设置警告次数*", violation::kWarningLimit),

      StoreLine("设置字数超过执行*", violation::kTextCheck.action),
      StoreLine("设置行数超过执行*", violation::kLineCheck.action),
      StoreLine("设置图片超过执行*", violation::kPictureCheck.action),
      StoreLine("设置重复发言执行*", violation::kRepeatCheck.action),
      StoreLine("设置发言刷屏执行*", violation::kFloodCheck.action),

      StoreTemplate("设置字数超过提示语句*", violation::kTextCheck.reply),
      StoreTemplate("设置行数超过提示语句*", violation::kLineCheck.reply),
      StoreTemplate("设置图片超过提示语句*", violation::kPictureCheck.reply),
      StoreTemplate("设置重复发言提示语句*", violation::kRepeatCheck.reply),
      StoreTemplate("设置发言刷屏提示语句*", violation::kFloodCheck.reply),
      StoreTemplate("设置警告踢出提示语句*", violation::kWarningKickReply),

      // Despite its key, it takes any text.
      StoreLine("设置违规信息通知+QQ", violation::kViolationReport.receiver),
      SwitchPair("违规信息通知", violation::kViolationReport.enabled),
  };
  return kTable;
}

}  // namespace suiming
