#include "commands/admin/recall_jobs.h"

#include "support/plugin_test.h"

namespace suiming {
namespace {

using testing::ElementsAre;

// The line of the n-th message's recall.
std::string Recalled(int n) { return Concat("撤回消息_群聊 10001 555555 ", 7000 + n, " ", n); }

class RecallJobsTest : public PluginTest {
 protected:
  Acts RunToEnd(QQ sender, std::string_view command) {
    Acts acts = Say(sender, command);
    for (std::string& later : Advance(1min)) acts.push_back(std::move(later));
    return acts;
  }

  std::vector<std::string> Keys(std::string_view list) const {
    const IniFile log(data.Read(GroupFile("信息记录")));
    std::vector<std::string> keys;
    for (const IniEntry& entry : log.Entries(list)) keys.emplace_back(entry.key);
    return keys;
  }
};

TEST_F(RecallJobsTest, RecallsTheNewestMessagesItsOwnCommandIncluded) {
  Say(kMember, "一");
  Say(kMember, "二[+]9");
  Say(kAdmin, "三");
  Say(kRobot, "四");
  host.SetAdmins(kGroup, {kGroupOwner, kAdmin, kRobot, 500019});

  EXPECT_EQ(Say(kOwner, "撤回信息3"), Acts{Recalled(5)});
  Say(kMember, "六");
  EXPECT_EQ(Advance(100ms), Acts{Recalled(4)});
  EXPECT_EQ(Advance(100ms), Acts{Recalled(2)});
  EXPECT_EQ(Advance(100ms), Acts{Said("[@20001]  已成功撤回3条信息")});
  EXPECT_THAT(Keys("群内信息"), ElementsAre("1", "6"));
  EXPECT_THAT(Keys("50001"), ElementsAre("1", "3"));
  EXPECT_THAT(Keys("40002"), ElementsAre("1"));
}

TEST_F(RecallJobsTest, AnAdministratorsMessagesNeedTheRobotToOwnTheGroup) {
  Say(kAdmin, "一");
  EXPECT_EQ(RunToEnd(kOwner, "撤回成员信息040002 2"),
            Acts{Said("[@20001]  撤回失败 原因：机器人无权操作对方QQ")});
  EXPECT_EQ(RunToEnd(kOwner, "撤回成员信息40002 0"), Acts{Said("[@20001]  ")});

  host.SetAdmins(kGroup, {kRobot, kAdmin});
  EXPECT_EQ(RunToEnd(kOwner, "撤回成员信息[@40002] 2"),
            (Acts{Recalled(1), Said("[@20001]  撤回失败 原因：未储存2条信息 已成功撤回1条信息")}));
  EXPECT_THAT(Keys("群内信息"), ElementsAre("2", "3", "4"));
  EXPECT_THAT(Keys("40002"), ElementsAre());
}

TEST_F(RecallJobsTest, ALogThatCannotBeReadIsNotSaidToHoldTooFewMessages) {
  const std::string log = GroupFile("信息记录");
  Say(kMember, "一");
  Say(kMember, "二");
  data.Block(log);
  EXPECT_EQ(
      RunToEnd(kOwner, "撤回信息2"),
      (Acts{LoggedReadFailure(log), Said("[@20001]  撤回失败 原因：读取失败 已成功撤回0条信息")}));
  // Nor when it cannot be read any more half way.
  data.Unblock(log);
  Say(kMember, "三");
  Say(kMember, "四");
  host.Answer("撤回消息_群聊", [&](HostArguments) {
    data.Block(log);
    return HostResult{.number = 1};
  });
  EXPECT_EQ(RunToEnd(kOwner, "撤回信息3"),
            (Acts{Recalled(6), LoggedReadFailure(log),
                  Said("[@20001]  撤回失败 原因：读取失败 已成功撤回1条信息")}));
}

TEST_F(RecallJobsTest, GivesUpAnEntryAfterTenRefusalsAndABrokenOneAtOnce) {
  for (const char* text : {"一", "二", "三"}) Say(kMember, text);
  Put(GroupFile("信息记录"), "50001", "2", "10001[+]555555");
  Put(GroupFile("指令系统"), "回复配置", "撤回成员信息+对方QQ/at对方+ +条数", "[撤回结果]！");
  host.Answer("撤回消息_群聊", [](HostArguments arguments) {
    return HostResult{.number = std::get<int32_t>(arguments[3]) == 1};
  });
  Acts expected{Recalled(1), Said("已成功撤回1条信息！")};
  expected.insert(expected.begin(), 10, Recalled(3));
  EXPECT_EQ(RunToEnd(kOwner, "撤回成员信息50001 1"), expected);
  EXPECT_THAT(Keys("50001"), ElementsAre());
}

TEST_F(RecallJobsTest, EndsSilentlyOnUnloadAndKeepsWhatItHadNotRecalled) {
  host.Answer("撤回消息_群聊", false);
  EXPECT_EQ(Say(kOwner, "撤回信息1"), Acts{Recalled(1)});
  plugin.OnUnload();
  for (const int32_t index : {-1, 0, 1, 2}) RunRecallJob(GetContext(), index, {});
  EXPECT_EQ(TakeActs(), Acts());
  EXPECT_THAT(Keys("群内信息"), ElementsAre("1"));
}

TEST_F(RecallJobsTest, LosesNothingThatIsLoggedMeanwhile) {
  for (int i = 0; i < 40; ++i) Say(kMember, "旧");
  Say(kOwner, "撤回成员信息50001 40");
  OnEightThreads([&](int thread) {
    if (thread == 0) return clock.Advance(1min);
    for (int i = 0; i < 10; ++i) plugin.OnGroupMessage(Message(kOtherMember, "新"));
  });
  EXPECT_EQ(TakeActs().back(), Said("[@20001]  已成功撤回40条信息"));
  EXPECT_EQ(Keys("群内信息").size(), 71U);
  EXPECT_EQ(Keys("50002").size(), 70U);
}

}  // namespace
}  // namespace suiming
