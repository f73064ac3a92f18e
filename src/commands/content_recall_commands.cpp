#include "commands/content_recall_commands.h"

#include "settings/violation_config_file.h"

namespace suiming {

const CommandTable& SpecialRecallCommands() {
  static const CommandTable kTable = {
      SwitchPair("二维码撤回", violation::kRecallQrCode),
      SwitchPair("at信息撤回", violation::kRecallMention),
      SwitchPair("厘米秀撤回", violation::kRecallLimiShow),
      SwitchPair("回复撤回", violation::kRecallReply),
      SwitchPair("xml信息撤回", violation::kRecallXml),
      SwitchPair("红包信息撤回", violation::kRecallRedPacket),
      SwitchPair("包含图片撤回", violation::kRecallPicture),
      SwitchPair("包含号码撤回", violation::kRecallNumber),
      SwitchPair("包含网址撤回", violation::kRecallLink),
      SwitchPair("视频信息撤回", violation::kRecallVideo),
      SwitchPair("上传文件撤回", violation::kRecallFile),
      SwitchPair("语音信息撤回", violation::kRecallVoice),
      SwitchPair("涂鸦信息撤回", violation::kRecallGraffiti),
      SwitchPair("成员打卡撤回", violation::kRecallCheckIn),
      SwitchPair("小程序信息撤回", violation::kRecallMiniProgram),
      SwitchPair("特殊撤回通知QQ", violation::kSpecialRecallReport.enabled),
      StoreTarget("设置特殊撤回通知QQ*", violation::kSpecialRecallReport.receiver),
  };
  return kTable;
}

}  // namespace suiming
