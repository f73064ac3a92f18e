#include "commands/join_commands.h"

#include <algorithm>

#include "settings/join_config_file.h"
#include "settings/pending_verification_file.h"

namespace suiming {
namespace {

constexpr std::string_view kOtherGroupReasonKey = "拒绝重复加群理由*";
constexpr std::string_view kOtherGroupReasonTrigger = "拒绝重复加群理由";

Outcome PassByHand(Call& call) {
  bool wasPending = false;
  const bool saved = call.settings.Edit(pending_verification::kFile, [&](IniFile& ini) {
    wasPending = pending_verification::Remove(ini, call.target);
  });
  if (!saved) return call.SaveFailed();
  return call.ReplyAboutTarget(
      {{"[结果]", wasPending ? "验证成功" : "验证失败 原因：对方未在验证列表"}});
}

// As the list will be read back. Every text contains the empty word, so it would match everybody.
bool AddsNoEmptyWord(std::string_view argument) {
  const std::string added = Concat(FirstLine(argument), "|");
  return std::ranges::none_of(Split(AsReadBack(added), "|"), &std::string_view::empty);
}

std::optional<Match> WordForm(const Attempt& attempt) {
  return Where(ArgumentBefore("进群"), AddsNoEmptyWord)(attempt);
}

// The trigger that sets this rule's reason begins with the rule's own, and a reason may end in
// 进群.
std::optional<Match> OtherGroupForm(const Attempt& attempt) {
  const std::string reasonTrigger = attempt.settings.GetOr(
      {command_config::kTriggers, kOtherGroupReasonKey}, kOtherGroupReasonTrigger);
  if (attempt.message.starts_with(reasonTrigger)) return std::nullopt;
  return WordForm(attempt);
}

Command RemoveValue(std::string_view key, const Setting& setting) {
  const auto remove = [setting](Call& call) {
    return call.Confirm(call.settings.Edit(
        join::kFile, [&](IniFile& ini) { ini.Remove(setting.section.name, setting.key); }));
  };
  return {.key = std::string(key), .act = remove};
}

}  // namespace

const CommandTable& JoinReviewCommands() {
  static const CommandTable kTable = {
      Command{.key = "验证+对方QQ/at对方",
              .form = TargetForm,
              .reply = "[at发言人] 验证[被操作QQ]（[被操作昵称]）[结果]",
              .act = PassByHand},

      SwitchPair("处理申请", join::kReviewRequests),
      StoreValue("设置进群申请同意", join::kOnRequest, join::kApprove),
      StoreValue("设置进群申请拒绝", join::kOnRequest, join::kReject),
      StoreValue("设置进群申请忽略", join::kOnRequest, join::kIgnore),

      StoreLine("拒绝等级低于*进群", join::kLevelRule.criterion, {.form = ArgumentBefore("进群")}),
      AddWord("拒绝昵称包含*进群", join::kNicknameRule.criterion, WordForm),
      AddWord("拒绝签名包含*进群", join::kSignatureRule.criterion, WordForm),
      AddWord("拒绝重复加群*进群", join::kOtherGroupRule.criterion, OtherGroupForm),
      AddWord("同意理由包含*进群", join::kApprovingWords, WordForm),

      StoreLine("拒绝签名进群理由*", join::kSignatureRule.reason),
      StoreLine(kOtherGroupReasonKey, join::kOtherGroupRule.reason),
      StoreLine("拒绝等级进群理由*", join::kLevelRule.reason),
      StoreLine("拒绝昵称进群理由*", join::kNicknameRule.reason),
      StoreLine("自动拒绝加群理由*", join::kRejectionReason),

      StoreLine("设置进群红包*分", join::kNewcomerRedPacket, {.form = ArgumentBefore("分")}),
      StoreLine("设置进群禁言*秒", join::kNewcomerMuteSeconds, {.form = ArgumentBefore("秒")}),
      StoreLine("设置进群名片*", join::kNewcomerCard),
      StoreValue("关闭进群红包", join::kNewcomerRedPacket, ""),
      RemoveValue("关闭进群禁言", join::kNewcomerMuteSeconds),
      RemoveValue("关闭进群名片", join::kNewcomerCard),

      SwitchPair("进群验证", join::kVerify),
      StoreValue("设置验证方式为验证码", join::kVerifyMode, join::kByCode),
      StoreValue("设置验证方式为发言验证", join::kVerifyMode, join::kByAnyMessage),
      StoreValue("设置验证方式为自定义文本验证", join::kVerifyMode, join::kByCustomText),

      StoreLine("设置进群验证时间*秒", join::kVerifySeconds, {.form = ArgumentBefore("秒")}),
      StoreTemplate("设置自定义文本*", join::kCustomText),
      StoreTemplate("设置进群验证提示*", join::kChallengeText),
      StoreTemplate("设置验证成功提示*", join::kPassedText),
      StoreTemplate("设置验证失败提示*", join::kFailedText),
  };
  return kTable;
}

bool HandleJoinReviewCommands(Group& group, QQ sender, std::string_view content) {
  return JoinReviewCommands().Run(group, sender, content);
}

}  // namespace suiming
