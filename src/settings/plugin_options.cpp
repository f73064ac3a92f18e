#include "settings/plugin_options.h"

#include "settings/store.h"

namespace suiming {

PluginOptions LoadPluginOptions(FileSystem& files, const Path& dllFolder) {
  // Notepad marks a file that it saves as UTF-8; unmarked text is GBK like every other file.
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  std::string text = Store(files, dllFolder).ReadText("suiming.ini").value_or("");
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
  };
}

}  // namespace suiming
