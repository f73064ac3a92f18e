#include "chat/avatar.h"

#include "chat/tasks.h"
#include "host/host_api.h"
#include "settings/plugin_options.h"
#include "toolkit/http/simple_get.h"
#include "toolkit/text.h"

namespace suiming {

std::string DownloadAvatar(const Context& context, std::string_view qq,
                           const std::stop_token& stop) {
  const std::string& endpoint = context.options.avatarEndpoint;
  if (endpoint.empty()) return {};
  return HttpGet(context.http, Concat(endpoint, "/headimg_dl?dst_uin=", qq, "&spec=100"), stop);
}

std::string MakeAvatarCode(const Context& context, QQ robot, GroupNumber group,
                           std::string_view qq) {
  const std::string picture = DownloadAvatar(context, qq, context.tasks.Closing());
  return context.host.UploadGroupPicture(robot, group, false, picture);
}

}  // namespace suiming
