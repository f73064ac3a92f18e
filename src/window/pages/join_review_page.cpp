#include "settings/join_config_file.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

using namespace join;

constexpr std::string_view kReasonLabel = "自动拒绝  理由：";

Element Requests() {
  return Box("申请审核", Column({
                             Row({Check("审核系统_处理申请", "处理申请").Bind(kReviewRequests),
                                  Space(), Hint("留空代表不检测  多个关键词请用“|”分割")}),
                             Grid(4,
                                  {
                                      Label("有人申请进群时："),
                                      Combo("审核系统_申请处理", {kApprove, kReject, kIgnore})
                                          .Bind(kOnRequest)
                                          .Width(120),
                                      Label(kReasonLabel),
                                      Edit("审核系统_申请拒绝理由").Bind(kRejectionReason),

                                      Label("新人昵称包含："),
                                      Edit("审核系统_拒绝昵称").Bind(kNicknameRule.criterion),
                                      Label(kReasonLabel),
                                      Edit("审核系统_昵称理由").Bind(kNicknameRule.reason),

                                      Label("新人签名包含："),
                                      Edit("审核系统_拒绝签名").Bind(kSignatureRule.criterion),
                                      Label(kReasonLabel),
                                      Edit("审核系统_签名理由").Bind(kSignatureRule.reason),

                                      Label("新人存在于群："),
                                      Edit("审核系统_拒绝存在群").Bind(kOtherGroupRule.criterion),
                                      Label(kReasonLabel),
                                      Edit("审核系统_存在群理由").Bind(kOtherGroupRule.reason),

                                      Label("新人等级低于："),
                                      Edit("审核系统_拒绝等级").Bind(kLevelRule.criterion),
                                      Label(kReasonLabel),
                                      Edit("审核系统_等级理由").Bind(kLevelRule.reason),

                                      Label("申请理由包含："),
                                      Edit("审核系统_同意理由").Bind(kApprovingWords),
                                      Label("自动同意"),
                                  }),
                         }));
}

Element Newcomers() {
  return Box("新人进群", Row({
                             Label("进群修改名片：").Width(96),
                             Edit("审核系统_修改名片").Bind(kNewcomerCard),
                             Label("进群设置禁言："),
                             NumberEdit("审核系统_禁言时间").Bind(kNewcomerMuteSeconds),
                             Label("秒").Width(24),
                             Label("进群赠送红包："),
                             NumberEdit("审核系统_赠送红包").Bind(kNewcomerRedPacket),
                             Label("分"),
                         }));
}

Element VerificationOptions() {
  return Grid(2, {
                     Check("审核系统_进群验证", "进群验证").Bind(kVerify),
                     Blank(),
                     Label("验证方式："),
                     Combo("审核系统_验证方式", {kByCode, kByCustomText, kByAnyMessage})
                         .Bind(kVerifyMode)
                         .Width(120),
                     Label("进群验证时间："),
                     Row({NumberEdit("审核系统_验证时间").Bind(kVerifySeconds), Label("秒")}),
                     Label("自定义验证文本："),
                     Edit("审核系统_自定义语句").Bind(kCustomText),
                 });
}

Element Verification() {
  return Box("进群验证",
             Column({
                 Row({VerificationOptions(), Blank().Width(12),
                      Column({Hint("发言验证:在群内发言即为验证\r\n\r\n"
                                   "验证码：发送包含随机验证码的信息验证\r\n\r\n"
                                   "自定义文本验证:发送包含自定义语句信息验证"),
                              Space()})}),
                 Row({
                     TemplateEditor(Label("验证语句"), "审核系统_验证语句默认", "审核系统_验证语句",
                                    kChallengeText, kDefaultChallengeText),
                     TemplateEditor(Label("成功语句"), "审核系统_成功语句默认", "审核系统_成功语句",
                                    kPassedText, kDefaultPassedText),
                     TemplateEditor(Label("失败语句"), "审核系统_失败语句默认", "审核系统_失败语句",
                                    kFailedText, kDefaultFailedText),
                 }),
             }));
}

}  // namespace

Element JoinReviewPage() {
  return PageOf({.file = kFile, .confirms = true},
                Column({Requests(), Newcomers(), Verification(),
                        Footer(Hint("注：进群验证可使用进群欢迎所有变量"), "审核系统_保存")}));
}

}  // namespace suiming::window
