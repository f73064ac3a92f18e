#include <utility>

#include "settings/violation_config_file.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

Element AntiRecall() {
  return Box(
      "防撤回",
      Column({
          NoticeEditor(Check("撤回系统_防撤回开关", "防撤回"), "撤回系统_防撤回默认",
                       "撤回系统_防撤回提示", violation::kAntiRecall),
          Check("撤回系统_防撤回跳过", "跳过管理层").Bind(violation::kAntiRecallSparesAdmins),
          ReportEditor(Check("撤回系统_撤回信息通知开关", "防撤回通知QQ："),
                       "撤回系统_撤回信息通知QQ", violation::kAntiRecallReport),
      }));
}

Element FlashRestore() {
  return Box(
      "闪照还原",
      Column({
          NoticeEditor(Check("撤回系统_闪照还原开关", "闪照还原"), "撤回系统_闪照还原默认",
                       "撤回系统_闪照还原提示", violation::kFlashRestore),
          Check("撤回系统_闪照还原跳过", "跳过管理层").Bind(violation::kFlashRestoreSparesAdmins),
          ReportEditor(Check("撤回系统_闪照信息通知开关", "闪照信息通知QQ："),
                       "撤回系统_闪照信息通知QQ", violation::kFlashRestoreReport),
      }));
}

Element Content(std::string_view name, std::string_view caption, const Setting& setting) {
  return Row({Check(name, caption).Bind(setting), Space()});
}

Element SpecialRecall() {
  Element kinds = Grid(
      4, {
             Content("撤回系统_包含图片撤回", "包含图片撤回", violation::kRecallPicture),
             Content("撤回系统_包含网址撤回", "包含网址撤回", violation::kRecallLink),
             Content("撤回系统_包含号码撤回", "包含号码撤回", violation::kRecallNumber),
             Content("撤回系统_包含at信息撤回", "包含at信息撤回", violation::kRecallMention),
             Content("撤回系统_二维码撤回", "二维码撤回", violation::kRecallQrCode),
             Content("撤回系统_回复信息撤回", "回复信息撤回", violation::kRecallReply),
             Content("撤回系统_语音信息撤回", "语音信息撤回", violation::kRecallVoice),
             Content("撤回系统_视频信息撤回", "视频信息撤回", violation::kRecallVideo),
             Content("撤回系统_上传文件撤回", "上传文件撤回", violation::kRecallFile),
             Content("撤回系统_红包信息撤回", "红包信息撤回", violation::kRecallRedPacket),
             Content("撤回系统_涂鸦信息撤回", "涂鸦信息撤回", violation::kRecallGraffiti),
             Content("撤回系统_成员打卡撤回", "成员打卡撤回", violation::kRecallCheckIn),
             Content("撤回系统_XML信息撤回", "XML 信息撤回", violation::kRecallXml),
             Content("撤回系统_小程序信息撤回", "小程序信息撤回", violation::kRecallMiniProgram),
             Content("撤回系统_厘米秀信息撤回", "厘米秀信息撤回", violation::kRecallLimiShow),
         });
  return Box("特殊撤回",
             Column({
                 std::move(kinds),
                 Row({ReportEditor(Check("撤回系统_特殊撤回通知开关", "特殊撤回通知QQ："),
                                   "撤回系统_特殊撤回通知QQ", violation::kSpecialRecallReport),
                      Space(), Hint("*部分功能无法使用请更新框架版本到最新版本")}),
             }));
}

}  // namespace

Element RecallPage() {
  return PageOf({.file = violation::kFile, .confirms = true},
                Column({Row({AntiRecall(), FlashRestore()}), SpecialRecall(),
                        Footer(Blank(), "撤回系统_保存")}));
}

}  // namespace suiming::window
