#include "commands/sign_in_commands.h"

#include "settings/sign_in_file.h"

namespace suiming {
namespace {

Outcome ShowRecord(Call& call) {
  if (!call.settings.IsReadable(sign_in::kFile)) return call.ReadFailed();
  const LocalTime now = call.group.context.clock.Now();
  const auto stored = [&](std::string_view section, std::string_view whenEmpty) {
    return call.settings.GetOr({{sign_in::kFile, section}, std::to_string(call.target)}, whenEmpty);
  };
  return call.Reply({{"[at被操作QQ]", Mention(call.target)},
                     {"[被操作昵称]", call.group.NicknameOf(call.target)},
                     {"[今日签到]", stored(sign_in::DaySection(now), "未签到")},
                     {"[本月签到]", stored(sign_in::MonthSection(now), "0")},
                     {"[上次签到]", stored(sign_in::kLastSignIns.name, "无记录")},
                     {"[被操作QQ]", call.target}});
}

// In this family the reply to 开启 has no blank after the mention.
Rows Switches(std::string_view name, const Setting& setting) {
  Rows pair = SwitchPair(name, setting);
  pair.commands.front().reply = "[at发言人]开启成功！";
  return pair;
}

}  // namespace

const CommandTable& SignInCommands() {
  static const CommandTable kTable = {
      Command{.key = "查签到数据+对方QQ/at对方",
              .form = TargetForm,
              .reply = "[at发言人] [换行][at被操作QQ] [被操作昵称][换行]今日签到：[今日签到][换行]"
                       "本月签到：[本月签到][换行]上次签到：[上次签到]",
              .act = ShowRecord},
      Switches("签到", sign_in::kEnabled),
      Switches("签到点赞", sign_in::kGiveLikes),
      Switches("签到红包", sign_in::kGiveRedPacket),
      Switches("签到成功提示", sign_in::kSuccess.enabled),
      Switches("签到失败提示", sign_in::kFailure.enabled),
      StoreTemplate("设置签到成功提示*", sign_in::kSuccess.text),
      StoreTemplate("设置签到失败提示*", sign_in::kFailure.text),
      StoreLine("设置签到红包上限*", sign_in::kTotalLimit),
      StoreLine("设置签到红包每日上限*", sign_in::kDailyLimit),
      StoreLine("设置签到红包金额*分", sign_in::kRedPacketAmount, {.form = ArgumentBefore("分")}),
  };
  return kTable;
}

bool HandleSignInCommands(Group& group, QQ sender, std::string_view content) {
  return SignInCommands().Run(group, sender, content);
}

}  // namespace suiming
