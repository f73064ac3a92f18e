#include "commands/notice_commands.h"

#include "settings/notice_config_file.h"

namespace suiming {

const CommandTable& NoticeCommands() {
  static const CommandTable kTable = {
      SwitchPair("进群欢迎", notice::kWelcome.enabled),
      SwitchPair("进群私聊", notice::kPrivateWelcome.enabled),
      SwitchPair("退群提示", notice::kLeft.enabled),
      SwitchPair("被踢提示", notice::kKicked.enabled),
      SwitchPair("升管提示", notice::kPromoted.enabled),
      SwitchPair("下管提示", notice::kDemoted.enabled),
      StoreTemplate("设置进群欢迎语句*", notice::kWelcome.text),
      StoreTemplate("设置进群私聊语句*", notice::kPrivateWelcome.text),
      StoreTemplate("设置升管提示语句*", notice::kPromoted.text),
      StoreTemplate("设置下管提示语句*", notice::kDemoted.text),
      StoreTemplate("设置退群提示语句*", notice::kLeft.text),
      StoreTemplate("设置被踢提示语句*", notice::kKicked.text),
  };
  return kTable;
}

bool HandleNoticeCommands(Group& group, QQ sender, std::string_view content) {
  return NoticeCommands().Run(group, sender, content);
}

}  // namespace suiming
