#pragma once

#include <string>

#include "platform/files.h"

namespace suiming {

// The plugin's own settings, from the optional suiming.ini beside the DLL. An empty endpoint makes
// no request and counts as a failed one.
struct PluginOptions {
  Path dataDirectory;  // Absolute, with a separator at its end.
  std::string avatarEndpoint;
  std::string qrUploadEndpoint;
  std::string qrDecodeEndpoint;
  std::string quoteEndpointUrl;

  // The full path of suiming.ini when it exists and could not be read: the defaults hold then.
  std::string unreadFile;
};

// `dllFolder` ends with a separator. A relative data directory is resolved now, because a file
// dialog can change the current directory later.
PluginOptions LoadPluginOptions(FileSystem& files, const Path& dllFolder);

}  // namespace suiming
