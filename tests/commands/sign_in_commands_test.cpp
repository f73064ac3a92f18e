#include "support/plugin_test.h"

namespace suiming {
namespace {

using SignInCommandsTest = PluginTest;

TEST_F(SignInCommandsTest, EachCommandStoresItsSetting) {
  const std::string file = GroupFile("签到系统");
  const std::pair<std::string_view, std::string_view> switches[] = {
      {"签到", "允许签到"},
      {"签到点赞", "签到点赞"},
      {"签到红包", "签到红包"},
      {"签到成功提示", "签到成功提示"},
      {"签到失败提示", "签到失败提示"}};
  for (const auto& [name, key] : switches) {
    EXPECT_EQ(Say(kAdmin, Concat("开启", name)), Acts{Said("[@40002]开启成功！")});
    EXPECT_EQ(Stored(file, "配置", key), "1");
    EXPECT_EQ(Say(kAdmin, Concat("关闭", name)), Acts{Said("[@40002] 关闭成功！")});
    EXPECT_EQ(Stored(file, "配置", key), "2");
  }

  const std::array<std::string_view, 3> texts[] = {
      {"设置签到成功提示一\r\n二", "成功提示", "一[换行]二"},
      {"设置签到失败提示\\u005b头像\\u005d", "失败提示", "[头像]"},
      {"设置签到红包上限10\n[红包个数]", "红包上限", "10"},
      {"设置签到红包每日上限3", "每日上限", "3"},
      {"设置签到红包金额100分", "红包金额", "100"}};
  for (const auto& [message, key, value] : texts) {
    EXPECT_EQ(Say(kAdmin, message), Acts{Said("[@40002] 设置成功！")});
    EXPECT_EQ(Stored(file, "配置", key), value);
  }
  EXPECT_EQ(Say(kAdmin, "设置签到红包金额100分钱"), Acts());
  EXPECT_EQ(Say(kMember, "设置签到红包金额100分"), Acts());
}

TEST_F(SignInCommandsTest, ShowsWhatTheSignInRecorded) {
  const auto record = [](std::string_view today, std::string_view month, std::string_view last) {
    return Acts{Said(Concat("[@40002] \r\n[@50001] 昵称50001\r\n今日签到：", today,
                            "\r\n本月签到：", month, "\r\n上次签到：", last))};
  };
  EXPECT_EQ(Say(kAdmin, "查签到数据50001"), record("未签到", "0", "无记录"));
  Say(kAdmin, "开启签到");
  Say(kMember, "签到");
  EXPECT_EQ(Say(kAdmin, "查签到数据[@50001] "), record("已签到", "1", "2024-3-5"));
  Advance(24h);
  EXPECT_EQ(Say(kAdmin, "查签到数据[@50001]"), record("未签到", "1", "2024-3-5"));
}

}  // namespace
}  // namespace suiming
