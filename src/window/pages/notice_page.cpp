#include "settings/notice_config_file.h"
#include "toolkit/text.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

// `stem` names the switch and the text area, `shortStem` the default button.
Element Notice(std::string_view stem, std::string_view shortStem, std::string_view caption,
               const NoticeSetting& notice) {
  return NoticeEditor(Check(Concat("提示系统_", stem, "开关"), caption),
                      Concat("提示系统_", shortStem, "默认"), Concat("提示系统_", stem, "语句"),
                      notice);
}

}  // namespace

Element NoticePage() {
  return PageOf(
      {.file = notice::kFile, .confirms = true},
      Column({
          Box("成员进群", Row({Notice("进群欢迎", "欢迎", "进群欢迎", notice::kWelcome),
                               Notice("进群私聊", "私聊", "进群私聊", notice::kPrivateWelcome)})),
          Box("成员离开", Row({Notice("退群提示", "退群", "退群提醒", notice::kLeft),
                               Notice("被踢提示", "被踢", "被踢提示", notice::kKicked)})),
          Box("管理变动", Row({Notice("升管提示", "升管", "升管提示", notice::kPromoted),
                               Notice("下管提示", "降管", "降管提示", notice::kDemoted)})),
          Footer(Blank(), "提示系统_保存"),
      }));
}

}  // namespace suiming::window
