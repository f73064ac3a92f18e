#include "services/sign_in.h"

#include "settings/payment_password.h"
#include "settings/sign_in_file.h"
#include "support/plugin_test.h"

namespace suiming {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SignInTest : public PluginTest {
 protected:
  SignInTest() {
    Set("允许签到", "1");
    Set("红包金额", "8");
    Put("10001\\主人系统\\配置.ini", "配置", "支付密码", ProtectPassword("135790").value_or(""));
  }

  void Set(std::string_view key, std::string_view value) { Put(file, "配置", key, value); }

  static std::string Paid(QQ member) {
    return Concat("群聊专属红包 10001 1 8 555555 ", member, " 恭喜发财 false 135790 0");
  }

  const std::string file = GroupFile("签到系统");
};

TEST_F(SignInTest, NoneIsPaidWhomAFileThatCannotBeReadMightHaveStopped) {
  Set("签到红包", "1");
  const std::string blackList = "10001\\黑白名单\\555555黑名单.ini";
  const std::string commands = GroupFile("指令系统");
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "发言检测黑名单", "1");
  data.Block(blackList);
  // Every message asks for this one, which holds nothing back while no countdown runs.
  data.Block("10001\\进群验证\\验证.ini");
  EXPECT_EQ(Say(kMember, "签到"), Acts{LoggedReadFailure(blackList)});
  data.Unblock("10001\\进群验证\\验证.ini");
  data.Unblock(blackList);
  data.Block(commands);
  EXPECT_EQ(Say(kMember, "签到"), Acts{LoggedReadFailure(commands)});
  data.Unblock(commands);
  EXPECT_EQ(Say(kMember, "签到"), Acts{Paid(kMember)});
}

TEST_F(SignInTest, CountsOnceADayAndAfreshEachMonth) {
  Set("签到成功提示", "1");
  Set("成功提示", "[at签到QQ][换行]第[本月签到]次");
  Set("失败提示", "已有[本月签到]次");
  EXPECT_EQ(Say(kMember, "签到"), Acts{Said("[@50001]\r\n第1次")});
  EXPECT_EQ(Say(kMember, "打卡"), Acts());
  Set("签到失败提示", "1");
  EXPECT_EQ(Say(kMember, "打卡"), Acts{Said("已有1次")});

  Advance(24h);
  EXPECT_EQ(Say(kMember, "签到"), Acts{Said("[@50001]\r\n第2次")});
  EXPECT_EQ(Stored(file, "2024-3-6", "50001"), "已签到");
  EXPECT_EQ(Stored(file, "2024-3", "50001"), "2");
  EXPECT_EQ(Stored(file, "上次签到", "50001"), "2024-3-6");

  clock.Set(MakeLocalTime(2024, 4, 1));
  EXPECT_EQ(Say(kMember, "签到"), Acts{Said("[@50001]\r\n第1次")});
}

TEST_F(SignInTest, OnlyAWholeWordSignsInAndItEndsTheChain) {
  Put(GroupFile("问答系统"), "群聊问答", "a", "[+]模糊[+]问答");
  EXPECT_EQ(Say(kMember, "签到 "), Acts{Said("问答")});
  Set("签到指令", "東|冒泡");
  EXPECT_EQ(Say(kMember, "签到"), Acts{Said("问答")});
  EXPECT_EQ(Say(kMember, "東"), Acts());
  Set("允许签到", "2");
  EXPECT_EQ(Say(kMember, "冒泡"), Acts{Said("问答")});
}

TEST_F(SignInTest, LikesUntilTheHostSaysNoMore) {
  Set("签到点赞", "1");
  EXPECT_EQ(Say(kMember, "签到").size(), 20U);
  host.Answer("QQ点赞", "每天最多点赞十次");
  EXPECT_EQ(Say(kOtherMember, "签到"), Acts{"QQ点赞 10001 50002"});
  host.Answer("QQ点赞", "无权限");
  EXPECT_EQ(Say(kAdmin, "签到"), Acts{"QQ点赞 10001 40002"});
  EXPECT_EQ(Say(kAdmin, "签到"), Acts());
}

TEST_F(SignInTest, RedPacketsStopAtEitherLimit) {
  Set("签到红包", "1");
  Set("每日上限", "2");
  Set("红包上限", "3");
  EXPECT_EQ(Say(kMember, "签到"), Acts{Paid(kMember)});
  EXPECT_EQ(Say(kOtherMember, "签到"), Acts{Paid(kOtherMember)});
  EXPECT_EQ(Say(kAdmin, "签到"), Acts());
  Advance(24h);
  EXPECT_EQ(Say(kAdmin, "签到"), Acts{Paid(kAdmin)});
  EXPECT_EQ(Say(kMember, "签到"), Acts());
  EXPECT_EQ(Stored(file, "红包个数", "2024-3-5"), "2");
  EXPECT_EQ(Stored(file, "红包个数", "历史个数"), "3");
}

TEST_F(SignInTest, RacingMessagesPayAMemberOnceAndKeepToTheLimit) {
  Set("签到红包", "1");
  Set("红包上限", "4");
  OnEightThreads([&](int) { plugin.OnGroupMessage(Message(kMember, "签到")); });
  EXPECT_EQ(TakeActs(), Acts{Paid(kMember)});
  EXPECT_EQ(Stored(file, "2024-3", "50001"), "1");

  OnEightThreads([&](int i) { plugin.OnGroupMessage(Message(60000 + i, "签到")); });
  EXPECT_EQ(TakeActs().size(), 3U);
}

TEST_F(SignInTest, NothingIsPaidThatCouldNotBeRecorded) {
  Set("签到红包", "1");
  Group group(GetContext(), kRobot, kGroup);
  group.settings.Read(sign_in::kFile);
  data.Block(file);
  EXPECT_TRUE(HandleSignIn(group, kMember, "签到"));
  EXPECT_THAT(TakeActs(), ElementsAre(HasSubstr("签到系统"), Said("[@50001] 失败 原因：保存失败")));
}

TEST_F(SignInTest, NothingIsPaidThatCouldNotBeCounted) {
  Set("签到红包", "1");
  Set("签到点赞", "1");
  host.Answer("QQ点赞", [&](HostArguments) {
    data.Block(file);
    return HostResult{.text = "无权限"};
  });
  EXPECT_THAT(Say(kMember, "签到"), ElementsAre("QQ点赞 10001 50001", HasSubstr("保存失败")));
}

}  // namespace
}  // namespace suiming
