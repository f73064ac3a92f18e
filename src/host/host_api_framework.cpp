#include "host/api_permissions.h"
#include "host/host_api.h"

namespace suiming {

std::string HostApi::OutputLog(std::string_view line, int32_t textColour,
                               int32_t backgroundColour) const {
  return CallForText("输出日志", line, textColour, backgroundColour);
}

bool HostApi::HasApiPermission(int32_t index) const {
  const auto names = ApiPermissionList();
  return index >= 0 && index < std::ssize(names) && CallForBool("api是否有权限", names[index]);
}

std::string HostApi::GetFrameworkQQ() const { return CallForText("取框架QQ"); }

std::string HostApi::GetFrameworkVersion() const { return CallForText("取框架版本"); }

std::string HostApi::GetPluginDataDir() const { return CallForText("取插件数据目录"); }

void HostApi::RestartFramework() const { Call("框架重启"); }

// The empty text is a text left out, as for every method.
void HostApi::ReloadPlugin(std::string_view text) const {
  Call("重载自身", text.empty() ? "empty" : text);
}

bool HostApi::LogoutAccount(QQ qq) const { return CallForBool("下线指定QQ", qq); }

bool HostApi::LoginAccount(QQ qq) const { return CallForBool("登录指定QQ", qq); }

bool HostApi::LogoutPcClient(QQ robot) const { return CallForBool("下线PCQQ", robot); }

std::string HostApi::GetSkey(QQ robot) const { return CallForText("获取skey", robot); }

std::string HostApi::GetPskey(QQ robot, std::string_view text) const {
  return CallForText("获取pskey", robot, text);
}

std::string HostApi::GetClientKey(QQ robot) const { return CallForText("获取clientkey", robot); }

std::string HostApi::GetSessionKey(QQ robot) const { return CallForText("取sessionkey", robot); }

std::string HostApi::GetBknGtk(QQ robot, std::string_view text) const {
  return CallForText("获取bkn_gtk", robot, text);
}

std::string HostApi::GetWalletCookie(QQ robot) const { return CallForText("取钱包cookie", robot); }

std::string HostApi::GetGroupWebCookie(QQ robot) const {
  return CallForText("取群网页cookie", robot);
}

std::string HostApi::GetMobileMailCookie(QQ robot) const {
  return CallForText("取手Q邮箱cookie", robot);
}

bool HostApi::WebLoginGetCookie(QQ robot, std::string_view text1, std::string_view text2,
                                std::string_view text3, std::string& cookie) const {
  return CallForBool("登录网页取ck", robot, text1, text2, text3, &cookie);
}

bool HostApi::SendRawPacket(QQ robot, int32_t number1, int32_t number2, std::string& packet) const {
  return CallForBool("发送数据包", robot, number1, number2, HostBuffer{&packet});
}

int32_t HostApi::RequestSsoSeq(QQ robot) const { return CallForInt32("请求ssoseq", robot); }

std::string HostApi::SendMail(QQ robot, std::string_view text1, std::string_view text2,
                              std::string_view text3) const {
  return CallForText("发送邮件", robot, text1, text2, text3);
}

}  // namespace suiming
