#include "settings/plugin_options.h"

#include <optional>

#include "settings/store.h"

namespace suiming {
namespace {

constexpr const char* kFileName = "suiming.ini";

}  // namespace

PluginOptions LoadPluginOptions(FileSystem& files, const Path& dllFolder) {
  // Notepad marks a file that it saves as UTF-8; unmarked text is GBK like every other file.
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  Store folder(files, dllFolder);
  const std::optional<std::string> read = folder.ReadText(kFileName);
  std::string text = read.value_or("");
  if (text.starts_with(kUtf8Mark)) text = Utf8ToGbk(text.substr(kUtf8Mark.size()));

  const IniFile ini(text);
  const auto get = [&](std::string_view key) { return std::string(ini.Get("settings", key)); };
  const Path directory = AbsolutePath(Path(get("DataDirectory")));
  return {
      .dataDirectory = directory.Folder() == directory ? directory : directory + "\\",
      .avatarEndpoint = get("AvatarEndpoint"),
      .qrUploadEndpoint = get("QrUploadEndpoint"),
      .qrDecodeEndpoint = get("QrDecodeEndpoint"),
      .quoteEndpointUrl = get("QuoteEndpointUrl"),
      .unreadFile = read ? "" : folder.PathOf(kFileName).Text(),
  };
}

}  // namespace suiming
