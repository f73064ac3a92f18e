#include "chat/robots.h"

#include "toolkit/script_json_document.h"
#include "toolkit/text.h"

namespace suiming {

std::vector<QQ> LoggedInRobots(const HostApi& host) {
  ScriptJsonDocument accounts;
  accounts.Load(host.GetFrameworkQQ());
  std::vector<std::string> names;
  accounts.MemberNames(names, "QQlist");

  std::vector<QQ> robots;
  robots.reserve(names.size());
  for (const std::string& name : names) robots.push_back(ToInt64(name));
  return robots;
}

}  // namespace suiming
