#include "commands/black_white_lists/black_white_list_commands.h"

#include "commands/black_white_lists/list_rows.h"

namespace suiming {

const CommandTable& BlackWhiteListCommands() {
  using namespace lists;
  static const Command kGlobal{.level = kAllGroups.level};
  static const CommandTable kTable = {
      AddBatch(kBlack, kThisGroup),
      AddBatch(kWhite, kThisGroup),
      AddBatch(kWhite, kAllGroups),
      AddBatch(kBlack, kAllGroups),

      AddOne(kBlack, kThisGroup),
      RemoveOne(kBlack, kThisGroup),
      LookUp(kBlack),
      AddOne(kBlack, kAllGroups),
      RemoveOne(kBlack, kAllGroups),

      AddOne(kWhite, kThisGroup),
      RemoveOne(kWhite, kThisGroup),
      LookUp(kWhite),
      AddOne(kWhite, kAllGroups),
      RemoveOne(kWhite, kAllGroups),

      SwitchPair("被踢拉黑", kListKicked),
      SwitchPair("退群拉黑", kListLeavers),
      SwitchPair("黑名单自检", kSelfCheck),
      SwitchPair("黑名单禁止入群", kRefuseEntry),
      SwitchPair("本群全局黑名单自检", kSelfCheckGlobalList),
      SwitchPair("自检静默处理", kAnnounceSelfCheck),
      SwitchPair("发言检测黑名单", kKickSpeakers),
      SwitchPair("白名单跳过发言检测", kSkipChecks),

      SwitchPair("被踢全局拉黑", kGlobalListKicked, kGlobal),
      SwitchPair("退群全局拉黑", kGlobalListLeavers, kGlobal),
      SwitchPair("全局黑名单禁止入群", kGlobalRefuseEntry, kGlobal),
      SwitchPair("全局白名单跳过发言检测", kGlobalSkipChecks, kGlobal),

      StoreLine("设置批量加黑分割符*", kBlackSeparator),
      StoreLine("设置批量加白分割符*", kWhiteSeparator),
      StoreLine("设置黑名单拒绝入群理由*", kRefusalReason),
      StoreLine("设置全局黑名单拒绝入群理由*", kGlobalRefusalReason, kGlobal),
  };
  return kTable;
}

bool HandleBlackWhiteListCommands(Group& group, QQ sender, std::string_view content) {
  return BlackWhiteListCommands().Run(group, sender, content);
}

}  // namespace suiming
