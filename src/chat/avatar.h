#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "chat/context.h"
#include "host/ids.h"

namespace suiming {

// The picture's bytes; none when no endpoint is set or the download fails.
std::string DownloadAvatar(const Context& context, std::string_view qq,
                           const std::stop_token& stop);

// The code that shows the avatar in the group: whatever the host answers to its upload, which is
// made even with no bytes.
std::string MakeAvatarCode(const Context& context, QQ robot, GroupNumber group,
                           std::string_view qq);

}  // namespace suiming
