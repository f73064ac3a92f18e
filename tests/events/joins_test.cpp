#include "settings/payment_password.h"
#include "support/plugin_test.h"

namespace suiming {
namespace {

using enum FrameworkEventType;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr QQ kNewcomer = 60001;
constexpr std::string_view kPending = "10001\\进群验证\\验证.ini";
constexpr std::string_view kOwnerConfig = "10001\\主人系统\\配置.ini";
constexpr std::string_view kBlackList = "10001\\黑白名单\\555555黑名单.ini";
constexpr std::string_view kGlobalBlackList = "黑白名单\\全局黑名单.ini";

std::string Kicked(QQ qq) { return Concat("删除群成员 10001 555555 ", qq, " false"); }

std::string Answered(int action, std::string_view reason = "") {
  return Concat("处理群验证事件 10001 555555 60001 77 ", action, " 3 ", reason);
}

class JoinTest : public PluginTest {
 protected:
  void Configure(std::initializer_list<std::pair<std::string_view, std::string_view>> values) {
    for (const auto& [key, value] : values) Put(GroupFile("进群验证"), "进群验证", key, value);
  }

  void EnforceBlackLists() {
    Put(GroupFile("黑白名单"), "分群黑白名单配置", "拒绝黑名单进群", "1");
    Put("黑白名单\\配置.ini", "全局黑白名单配置", "拒绝进群", "1");
  }

  void Verify(std::string_view mode, std::string_view seconds = "5") {
    Configure({{"进群验证开关", "1"},
               {"验证方式", mode},
               {"验证时间", seconds},
               {"验证语句", "请验证"},
               {"验证成功语句", "[昵称]通过"},
               {"验证失败语句", "[at进群QQ][换行][秒数]到了"}});
  }

  Acts Apply(std::string_view message = "你好") {
    FrameworkEvent request = Event(kJoinRequest, kNewcomer);
    request.content = message;
    return Deliver(request);
  }

  Acts Join(QQ qq = kNewcomer) { return Deliver(Event(kMemberJoined, qq)); }

  std::string Today(std::string_view key) {
    return Stored(GroupFile("数据统计"), "2024-3-5数据", key);
  }

  bool HasPendingEntries() { return Contains(data.Read(kPending), "="); }
};

TEST_F(JoinTest, FromTheRequestToTheRightAnswer) {
  for (const char* command : {"开启处理申请", "拒绝等级低于16进群", "拒绝等级进群理由太低",
                              "开启进群验证", "设置验证方式为验证码", "设置进群验证时间60秒",
                              "设置进群验证提示[at进群QQ]\r\n[秒数]秒内发送[验证码]",
                              "设置验证成功提示欢迎[昵称]来到[群名]"}) {
    EXPECT_THAT(Say(kAdmin, command), ElementsAre(HasSubstr("成功！"))) << command;
  }
  host.SetProfile(kNewcomer, {.level = 15});
  EXPECT_EQ(Apply(), Acts{Answered(12, "太低")});
  host.SetProfile(kNewcomer, {.level = 16});
  EXPECT_EQ(Apply(), Acts{Answered(11)});

  const Acts challenge = Join();
  const std::string code = Stored(kPending, "验证码", "60001");
  EXPECT_THAT(code, testing::MatchesRegex("[1-9][0-9]{4}"));
  EXPECT_EQ(challenge, Acts{Said("[@60001]\r\n60秒内发送" + code)});
  EXPECT_EQ(Today("入群人数"), "1");

  EXPECT_EQ(Advance(30s), Acts());
  EXPECT_EQ(Say(kMember, code), Acts());
  EXPECT_EQ(Say(kNewcomer, code.substr(0, 4)), Acts{Said("[@60001]请尽快发送您的验证码：" + code)});
  EXPECT_EQ(Say(kNewcomer, "是" + code + "吗"), Acts{Said("欢迎昵称60001来到测试群")});
  EXPECT_EQ(Say(kNewcomer, code), Acts());
  EXPECT_EQ(Advance(1h), Acts());
  EXPECT_FALSE(HasPendingEntries());
}

TEST_F(JoinTest, TheTimeOutKicksASecondEarlyAndEvenWhileDisabled) {
  Verify("", "5秒");
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "被踢拉黑", "1");
  EXPECT_EQ(Join(), Acts{Said("请验证")});
  EXPECT_EQ(Say(kNewcomer, "你好"), Acts());
  plugin.OnDisable();
  EXPECT_EQ(Advance(3999ms), Acts());
  EXPECT_EQ(Advance(1ms), Acts({Kicked(kNewcomer), Said("[@60001]\r\n5秒到了")}));
  EXPECT_EQ(data.Read(kBlackList), "60001\r\n");
  EXPECT_EQ(Today("被踢人数"), "1");
  EXPECT_FALSE(HasPendingEntries());

  host.Answer("删除群成员", false);
  Verify("", "1");
  EXPECT_EQ(Join(60002), Acts({Said("请验证"), Kicked(60002)}));
  EXPECT_EQ(data.Read(kBlackList), "60001\r\n");
  EXPECT_EQ(Today("被踢人数"), "1");
  EXPECT_FALSE(HasPendingEntries());
}

TEST_F(JoinTest, EveryOtherWayOutCallsTheCountdownOff) {
  Verify("自定义文本验证");
  Configure({{"自定义验证语句", "真人"}});
  for (const QQ qq : {60001, 60002, 60003, 60004, 60005}) Join(qq);

  EXPECT_EQ(Say(60001, "机器"), Acts{Said("[@60001] 请尽快发送：真人 进行验证")});
  EXPECT_EQ(Say(60001, "我是真人"), Acts{Said("昵称60001通过")});
  Configure({{"验证方式", "发言验证"}});
  EXPECT_EQ(Say(60002, "机器"), Acts{Said("昵称60002通过")});
  EXPECT_EQ(Say(kAdmin, "验证[@60003] "), Acts{Said("[@40002] 验证60003（昵称60003）验证成功")});
  EXPECT_EQ(Say(kAdmin, "验证60003"),
            Acts{Said("[@40002] 验证60003（昵称60003）验证失败 原因：对方未在验证列表")});
  Deliver(Event(kMemberLeft, 60004));
  Deliver(Event(kMemberKicked, 60005));

  EXPECT_EQ(Advance(1min), Acts());
  EXPECT_EQ(GetContext().tasks.CountRunning(), 0);
  EXPECT_FALSE(HasPendingEntries());
}

TEST_F(JoinTest, WithoutATimeLimitNobodyIsKicked) {
  Verify("发言验证", "");
  Join();
  EXPECT_EQ(Advance(20s), Acts());
  EXPECT_EQ(Say(kNewcomer, "到"), Acts{Said("昵称60001通过")});
}

TEST_F(JoinTest, AnAnswerInTheLastSecondIsNotOvertakenByTheTimeOut) {
  Verify("发言验证", "2");
  Join();
  host.Answer("强制取昵称", [&](HostArguments) {
    clock.Advance(5s);
    return HostResult{.text = "小明"};
  });
  EXPECT_EQ(Say(kNewcomer, "到"), Acts{Said("小明通过")});
}

TEST_F(JoinTest, APassThatCannotBeSavedIsNotGreetedButEndsTheMessageAndTheCountdown) {
  EXPECT_THAT(Say(kAdmin, "添加违禁词到"), ElementsAre(HasSubstr("成功")));
  Verify("发言验证");
  Join();
  std::atomic<int> failures = 1;
  files.Watch([&failures](FileOperation operation, const Path& path) {
    return operation != FileOperation::kRename || !EndsWith(path.Text(), "验证.ini") ||
           failures-- <= 0;
  });
  const auto logged = AllOf(HasSubstr("保存失败"), HasSubstr("验证.ini"));
  EXPECT_THAT(Say(kNewcomer, "到"), ElementsAre(logged));
  EXPECT_EQ(Advance(1min), Acts());
  // He is judged no more, and his messages go where everybody's do.
  EXPECT_EQ(Say(kNewcomer, "到"), Acts{"撤回消息_群聊 10001 555555 7003 3"});

  failures = 1000;
  EXPECT_THAT(Join(60002), ElementsAre(logged, Said("请验证")));
  EXPECT_EQ(Advance(1min), Acts());
}

TEST_F(JoinTest, AnUnreadableJoinFileHoldsTheNewcomersJudgementAndHisTimeOut) {
  EXPECT_THAT(Say(kAdmin, "添加违禁词到"), ElementsAre(HasSubstr("成功")));
  Verify("发言验证", "3");
  Join();
  const std::string file = GroupFile("进群验证");
  data.Block(file);
  // A keyword rule would have recalled his answer.
  EXPECT_EQ(Say(kNewcomer, "到"), Acts{LoggedReadFailure(file)});
  EXPECT_EQ(Advance(1min), Acts{LoggedReadFailure(file)});
  data.Unblock(file);
  Verify("发言验证", "3");
  EXPECT_EQ(Advance(1s), Acts({Kicked(kNewcomer), Said("[@60001]\r\n3到了")}));
}

TEST_F(JoinTest, AnUnreadablePendingFileHoldsTheJudgementOfThoseWithACountdown) {
  EXPECT_THAT(Say(kAdmin, "添加违禁词到"), ElementsAre(HasSubstr("成功")));
  Verify("发言验证", "3");
  Join();
  data.Block(kPending);
  EXPECT_EQ(Say(kNewcomer, "到"), Acts{LoggedReadFailure(kPending)});
  EXPECT_EQ(Say(kMember, "到"), Acts{"撤回消息_群聊 10001 555555 7003 3"});
  EXPECT_EQ(Advance(1min), Acts{LoggedReadFailure(kPending)});
  // Without the file he is pending no more, and the countdown ends.
  data.Unblock(kPending);
  EXPECT_EQ(Advance(1s), Acts());
  EXPECT_EQ(GetContext().tasks.CountRunning(), 0);
  EXPECT_EQ(Say(kNewcomer, "到"), Acts{"撤回消息_群聊 10001 555555 7004 4"});
}

TEST_F(JoinTest, RunningCountdownsNeverBringBackAnEntry) {
  constexpr int kEach = 4;
  Verify("发言验证", "1000");
  for (int i = 0; i < 7 * kEach; ++i) Join(kNewcomer + i);
  OnEightThreads([&](int thread) {
    if (thread == 7) return clock.Advance(20s);
    for (int i = 0; i < kEach; ++i)
      plugin.OnGroupMessage(Message(kNewcomer + thread * kEach + i, "到"));
  });
  EXPECT_THAT(Advance(1s), AllOf(testing::SizeIs(7 * kEach), Each(HasSubstr("通过"))));
  EXPECT_FALSE(HasPendingEntries());
}

TEST_F(JoinTest, TheFirstRuleThatAppliesAnswersARequest) {
  EXPECT_EQ(Apply(), Acts());
  EnforceBlackLists();
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "拒绝进群理由", "本群黑名单");
  Put("黑白名单\\配置.ini", "全局黑白名单配置", "黑名单拒绝进群理由", "全局黑名单");
  data.Write(kBlackList, "600011\r\n");
  host.SetProfile(kNewcomer, {.signature = "代刷广告", .level = 3});
  host.SetMembers(777, {{.qq = 600011}});
  host.SetMembers(888, {{.qq = kNewcomer}});
  // 東 ends in the byte of "|": cut there, it would leave an empty word that matches everybody.
  Configure({{"处理验证", "1"},
             {"理由包含", "東|暗号|"},
             {"自动拒绝理由", "满了"},
             {"禁止签名进群理由", "签名"},
             {"禁止等级低于进群理由", "等级"},
             {"禁止昵称进群理由", "昵称"},
             {"禁止存在群进群理由", "已在[存在群][换行]"}});
  EXPECT_EQ(Apply(), Acts{Answered(11)});

  const auto expectAfter = [&](std::string_view key, std::string_view value,
                               const std::string& answer) {
    Configure({{key, value}});
    EXPECT_EQ(Apply(), Acts{answer}) << key;
  };
  expectAfter("禁止存在群进群", "777|888|", Answered(12, "已在888[换行]"));
  expectAfter("禁止昵称进群", "某|称6", Answered(12, "昵称"));
  expectAfter("禁止等级低于进群", "4", Answered(12, "等级"));
  expectAfter("禁止签名进群", "广告", Answered(12, "签名"));
  data.Write(kGlobalBlackList, "60001\r\n");
  EXPECT_EQ(Apply(), Acts{Answered(12, "全局黑名单")});
  data.Write(kBlackList, "60001\r\n");
  EXPECT_EQ(Apply(), Acts{Answered(12, "本群黑名单")});
  expectAfter("有人申请进群时", "忽略", Answered(14));
  expectAfter("有人申请进群时", "拒绝", Answered(12, "满了"));
  EXPECT_EQ(Apply("对暗号"), Acts{Answered(11)});
}

TEST_F(JoinTest, ABlackListThatCannotBeReadLetsNobodyInByReview) {
  EnforceBlackLists();
  Configure({{"处理验证", "1"}, {"理由包含", "暗号"}});
  data.Block(kBlackList);
  EXPECT_EQ(Apply(), Acts{LoggedReadFailure(kBlackList)});
  EXPECT_EQ(Apply("对暗号"), Acts{Answered(11)});
  // Keeping out one whom the other list holds is right whatever the first would have said.
  data.Write(kGlobalBlackList, "60001\r\n");
  EXPECT_EQ(Apply(), Acts{Answered(12)});
  EXPECT_EQ(Join(), Acts({Kicked(60001), Said("[@60001] 因存在于全局黑名单已被踢出")}));
}

TEST_F(JoinTest, ARefusalSwitchThatCannotBeReadLetsNoListedApplicantIn) {
  Configure({{"处理验证", "1"}});
  data.Write(kBlackList, "60001\r\n");
  data.Block(GroupFile("黑白名单"));
  EXPECT_EQ(Apply(), Acts{LoggedReadFailure(GroupFile("黑白名单"))});
  Put("黑白名单\\配置.ini", "全局黑白名单配置", "拒绝进群", "1");
  data.Write(kGlobalBlackList, "60001\r\n");
  EXPECT_EQ(Apply(), Acts{Answered(12)});
  // The switch could only keep out those on its list.
  data.Write(kBlackList, "60002\r\n");
  data.Write(kGlobalBlackList, "60002\r\n");
  EXPECT_EQ(Apply(), Acts{Answered(11)});
}

TEST_F(JoinTest, ANewcomerWhomAnUnreadBlackListMightHoldIsNeitherMutedNorPaid) {
  EnforceBlackLists();
  Configure({{"名片格式", "新人"}, {"禁言时间", "60"}, {"红包金额", "1"}});
  data.Block(kBlackList);
  EXPECT_EQ(Join(), Acts{LoggedReadFailure(kBlackList)});
  data.Unblock(kBlackList);
  EXPECT_EQ(Join(), Acts({"设置群名片 10001 555555 60001 新人", "禁言群成员 10001 555555 60001 60",
                          "群聊专属红包 10001 1 1 555555 60001 恭喜发财 false  0"}));
}

TEST_F(JoinTest, ABlackListedNewcomerIsKickedAndGetsNothingElse) {
  Verify("验证码");
  EnforceBlackLists();
  data.Write(kBlackList, "60001\r\n600031\r\n");
  data.Write(kGlobalBlackList, "60001\r\n60002\r\n");
  EXPECT_EQ(Join(60001), Acts({Kicked(60001), Said("[@60001] 因存在于黑名单已被踢出")}));
  EXPECT_EQ(Join(60002), Acts({Kicked(60002), Said("[@60002] 因存在于全局黑名单已被踢出")}));
  host.Answer("删除群成员", false);
  EXPECT_EQ(Join(60001), Acts{Kicked(60001)});
  EXPECT_EQ(Today("入群人数"), "");
  EXPECT_EQ(Join(60003), Acts{Said("请验证")});
}

TEST_F(JoinTest, ANewcomerGetsEverythingInOrder) {
  Verify("验证码");
  Configure(
      {{"名片格式", "[昵称]-[性别]-[月].[日][等级]"}, {"禁言时间", "600"}, {"红包金额", "100"}});
  Put(kOwnerConfig, "配置", "支付密码", ProtectPassword("246810").value_or(""));
  const std::string notices = GroupFile("提示系统");
  Put(notices, "群内提示", "进群欢迎开关", "1");
  Put(notices, "群内提示", "进群欢迎语句",
      "[at新人QQ][新人QQ] [等级] [年龄] [国家][省份][城市] [群人数] [群名][群号] "
      "[时间][换行][操作QQ][操作QQ昵称][at操作QQ][头像]");
  Put(notices, "群内提示", "进群私聊开关", "1");
  Put(notices, "群内提示", "进群私聊语句", "[at新人QQ][新人昵称][个签][头像]");
  host.SetMemberCount(kGroup, 42);
  host.SetProfile(kNewcomer, {"[picFile,path=C:\\a]", 1, 16, 20, "中国", "广东", "广州"});
  http.Serve("http://avatar.test/headimg_dl?dst_uin=60001&", "PNG");

  const std::string avatar = "[pic,hash=FAKE,wide=0,high=0,cartoon=false]";
  EXPECT_THAT(
      Join(),
      ElementsAre(
          Said("请验证"), "设置群名片 10001 555555 60001 昵称60001-女-3.5[等级]",
          "禁言群成员 10001 555555 60001 600",
          "群聊专属红包 10001 1 100 555555 60001 恭喜发财 false 246810 0", HasSubstr("PNG"),
          Said("[@60001]60001 16 20 中国广东广州 42 测试群555555 "
               "2024年3月5日8时30分15秒\r\n40002昵称40002[@40002]" +
               avatar),
          "发送群临时消息 10001 555555 60001 [at新人QQ]昵称60001\\u005bpicFile,path=C:\\a]" +
              avatar));
}

TEST_F(JoinTest, APlainPasswordIsUsedAndADamagedOneIsNotPassedOn) {
  Configure({{"红包金额", "1"}});
  Put(kOwnerConfig, "配置", "支付密码", "135790");
  EXPECT_EQ(Join(), Acts{"群聊专属红包 10001 1 1 555555 60001 恭喜发财 false 135790 0"});
  Put(kOwnerConfig, "配置", "支付密码", "prot1:AAAA");
  EXPECT_EQ(Join(), Acts{"群聊专属红包 10001 1 1 555555 60001 恭喜发财 false  0"});
}

TEST_F(JoinTest, OnlyTheRobotsOwnJoinIsHandledInAGroupThatIsOff) {
  Put(GroupFile("进群验证", kOtherGroup), "进群验证", "禁言时间", "60");
  EXPECT_EQ(Deliver(Event(kMemberJoined, kNewcomer, kAdmin, kOtherGroup)), Acts());

  // Were the control to run now, it would find a full group that the robot does not administer.
  Configure({{"人数控制开关", "1"}, {"禁止群人数超过", "1"}});
  host.SetMembers(kOtherGroup, {{.qq = kMember}});
  Put(kOwnerConfig, "配置", "进群开启群管", "1");
  Put(kOwnerConfig, "配置", "进群开启菜单", "1");
  Put(kOwnerConfig, "配置", "使用配置", "555555");
  const FrameworkEvent robotJoined = Event(kMemberJoined, kRobot, kAdmin, kOtherGroup);
  EXPECT_EQ(Deliver(robotJoined), Acts());
  EXPECT_EQ(Stored("全局配置\\分群开关.ini", "10001", "666666"), "1");
  // The template group has no menu file, so the menu switch that the join wrote stays.
  EXPECT_EQ(Stored(GroupFile("菜单", kOtherGroup), "配置", "是否开启"), "1");
  // One that the template group holds empty replaces it.
  Put(GroupFile("菜单"), "配置", "是否开启", "");
  EXPECT_THAT(Deliver(robotJoined), ElementsAre(HasSubstr("框架QQ不是本群管理层")));
  EXPECT_THAT(data.Read(GroupFile("菜单", kOtherGroup)), HasSubstr("\r\n是否开启=\r\n"));

  data.Block(GroupFile("违规检测"));
  EXPECT_THAT(Deliver(robotJoined), ElementsAre(LoggedReadFailure(GroupFile("违规检测")),
                                                HasSubstr("框架QQ不是本群管理层")));
}

class MemberCountTest : public JoinTest {
 protected:
  MemberCountTest() {
    host.SetAdmins(kGroup, {kGroupOwner, kRobot, 700011});
    host.SetMembers(kGroup, {{.qq = kGroupOwner},
                             {.qq = kRobot},
                             {.qq = kNewcomer, .joinTime = 900},
                             {.qq = 70001, .joinTime = 300},
                             {.qq = 70002, .joinTime = 100, .lastMessageTime = 800},
                             {.qq = 70003, .joinTime = 100, .lastMessageTime = 700}});
    Configure({{"人数控制开关", "1"}});
  }

  Acts JoinUnder(std::string_view limit, std::string_view rule) {
    Configure({{"禁止群人数超过", limit}, {"群人数超过踢出", rule}});
    return Join();
  }
};

TEST_F(MemberCountTest, KicksTheEarliestUntilTheGroupIsBelowItsLimit) {
  for (const char* limit : {"7", "", "0", "-1", "五"})
    EXPECT_EQ(JoinUnder(limit, "进群最早"), Acts()) << limit;
  EXPECT_EQ(JoinUnder("6", "进群最早"), Acts{Kicked(70002)});
  EXPECT_EQ(JoinUnder("4", "发言最早"), Acts({Kicked(70001), Kicked(70003), Kicked(70002)}));
  EXPECT_EQ(clock.Elapsed(), 4 * 500ms);
  EXPECT_THAT(JoinUnder("6", "随便"), ElementsAre(HasSubstr("未取到随便成员")));
  EXPECT_EQ(Today("被踢人数"), "");
}

TEST_F(MemberCountTest, SparesTheWhiteListsAndListsOnlyWhomTheHostKicked) {
  data.Write("10001\\黑白名单\\555555白名单.ini", "70002\r\n700011\r\n");
  data.Write("黑白名单\\全局白名单.ini", "70003\r\n");
  Configure({{"人数控制分群白名单跳过", "1"},
             {"人数控制全局白名单跳过", "1"},
             {"人数控制分群拉黑", "1"},
             {"人数控制全局拉黑", "1"}});
  host.Answer("删除群成员", [&](HostArguments arguments) {
    return HostResult{.number = std::get<int64_t>(arguments[2]) == kNewcomer};
  });
  EXPECT_THAT(JoinUnder("1", "发言最早"),
              ElementsAre(Kicked(70001), Kicked(kNewcomer), HasSubstr("未取到发言最早成员")));
  EXPECT_EQ(data.Read(kBlackList), "60001\r\n");
  EXPECT_EQ(data.Read(kGlobalBlackList), "60001\r\n");
}

TEST_F(MemberCountTest, AWhiteListThatCannotBeReadSparesEverybody) {
  Configure({{"人数控制全局白名单跳过", "1"}});
  data.Block("黑白名单\\全局白名单.ini");
  EXPECT_EQ(JoinUnder("4", "发言最早"), Acts{LoggedReadFailure("黑白名单\\全局白名单.ini")});
  Configure({{"人数控制分群白名单跳过", "1"}});
  data.Block("10001\\黑白名单\\555555白名单.ini");
  EXPECT_EQ(JoinUnder("4", "发言最早"),
            (Acts{LoggedReadFailure("黑白名单\\全局白名单.ini"),
                  LoggedReadFailure("10001\\黑白名单\\555555白名单.ini")}));
}

TEST_F(MemberCountTest, NobodyGoesForANewcomerWhomAnUnreadBlackListMightHaveRemoved) {
  EnforceBlackLists();
  data.Block(kBlackList);
  EXPECT_EQ(JoinUnder("4", "发言最早"), Acts{LoggedReadFailure(kBlackList)});
  data.Unblock(kBlackList);
  data.Write(kBlackList, "60001\r\n");
  data.Block(GroupFile("黑白名单"));
  EXPECT_EQ(JoinUnder("4", "发言最早"), Acts{LoggedReadFailure(GroupFile("黑白名单"))});
  data.Unblock(GroupFile("黑白名单"));
  EXPECT_EQ(JoinUnder("4", "发言最早"), Acts({Kicked(70001), Kicked(70003), Kicked(70002)}));
}

TEST_F(MemberCountTest, AnUnloadEndsTheRun) {
  host.Answer("删除群成员", [&](HostArguments) {
    plugin.OnUnload();
    return HostResult{.number = 1};
  });
  EXPECT_EQ(JoinUnder("1", "进群最早"), Acts{Kicked(70002)});
}

class InvitationCountTest : public JoinTest {
 protected:
  InvitationCountTest() {
    Put(file, "群内提示", "邀请进群提示开关", "1");
    Put(file, "群内提示", "邀请进群提示语句",
        "[at邀请人][at被邀请人][换行][总邀请数]-[退群人数]=[有效邀请数]");
  }

  Acts Invite(QQ invitee) { return Deliver(Event(kMemberInvited, invitee, kMember)); }

  const std::string file = GroupFile("邀请系统");
};

TEST_F(InvitationCountTest, CountsInvitationsAndThoseWhoLeftAgain) {
  EXPECT_EQ(Invite(60001), Acts{Said("[@50001][@60001]\r\n1-0=1")});
  Deliver(Event(kMemberLeft, 60001));
  EXPECT_EQ(Invite(60002), Acts{Said("[@50001][@60002]\r\n2-1=1")});
  EXPECT_EQ(Stored(file, "邀请人目录", "60002"), "50001");
  EXPECT_EQ(Stored(file, "2024-3-5", "50001"), "60002||");
  EXPECT_EQ(Stored(file, "2024-3-5邀请人数", "50001"), "1");
}

TEST_F(InvitationCountTest, ConvertsAnOlderTotalWithoutLosingTheInvitation) {
  Put(file, "邀请总数", "50001", "400001||400003|");
  EXPECT_EQ(Invite(60001), Acts{Said("[@50001][@60001]\r\n4-1=3")});
  EXPECT_EQ(Stored(file, "邀请总数", "50001"), "4");
  EXPECT_EQ(Stored(file, "退群人数", "50001"), "1");
}

TEST_F(InvitationCountTest, SimultaneousInvitationsAreAllCounted) {
  OnEightThreads(
      [&](int i) { plugin.OnFrameworkEvent(Event(kMemberInvited, 60001 + i, kMember)); });
  EXPECT_EQ(Stored(file, "邀请总数", "50001"), "8");
}

class SelfCheckTest : public JoinTest {
 protected:
  SelfCheckTest() {
    host.SetAccounts(R"({"QQlist":{"10001":{}}})");
    host.SetGroups(kRobot, {{.groupNumber = kOtherGroup}, {.groupNumber = kGroup}});
    for (const GroupNumber group : {kOtherGroup, kGroup}) {
      host.SetMembers(group, {{.qq = 600011}, {.qq = 60001}, {.qq = 60002}});
      for (const char* key : {"黑名单自检", "全局黑名单自检", "自检静默处理"}) {
        Put(GroupFile("黑白名单", group), "分群黑白名单配置", key, "1");
      }
    }
    data.Write(kBlackList, "60001\r\n");
    data.Write(kGlobalBlackList, "60002\r\n");
    plugin.OnEnable();
  }
};

TEST_F(SelfCheckTest, KicksListedMembersOfManagedGroupsAtItsPace) {
  plugin.OnEnable();
  EXPECT_EQ(Advance(2min + 1s + 9ms), Acts());
  EXPECT_EQ(Advance(1ms), Acts({Kicked(60001), Said("在分群黑名单发现60001已执行踢出")}));
  EXPECT_EQ(Advance(1s + 30ms), Acts({Kicked(60002), Said("在全局黑名单发现60002已执行踢出")}));

  host.Answer("删除群成员", false);
  EXPECT_EQ(Advance(3min + 2s), Acts());
  EXPECT_EQ(Advance(10s), Acts({Kicked(60001), Kicked(60002)}));

  host.Answer("删除群成员", true);
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "自检静默处理", "2");
  Put(GroupFile("黑白名单"), "分群黑白名单配置", "黑名单自检", "2");
  EXPECT_EQ(Advance(3min), Acts{Kicked(60002)});
}

TEST_F(SelfCheckTest, DisablingEndsAPassAtOnceAndEnablingBeginsANewOne) {
  EXPECT_THAT(Advance(2min + 1500ms), testing::SizeIs(2));
  plugin.OnDisable();
  EXPECT_EQ(Advance(1h), Acts());
  plugin.OnEnable();
  EXPECT_EQ(Advance(2min), Acts());
  EXPECT_THAT(Advance(1500ms), testing::SizeIs(2));
}

}  // namespace
}  // namespace suiming
