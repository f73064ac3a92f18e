#pragma once

#include <string>
#include <string_view>

#include "chat/group.h"
#include "chat/tasks.h"
#include "toolkit/http/simple_get.h"

namespace suiming {

// The bytes of a picture that was sent to the group; none when the download fails.
inline std::string DownloadPicture(const Group& group, std::string_view pictureCode) {
  const std::string url = group.host.GetPictureUrl(pictureCode, group.robot, group.number);
  return HttpGet(group.context.http, url, group.context.tasks.Closing());
}

}  // namespace suiming
