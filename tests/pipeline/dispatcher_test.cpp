#include <future>

#include "support/plugin_test.h"

namespace suiming {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DispatcherTest = PluginTest;

constexpr std::string_view kSwitches = "全局配置\\分群开关.ini";

TEST_F(DispatcherTest, OnlyTheOwnerSwitchesANewGroupOn) {
  host.SetAdmins(kOtherGroup, {kGroupOwner});
  EXPECT_EQ(Say(kMember, "开启群管", kOtherGroup), Acts());
  EXPECT_EQ(Say(kGroupOwner, "开启群管", kOtherGroup), Acts());
  EXPECT_EQ(Stored(kSwitches, "10001", "666666"), "");
  EXPECT_EQ(data.Read(GroupFile("指令系统", kOtherGroup)), "[触发语句]\r\n开启群管=开启群管\r\n");

  EXPECT_EQ(Say(kOwner, "开启群管", kOtherGroup), Acts{Said("[@20001] 开启成功！", kOtherGroup)});
  EXPECT_EQ(Stored(kSwitches, "10001", "666666"), "1");
}

TEST_F(DispatcherTest, TheSwitchOnCommandHasNoRefusalOfItsOwn) {
  Put(GroupFile("指令系统"), "配置", "是否提示权限不足", "1");
  EXPECT_EQ(Say(kAdmin, "开启群管"), Acts{Said("")});
  Put(GroupFile("指令系统"), "配置", "权限不足提示", "[at发言人]<[权限]>");
  EXPECT_EQ(Say(kAdmin, "开启群管"), Acts{Said("[@40002]<>")});
}

TEST_F(DispatcherTest, AFailedWriteIsNotReportedAsSuccess) {
  data.Block(kSwitches);
  EXPECT_THAT(Say(kOwner, "开启群管"),
              ElementsAre(HasSubstr("分群开关.ini"), Said("[@20001] 失败 原因：保存失败")));
}

TEST_F(DispatcherTest, DropsEarlyPiecesAndTheRobotsOwnMessages) {
  GroupMessageEvent piece = Message(kOwner, "开启群管");
  piece.pieceSetId = 9;
  piece.pieceCount = 2;
  EXPECT_EQ(Deliver(piece), Acts());
  piece.pieceIndex = 1;
  EXPECT_EQ(Deliver(piece), Acts{Said("[@20001] 开启成功！")});

  Put(GroupFile("指令系统"), "权限配置", "开启群管", "成员及以上");
  EXPECT_EQ(Say(kRobot, "开启群管"), Acts());
}

TEST_F(DispatcherTest, KicksABlackListedSpeakerAndAnnouncesOnlyWhatTheHostDid) {
  data.Write("10001\\黑白名单\\555555黑名单.ini", "150002\r\n50001\r\n");
  EXPECT_EQ(Say(kMember, "你好"), Acts());

  Put(GroupFile("黑白名单"), "分群黑白名单配置", "发言检测黑名单", "1");
  Put(GroupFile("指令系统"), "针对", "50001", "1");
  EXPECT_EQ(Say(kOtherMember, "你好"), Acts());
  EXPECT_EQ(Say(kMember, "你好"),
            Acts({"删除群成员 10001 555555 50001 false", Said("[@50001] 因存在于黑名单已被踢出")}));
  host.Answer("删除群成员", false);
  EXPECT_EQ(Say(kMember, "你好"), Acts{"删除群成员 10001 555555 50001 false"});
}

TEST_F(DispatcherTest, WhomAFileThatCannotBeReadMightHaveStoppedGetsNoCommandAnswerOrMenu) {
  const std::string blackList = "10001\\黑白名单\\555555黑名单.ini";
  Put(GroupFile("问答系统"), "群聊问答", "1", "几点了[+]精准[+]八点");
  Put(GroupFile("菜单"), "配置", "是否开启", "1");
  Put(GroupFile("菜单"), "菜单", "1", "规则[+]守规矩");
  EXPECT_EQ(Say(kAdmin, "几点了"), Acts{Said("八点")});
  EXPECT_EQ(Say(kAdmin, "规则"), Acts{Said("守规矩")});

  // The black list, the switch of one that holds the sender, and the file of 针对.
  const struct {
    std::string file, kicksSpeakers;
  } files[] = {{blackList, "1"}, {GroupFile("黑白名单"), "1"}, {GroupFile("指令系统"), "2"}};
  for (const auto& [file, kicksSpeakers] : files) {
    data.Write(blackList, "40002\r\n20001\r\n");
    Put(GroupFile("黑白名单"), "分群黑白名单配置", "发言检测黑名单", kicksSpeakers);
    data.Block(file);
    for (const char* message : {"踢50001", "全体禁言", "几点了", "规则"}) {
      EXPECT_EQ(Say(kAdmin, message), Acts{LoggedReadFailure(file)}) << file << message;
    }
    EXPECT_EQ(Say(kOwner, "全体禁言"), (Acts{LoggedReadFailure(file), Said("[@20001] 操作失败")}))
        << file;
    // A message that nothing would have answered names no file.
    EXPECT_EQ(Say(kAdmin, "你好"), Acts()) << file;
    data.Unblock(file);
  }
}

TEST_F(DispatcherTest, RecallsATargetedMemberWhileTheGroupIsOn) {
  Put(GroupFile("指令系统"), "针对", "40002", "1");
  EXPECT_EQ(Say(kAdmin, "全体禁言"), Acts{"撤回消息_群聊 10001 555555 7001 1"});
  Put(kSwitches, "10001", "555555", "2");
  EXPECT_EQ(Say(kAdmin, "全体禁言"), Acts());
}

TEST_F(DispatcherTest, AHungAvatarDownloadHoldsUpNoOtherMessage) {
  Put(kSwitches, "10001", "666666", "1");
  data.Write(GroupFile("签到系统"),
             "[配置]\r\n允许签到=1\r\n签到成功提示=1\r\n成功提示=[头像]\r\n");
  http.Stall("http://avatar.test");
  const std::future<void> hung =
      std::async(std::launch::async, [&] { plugin.OnGroupMessage(Message(kMember, "签到")); });
  http.AwaitRequests(1);

  for (const GroupNumber group : {kOtherGroup, kGroup}) {
    EXPECT_EQ(Say(kOwner, "开启字符检测", group), Acts{Said("[@20001] 开启成功！", group)});
  }
  EXPECT_EQ(hung.wait_for(0s), std::future_status::timeout);
  plugin.OnUnload();
}

}  // namespace
}  // namespace suiming
