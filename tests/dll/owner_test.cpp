#include "dll/dll_test.h"
#include "host/msg_code.h"
#include "toolkit/text.h"

namespace suiming::stand_in {
namespace {

using testing::ElementsAre;

using OwnerTest = DllTest;

constexpr std::string_view kOwnerFile = "data\\100000\\主人系统\\配置.ini";

TEST_F(OwnerTest, TheOwnerAnswersARelayedMessageByQuotingIt) {
  folder.Write(kOwnerFile, "[配置]\r\n主人=100001\r\n收到私聊信息=通知主人\r\n");
  Host host(dll);
  host.Whisper(kStranger, "在吗");
  const std::vector<std::string> acts = host.Actions().Take();
  ASSERT_THAT(acts, ElementsAre(testing::StartsWith("发送好友消息 100001 信息ID=1")));

  std::string notice = TextRightOf(acts[0], "发送好友消息 100001 ");
  host.Whisper(kOwner, MsgCode::BuildReplyCode(notice, kRobot, 1, 2, 3) + "在");
  EXPECT_THAT(host.Actions().Take(),
              ElementsAre("发送好友消息 100005 在", "发送好友消息 100001 回复成功"));
}

TEST_F(OwnerTest, TheExportsTakeTheirArgumentsInOrder) {
  folder.Write(kOwnerFile,
               "[配置]\r\n主人=100001\r\n被升管通知主人=1\r\n被降管通知主人=1\r\n"
               "被禁言通知主人=1\r\n被邀请进群=通知主人\r\n");
  folder.Write(
      "data\\100000\\违规检测\\200001.ini",
      "[群内提示]\r\n防撤回检测开关=1\r\n防撤回检测提示语句=[撤回QQ][撤回昵称][撤回信息]\r\n");
  Host host(dll);
  const PluginDll& plugin = host.Dll();
  plugin.CallExport("提升管理", kRobot, "甲", kGroup, kRobot, "乙");
  plugin.CallExport("解除管理", kRobot, "甲", kGroup, kRobot, "乙");
  plugin.CallExport("某人被禁言", kRobot, kGroup, "甲", kAdmin, "乙", kRobot);
  plugin.CallExport("防撤回", kRobot, kMember, "甲", kGroup, "乙");
  plugin.CallExport("机器人被邀请进群", kRobot, kGroup, kRobot, int64_t{77}, kAdmin, "甲");
  plugin.CallExport("指令检测_主人", kRobot, kOwner, "拒绝1");

  const std::string report = "发送好友消息 100001 报告主人：我在群甲(200001)";
  EXPECT_THAT(
      host.Actions().Take(),
      ElementsAre(report + "被设置为管理", report + "被解除管理", report + "被乙（100002）禁言",
                  "发送群消息 200001 100003甲乙", testing::HasSubstr("QQ：100002\r\n昵称：甲"),
                  testing::StartsWith("处理群验证事件 200001 100000 12"),
                  "发送好友消息 100001 处理成功"));
}

}  // namespace
}  // namespace suiming::stand_in
