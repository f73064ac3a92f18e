#include "host/host_api.h"
#include "settings/default_menus.h"
#include "settings/group_switch_file.h"
#include "settings/menu_file.h"
#include "toolkit/date_time.h"
#include "toolkit/text.h"
#include "window/frame.h"
#include "window/page.h"
#include "window/pages/pages.h"

namespace suiming::window {
namespace {

constexpr std::string_view kManagementList = "超级列表框_管理";
constexpr size_t kNumberColumn = 1;
constexpr size_t kSwitchColumn = 8;
constexpr size_t kMenuColumn = 9;

std::string StateText(bool on) { return on ? "已开启" : "未开启"; }

std::string StateText(std::optional<bool> on) {
  return on ? StateText(*on) : std::string(kReadFailed);
}

std::string RoleText(const HostApi& host, QQ robot, const GroupListEntry& group) {
  if (group.ownerQQ == robot) return "群主";
  const std::string admins = host.GetAdminList(robot, group.groupNumber);
  return HasEntry(admins, kLineBreak, std::to_string(robot)) ? "管理" : "成员";
}

std::string MuteText(int64_t end) {
  return end == 0 ? "未禁言" : DateTimeText(TimestampToDateTime(end));
}

void LoadGroupStatus(const Context& context, Settings& settings, Form& form) {
  Table& groups = form.List(kGroupList);
  Table& states = form.List(kManagementList);
  for (const GroupListEntry& group : context.host.GetGroupList(settings.Robot())) {
    const std::string number = std::to_string(group.groupNumber);
    groups.rows.push_back({{number, group.groupName}});
    states.AppendNumbered(
        {number, group.groupName, std::to_string(group.ownerQQ), std::to_string(group.memberCount),
         RoleText(context.host, settings.Robot(), group), MuteText(group.muteTime),
         StateText(group.allMuted), StateText(group_switch::TryIsOn(settings, group.groupNumber)),
         StateText(settings.ForGroup(group.groupNumber).TryIsOn(menu::kEnabled))});
  }
}

std::vector<GroupNumber> TickedGroups(const Form& form) {
  std::vector<GroupNumber> groups;
  for (const TableRow& row : form.List(kManagementList).rows) {
    if (row.ticked) groups.push_back(ToInt64(row.Cell(kNumberColumn)));
  }
  return groups;
}

void ShowState(Form& form, GroupNumber group, size_t column, bool on) {
  for (TableRow& row : form.List(kManagementList).rows) {
    if (ToInt64(row.Cell(kNumberColumn)) == group) row.cells.at(column) = StateText(on);
  }
}

bool SwitchMenus(Settings& settings, Form& form, GroupNumber group, bool on) {
  Settings ofGroup = settings.ForGroup(group);
  if (!(on ? SwitchMenusOn(ofGroup) : ofGroup.Set(menu::kEnabled, kOff))) return false;
  ShowState(form, group, kMenuColumn, on);
  return true;
}

Handler ForTickedGroups(bool (*switchOne)(Settings&, Form&, GroupNumber, bool), bool on) {
  return [switchOne, on](PageEvent& event) {
    WriteNow(event, [&](Settings& settings) {
      bool written = true;
      for (const GroupNumber group : TickedGroups(event.form)) {
        written &= switchOne(settings, event.form, group, on);
      }
      return written;
    });
  };
}

// In the form of the stored lists: the last first, and a "|" after each.
void OnCopyTickedGroups(PageEvent& event) {
  std::string list;
  for (const GroupNumber group : TickedGroups(event.form)) list.insert(0, Concat(group, "|"));
  event.desktop.SetClipboard(list);
}

Handler ManagementMenu() {
  return Menu({
      {"全选", TickAll(kManagementList)},
      {"反选", InvertTicks(kManagementList)},
      {"开启选中群管", ForTickedGroups(SwitchGroup, true)},
      {"关闭选中群管", ForTickedGroups(SwitchGroup, false)},
      {"开启选中菜单", ForTickedGroups(SwitchMenus, true)},
      {"关闭选中菜单", ForTickedGroups(SwitchMenus, false)},
      {"复制选中群号", OnCopyTickedGroups},
  });
}

}  // namespace

Element ManagementPage() {
  return PageOf({.reloadedBy = ReloadKind::kRobot, .load = LoadGroupStatus},
                Column({
                    List(kManagementList, {{"序号", 50},
                                           {"群号", 100},
                                           {"群名", 150},
                                           {"群主QQ", 110},
                                           {"群人数", 70},
                                           {"级别", 70},
                                           {"禁言", 190},
                                           {"全体禁言", 85},
                                           {"开启群管", 85},
                                           {"开启菜单", 85}})
                        .WithTicks()
                        .OnRightClick(ManagementMenu()),
                    Hint("*勾选群后在列表中点击右键，可批量开启或关闭群管和菜单"),
                }));
}

Element GroupListPanel() {
  return Column({
      Hint("勾选群后可批量保存配置"),
      List(kGroupList, {{"群号", 100}, {"群名", 110}}).WithTicks(),
      Row({Button("群号_全选", "全选", TickAll(kGroupList)).Width(80), Space(),
           Button("群号_反选", "反选", InvertTicks(kGroupList)).Width(80)}),
  });
}

bool SwitchGroup(Settings& settings, Form& form, GroupNumber group, bool on) {
  if (!group_switch::Set(settings, group, on)) return false;
  ShowState(form, group, kSwitchColumn, on);
  if (group == settings.Group()) form.SetChecked(kGroupSwitch, on);
  return true;
}

}  // namespace suiming::window
