#include "shell/plugin_manifest.h"

#include "host/api_permissions.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

constexpr std::string_view kBanner =
    "          ==============================\r\n"
    "             ☆欢迎使用穗鸣免费群管☆\r\n"
    "          ==============================\r\n"
    "          欢迎您随时反馈BUG和宝贵的意见\r\n"
    "          ==============================\r\n"
    "          作者会根据您的反馈进行插件调整\r\n"
    "          ==============================\r\n"
    "          ==============================";

}  // namespace

void PluginManifest::AddApiPermission(int32_t index, std::string_view description) {
  const auto names = ApiPermissionList();
  if (index < 0 || index >= std::ssize(names) || names[index].empty()) return;
  const std::string path = Concat("data.needapilist.", names[index]);
  const std::string_view harmless = IsSensitiveApi(names[index]) ? "0" : "1";
  document_.SetString(path + ".state", harmless);
  document_.SetString(path + ".safe", harmless);
  document_.SetString(path + ".desc", description);
}

void PluginManifest::SetHandler(std::string_view member, RoutineAddress routine) {
  // The host reads an address as a signed word.
  document_.SetInt64(member, static_cast<int32_t>(routine));
}

std::string RegisterPlugin(const HostApi& host, std::string_view apiDescription,
                           std::string_view pluginKey, const CallbackAddresses& callbacks) {
  host.LoadApiDescription(pluginKey, apiDescription);

  PluginManifest manifest;
  manifest.SetAppName("穗鸣免费群管");
  manifest.SetAuthor("鹭翁");
  manifest.SetDescription(kBanner);
  manifest.SetAppVersion("1.5");
  for (int32_t index = 0; index < std::ssize(ApiPermissionList()); ++index) {
    manifest.AddApiPermission(index, index == 0 ? "测试用" : "");
  }
  manifest.SetGroupMessageHandler(callbacks.onGroupMessage);
  manifest.SetPrivateMessageHandler(callbacks.onPrivateMessage);
  manifest.SetEventHandler(callbacks.onFrameworkEvent);
  manifest.SetEnableHandler(callbacks.onEnable);
  manifest.SetDisableHandler(callbacks.onDisable);
  manifest.SetUnloadHandler(callbacks.onUnload);
  manifest.SetSettingsHandler(callbacks.onOpenSettings);
  return manifest.ToJson();
}

}  // namespace suiming
