#include "services/questions.h"

#include <thread>

#include "support/plugin_test.h"

namespace suiming {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class QuestionsTest : public PluginTest {
 protected:
  void PutList(std::string_view lines) { data.Write(file, Concat("[群聊问答]\r\n", lines)); }

  const std::string file = GroupFile("问答系统");
};

TEST_F(QuestionsTest, OnlyTheFirstMatchingEntryAnswersInTheGroup) {
  PutList(
      "a=你好[+]精确[+]错\r\nb=你好[+]精准[+]\r\n"
      "c=你好[+]精准[+][AT发言qq]您好[换行][时间][+]再见\r\nd=好[+]模糊[+]嗯\r\ne=|[+]模糊[+]"
      "竖\r\n");
  EXPECT_EQ(Say(kMember, "你好"), Acts{Said("[@50001]您好\r\n2024年3月5日8时30分15秒")});
  EXPECT_EQ(Say(kMember, "你好啊"), Acts{Said("嗯")});
  EXPECT_EQ(Say(kMember, "東"), Acts());
}

TEST_F(QuestionsTest, AMenuIsShownWhenItIsOnAndNoEntryAnswers) {
  Put(GroupFile("菜单"), "菜单", "菜单1", "菜单[+]第一行[换行]第二行");
  EXPECT_EQ(Say(kMember, "菜单"), Acts());
  Put(GroupFile("菜单"), "配置", "是否开启", "1");
  EXPECT_EQ(Say(kMember, "菜单"), Acts{Said("第一行\r\n第二行")});
  EXPECT_EQ(Say(kMember, "菜单 "), Acts());

  PutList("a=[+]模糊[+]全答\r\n");
  EXPECT_EQ(Say(kMember, "菜单"), Acts{Said("全答")});
  EXPECT_EQ(Say(kMember, "清空问答"), Acts{Said("全答")});
}

TEST_F(QuestionsTest, AddingReplacesOnlyAnEqualQuestionOfTheSameMode) {
  PutList(
      "群聊问答1=好[+]精准[+]甲\r\n群聊问答2=问好[+]精准[+]乙\r\n群聊问答3=问好[+]模糊[+]丙\r\n");
  EXPECT_EQ(Say(kAdmin, "添加精准问问问好答一\r\n答\\u005b时间\\u005d"),
            Acts{Said("[@40002] 添加成功！")});
  Say(kAdmin, "添加模糊问问 天\x81 答晴");
  Say(kAdmin, "添加模糊问问 天\x81 答雨");
  EXPECT_EQ(Say(kAdmin, "查群问答"), Acts{Said("[@40002] \r\n"
                                               "群聊问答1:问=好答=甲模式=精准\r\n"
                                               "群聊问答3:问=问好答=丙模式=模糊\r\n"
                                               "群聊问答4:问=问好答=一\r\n答[时间]模式=精准\r\n"
                                               "群聊问答5:问=天\x81 答=雨模式=模糊")});
}

TEST_F(QuestionsTest, WhatWouldBreakAnEntryIsNoAddingCommand) {
  for (const std::string_view rest :
       {"问你好", "你好答好", "问你好答", "问你好答 ", "问你\n好答好", "问你[+]答好",
        "问你答好[+]好", "问你答\\u005b+\\u005d好", "问你答添加精准问问你答"}) {
    EXPECT_EQ(Say(kAdmin, Concat("添加精准问", rest)), Acts()) << rest;
  }
  EXPECT_EQ(data.Read(file), "");
}

TEST_F(QuestionsTest, DeletesByKeyOrByQuestionAndClearsOnlyTheGroupsList) {
  PutList(
      "k1=甲[+]精准[+]1\r\nk2=甲[+]模糊[+]2\r\nk3=乙[+]精准[+]3\r\nk4=丙[+]精准[+]4\r\n"
      "k5=k4[+]精准[+]5\r\n[群临时问答]\r\nt=甲[+]精准[+]6\r\n");
  for (const std::string_view name : {"", "没有", "k4", "问甲", "乙"}) {
    EXPECT_EQ(Say(kAdmin, Concat("删除问答", name)), Acts{Said("[@40002] 删除成功！")});
  }
  EXPECT_EQ(Say(kAdmin, "查群问答"), Acts{Said("[@40002] \r\nk5:问=k4答=5模式=精准")});

  EXPECT_EQ(Say(kAdmin, "清空问答"), Acts{Said("[@40002] 清空成功！")});
  EXPECT_EQ(data.Read(file), "[群聊问答]\r\n[群临时问答]\r\nt=甲[+]精准[+]6\r\n");
}

TEST_F(QuestionsTest, AnEntryThatIsNotStoredIsNotConfirmed) {
  data.Block(file);
  EXPECT_THAT(Say(kAdmin, "添加模糊问问甲答乙"),
              ElementsAre(HasSubstr("问答系统"), Said("[@40002] 失败 原因：保存失败")));
  EXPECT_EQ(Say(kAdmin, "查群问答"), (Acts{LoggedReadFailure(file), Said("[@40002] 操作失败")}));
}

TEST_F(QuestionsTest, InPrivateEveryMatchAnswersAfterItsOwnDelay) {
  PutList("a=你好[+]精准[+]群\r\n[群临时问答]\r\na=你好[+]精准[+]临时\r\n");
  data.Write("10001\\问答系统\\好友问答.ini",
             "[好友问答]\r\na=你好[+]精准[+]您好[换行][at发言QQ]\r\nb=[+]模糊[+]在\r\n"
             "[配置]\r\n好友问答延迟=1500\r\n");
  Group group(GetContext(), kRobot, kGroup);
  AnswerGroupTempQuestion(group, kMember, "你好");
  AnswerFriendQuestion(GetContext(), kRobot, kMember, "你好");
  EXPECT_EQ(TakeActs(), Acts({"发送群临时消息 10001 555555 50001 临时",
                              Told(kMember, "您好\r\n[at发言QQ]"), Told(kMember, "在")}));
  EXPECT_EQ(clock.Elapsed(), 3s);
}

TEST_F(QuestionsTest, InPrivateAnEntryAndItsDelayAreReadWhenTheirTurnComes) {
  const std::string friends = "10001\\问答系统\\好友问答.ini";
  data.Write(friends,
             "[好友问答]\r\na=你好[+]精准[+]一\r\nb=你好[+]精准[+]二\r\nc=你好[+]模糊[+]三\r\n"
             "[配置]\r\n好友问答延迟=1000\r\n");
  host.Answer("发送好友消息", [&](HostArguments) {
    Put(friends, "好友问答", "b", "");
    Put(friends, "配置", "好友问答延迟", "5000");
    return HostResult{};
  });
  AnswerFriendQuestion(GetContext(), kRobot, kMember, "你好");
  EXPECT_EQ(TakeActs(), Acts({Told(kMember, "一"), Told(kMember, "三")}));
  EXPECT_EQ(clock.Elapsed(), 6s);
}

TEST_F(QuestionsTest, AnUnloadEndsTheDelayAndDropsTheAnswer) {
  PutList("a=你好[+]精准[+]您好\r\n[配置]\r\n群聊问答延迟=60000\r\n");
  EXPECT_EQ(Say(kMember, "你好"), Acts{Said("您好")});
  EXPECT_EQ(clock.Elapsed(), 1min);

  std::jthread callback([&] { plugin.OnGroupMessage(Message(kMember, "你好")); });
  plugin.OnUnload();
  callback.join();
  EXPECT_EQ(TakeActs(), Acts());
}

}  // namespace
}  // namespace suiming
