#include "window/robots.h"

#include <algorithm>

#include "host/host_api.h"
#include "settings/data_folders.h"
#include "settings/settings.h"
#include "settings/window_state_file.h"
#include "toolkit/script_json_document.h"
#include "toolkit/text.h"

namespace suiming::window {
namespace {

constexpr std::string_view kItemSeparator = "——";

}  // namespace

std::vector<std::string> ListRobots(const Context& context) {
  ScriptJsonDocument accounts;
  std::vector<std::string> robots;
  if (accounts.Load(context.host.GetFrameworkQQ())) accounts.MemberNames(robots, "QQlist");

  std::vector<std::string> items;
  for (const std::string& robot : robots) {
    CreateDataFolders(context.store, ToInt64(robot));
    const std::string nickname = accounts.GetText(Concat("QQlist[", robot, "].昵称"));
    items.push_back(Concat(robot, kItemSeparator, nickname));
  }
  return items;
}

RobotGroups ListGroups(const Context& context, std::string_view robotItem) {
  const QQ robot = NumberOf(robotItem);
  RobotGroups listed{.item = std::string(robotItem)};
  for (const GroupListEntry& group : context.host.GetGroupList(robot)) {
    listed.groups.push_back(Concat(group.groupNumber, kItemSeparator, group.groupName));
  }

  Settings settings(context.store, robot);
  const std::string last = window_state::LastGroup(settings);
  // As the selector finds an item by its text: the first that begins with it, whatever the case of
  // its Latin letters.
  const auto found = std::ranges::find_if(listed.groups, [&last](std::string_view item) {
    return EqualsIgnoringCase(item.substr(0, last.size()), last);
  });
  if (!last.empty() && found != listed.groups.end()) listed.lastGroup = *found;
  return listed;
}

int64_t NumberOf(std::string_view item) { return ToInt64(TextLeftOf(item, kItemSeparator)); }

}  // namespace suiming::window
