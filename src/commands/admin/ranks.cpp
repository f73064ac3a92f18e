#include "commands/admin/ranks.h"

namespace suiming::admin {
namespace {

using command_config::kSuperAdminList;

constexpr std::string_view kSuccess = "成功";

std::string Failure(std::string_view reason) { return Concat("失败 原因：", reason); }

std::string NotGroupOwner(std::string_view function) {
  return Failure(Concat("机器人不是本群群主，无法调用", function, "功能"));
}

std::string WithEntry(std::string_view list, std::string_view qq) {
  return HasEntry(list, "|", qq) ? std::string(list) : Concat(qq, "|", list);
}

// Whatever else was typed into the list stays as it is, down to a missing last "|".
std::string WithoutEntry(std::string_view list, std::string_view qq) {
  std::string kept;
  while (!list.empty()) {
    const size_t bar = Find(list, "|");
    const std::string_view entryAndBar = bar == kNotFound ? list : list.substr(0, bar + 1);
    if (list.substr(0, bar) != qq) kept += entryAndBar;
    list.remove_prefix(entryAndBar.size());
  }
  return kept;
}

Outcome EditSuperAdmins(Call& call, std::string (*edit)(std::string_view, std::string_view),
                        std::string_view whyUnchanged) {
  bool changed = false;
  const bool saved = call.settings.Edit(command_config::kFile, [&](IniFile& ini) {
    const std::string_view before = ini.Get(kSuperAdminList.section.name, kSuperAdminList.key);
    const std::string after = edit(before, std::to_string(call.target));
    changed = after != before;
    if (changed) ini.Set(kSuperAdminList.section.name, kSuperAdminList.key, after);
  });
  if (!saved) return call.SaveFailed();
  return call.ReplyAboutTarget(
      {{"[结果]", changed ? std::string(kSuccess) : Failure(whyUnchanged)}});
}

std::string ChangeTitle(Group& group, QQ member, std::string_view title) {
  if (!group.IsOwnedByRobot()) return NotGroupOwner("设置头衔");
  if (!group.host.SetMemberTitle(group.robot, group.number, member, title)) return Failure("未知");
  return std::string(kSuccess);
}

struct RoleChange {
  std::string_view function;
  bool cancels;
  std::string_view whenNeedless;
  std::string_view whenRefused;
};

constexpr RoleChange kPromotion{"设置管理", false, "该QQ已经是管理了请勿重复设置",
                                "未知 请检测本群管理位置是否还可设置"};
constexpr RoleChange kDemotion{"取消管理", true, "该QQ还不是本群管理无法取消", "未知"};

std::string ChangeRole(Group& group, QQ member, const RoleChange& change) {
  if (!group.IsOwnedByRobot()) return NotGroupOwner(change.function);
  if (group.IsAdmin(member) != change.cancels) return Failure(change.whenNeedless);
  if (!group.host.SetGroupAdmin(group.robot, group.number, member, change.cancels)) {
    return Failure(change.whenRefused);
  }
  return std::string(kSuccess);
}

}  // namespace

Outcome AddSuperAdmin(Call& call) {
  return EditSuperAdmins(call, WithEntry, "对方已存在于超管列表");
}

Outcome RemoveSuperAdmin(Call& call) {
  return EditSuperAdmins(call, WithoutEntry, "未在超管列表找到该QQ");
}

Outcome ListSuperAdmins(Call& call) {
  const std::optional<std::string> list = call.settings.TryGet(kSuperAdminList);
  if (!list) return call.ReadFailed();
  return call.Reply(
      {{"[超管列表]", list->empty() ? "本群还未添加任何人为超管" : "本群超管列表：" + *list}});
}

Outcome SetCard(Call& call) {
  const Group& group = call.group;
  group.host.SetGroupCard(group.robot, group.number, call.target, call.argument);
  return call.ReplyAboutTarget({{"[名片]", FromMember(call.argument)}});
}

Outcome SetTitle(Call& call) {
  const std::string result = ChangeTitle(call.group, call.target, call.argument);
  const std::string reply =
      call.TextAboutTarget({{"[头衔]", FromMember(call.argument)}, {"[结果]", result}});
  if (call.Level() != PermissionLevel::kMembers) call.group.host.OutputLog(reply);
  call.group.Say(reply);
  return Outcome::kAnswered;
}

Outcome Promote(Call& call) {
  return call.ReplyAboutTarget({{"[结果]", ChangeRole(call.group, call.target, kPromotion)}});
}

Outcome Demote(Call& call) {
  return call.ReplyAboutTarget({{"[结果]", ChangeRole(call.group, call.target, kDemotion)}});
}

}  // namespace suiming::admin
