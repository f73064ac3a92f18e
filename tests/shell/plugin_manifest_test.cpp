#include "shell/plugin_manifest.h"

#include <gmock/gmock.h>

#include "support/fake_host.h"

namespace suiming {
namespace {

std::string PluginInformation() {
  FakeHost link;
  return RegisterPlugin(HostApi(link), "{}", "key", {1, 2, 3, 4, 5, 6, 0x8000'0007});
}

TEST(PluginManifest, ListsItsMembersInTheHostsOrderAndSpelling) {
  const std::string margin(10, ' ');
  const std::string rule = margin + std::string(30, '=');
  const std::string banner = Join(
      {rule, margin + "   ☆欢迎使用穗鸣免费群管☆", rule, margin + "欢迎您随时反馈BUG和宝贵的意见",
       rule, margin + "作者会根据您的反馈进行插件调整", rule, rule},
      "\\r\\n");
  const std::string information = PluginInformation();

  EXPECT_THAT(
      information,
      testing::StartsWith(
          R"({"sdkv":"2.8.8.1","appname":"穗鸣免费群管","author":"鹭翁","describe":")" + banner +
          R"(","appv":"1.5","data":{"needapilist":{)"
          R"("输出日志":{"state":"1","safe":"1","desc":"测试用"},)"
          R"("发送好友消息":{"state":"1","safe":"1","desc":""},)"));
  EXPECT_THAT(information,
              testing::EndsWith(R"("获取红包领取详情":{"state":"1","safe":"1","desc":""}}},)"
                                R"("groupmsaddres":1,"friendmsaddres":2,"eventmsaddres":3,)"
                                R"("useproaddres":4,"banproaddres":5,"unitproaddres":6,)"
                                R"("setproaddres":-2147483641})"));
}

TEST(PluginManifest, AsksForEveryNamedApiAndMarksTheSensitiveOnes) {
  JsonDocument information;
  ASSERT_TRUE(information.Parse(PluginInformation()));
  std::vector<std::string> names;
  EXPECT_EQ(information.Keys("data.needapilist", names), 148);

  std::vector<std::string> sensitive;
  for (const std::string& name : names) {
    const JsonDocument api = information.GetMember("data.needapilist", name);
    EXPECT_EQ(api.GetString("state"), api.GetString("safe")) << name;
    if (api.GetString("safe") == "0") sensitive.push_back(name);
  }
  EXPECT_EQ(Join(sensitive, " "),
            "删除好友 置屏蔽好友 上传头像 获取skey 获取pskey 获取clientkey 修改昵称 修改个性签名 "
            "退群 解散群 QQ点赞 框架重启 取QQ钱包个人信息 更改群聊消息内容 更改私聊消息内容 "
            "下线指定QQ 登录指定QQ 获取bkn_gtk");
}

}  // namespace
}  // namespace suiming
