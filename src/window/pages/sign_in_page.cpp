#include "host/host_api.h"
#include "platform/clock.h"
#include "settings/sign_in_file.h"
#include "window/page.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

using namespace sign_in;

constexpr std::string_view kMembers = "签到系统_签到列表";

void LoadSignInPage(const Context& context, Settings& settings, Form& form) {
  const LocalTime now = context.clock.Now();
  const std::string today = DaySection(now);
  const std::string month = MonthSection(now);
  Table& table = form.List(kMembers);
  const bool readable = settings.IsReadable(kFile);
  const std::string unread(kReadFailed);
  for (const GroupMemberEntry& member :
       context.host.GetGroupMemberList(settings.Robot(), settings.Group())) {
    const std::string qq = std::to_string(member.qq);
    if (!readable) {
      table.AppendNumbered({qq, member.nickname, unread, unread, unread});
      continue;
    }
    table.AppendNumbered({qq, member.nickname, settings.GetOr({{kFile, month}, qq}, "0") + "次",
                          settings.Get({kFile, today}, qq) == kSignedIn ? "已签到" : "未签到",
                          settings.GetOr({kLastSignIns, qq}, "无记录")});
  }
}

Element Options() {
  return Box("签到设置",
             Grid(2, {
                         Check("签到系统_允许签到", "允许签到").Bind(kEnabled).Width(96),
                         Row({Label("签到指令："), Edit("签到系统_签到指令").Bind(kWords),
                              Hint("*指令多个使用|分割空则为签到/打卡")}),
                         Check("签到系统_签到红包", "签到红包").Bind(kGiveRedPacket),
                         Row({
                             Label("红包金额："),
                             NumberEdit("签到系统_红包金额").Bind(kRedPacketAmount),
                             Label("分").Width(24),
                             Label("红包上限："),
                             NumberEdit("签到系统_红包上限").Bind(kTotalLimit),
                             Label("个").Width(24),
                             Label("每日上限："),
                             NumberEdit("签到系统_每日上限").Bind(kDailyLimit),
                             Label("个"),
                         }),
                         Check("签到系统_签到点赞", "签到点赞").Bind(kGiveLikes),
                         Hint("*红包上限留空表示无限发送"),
                     }));
}

Element Replies() {
  return Box("签到提示", Row({
                             NoticeEditor(Check("签到系统_签到成功开关", "签到成功提示"),
                                          "签到系统_成功默认", "签到系统_签到成功提示", kSuccess),
                             NoticeEditor(Check("签到系统_签到失败开关", "签到失败提示"),
                                          "签到系统_失败默认", "签到系统_签到失败提示", kFailure),
                         }));
}

}  // namespace

Element SignInPage() {
  return PageOf({.file = kFile, .confirms = true, .load = LoadSignInPage},
                Column({
                    Options(),
                    Replies().Weight(3),
                    Box("签到列表", List(kMembers, {{"序号", 50},
                                                    {"成员QQ", 120},
                                                    {"成员昵称", 200},
                                                    {"本月签到", 100},
                                                    {"今日签到", 100},
                                                    {"上次签到", 120}}))
                        .Weight(4),
                    Footer(Blank(), "签到系统_保存"),
                }));
}

}  // namespace suiming::window
