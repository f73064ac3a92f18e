#include <set>

#include "chat/jobs.h"
#include "pipeline/card_watch.h"
#include "support/plugin_test.h"

namespace suiming {
namespace {

class RecordsTest : public PluginTest {
 protected:
  const std::string statistics = GroupFile("数据统计");
  const std::string log = GroupFile("信息记录");
};

TEST_F(RecordsTest, CountsEachSpeakerByDay) {
  for (const QQ speaker : {123456, 12345, 123456}) Say(speaker, "你好");
  Say(kRobot, "你好");
  Advance(24h);
  Say(12345, "你好");
  EXPECT_EQ(data.Read(statistics),
            "[2024-3-5]\r\n123456=2\r\n12345=1\r\n"
            "[2024-3-5数据]\r\n今日发言QQ=123456|12345|\r\n总发言条数=3\r\n"
            "[2024-3-6]\r\n12345=1\r\n"
            "[2024-3-6数据]\r\n今日发言QQ=12345|\r\n总发言条数=1\r\n");
}

TEST_F(RecordsTest, LogsAMessageTwiceAndOnlyWhereTheGroupIsOn) {
  Say(kRobot, "我");
  Say(kMember, "a\r\nb");
  Say(kMember, "断\x81\nb");
  Say(kMember, "你好", kOtherGroup);
  EXPECT_EQ(Stored(log, "群内信息", "1"), "10001[+]555555[+]7001[+]1[+]10001[+]我[+]1");
  EXPECT_EQ(Stored(log, "群内信息", "2"), "10001[+]555555[+]7002[+]2[+]50001[+]a[换行][换行]b[+]1");
  EXPECT_EQ(Stored(log, "50001", "1"), "10001[+]555555[+]7002[+]2[+]50001[+]a[换行][换行]b[+]2");
  EXPECT_THAT(Stored(log, "50001", "2"), testing::EndsWith("b[+]3"));
  EXPECT_FALSE(data.Has(GroupFile("信息记录", kOtherGroup)));
}

TEST_F(RecordsTest, TheLogDropsItsOldestEntriesAndRestartsWithoutACounter) {
  data.Write(log,
             "[记录数]\r\n群内信息=499\r\n50001=100\r\n[删除数]\r\n50001=6\r\n"
             "[群内信息]\r\n1=a\r\n2=b\r\n[50001]\r\n7=c\r\n8=d\r\n[50002]\r\n9=stale\r\n");
  Say(kMember, "一");
  EXPECT_EQ(Stored(log, "群内信息", "1"), "a");
  EXPECT_EQ(Stored(log, "50001", "7") + Stored(log, "50001", "8"), "d");
  Say(kOtherMember, "二");
  EXPECT_EQ(Stored(log, "群内信息", "1") + Stored(log, "群内信息", "2"), "b");
  EXPECT_EQ(Stored(log, "删除数", "群内信息"), "1");
  EXPECT_EQ(Stored(log, "50002", "9"), "");
  EXPECT_EQ(Stored(log, "50002", "1"), "10001[+]555555[+]7002[+]2[+]50002[+]二[+]501");
}

TEST_F(RecordsTest, EightThreadsLoseNoCountAndNoLogEntry) {
  OnEightThreads([&](int thread) {
    for (int i = 0; i < 20; ++i) {
      plugin.OnGroupMessage(Message(60000 + thread % 2, Concat(thread, "/", i)));
    }
  });
  EXPECT_EQ(Stored(statistics, "2024-3-5数据", "总发言条数"), "160");
  EXPECT_EQ(Stored(statistics, "2024-3-5", "60001"), "80");

  const IniFile entries(data.Read(log));
  std::set<std::string_view> texts;
  for (const auto& [key, entry] : entries.Entries("群内信息")) {
    const auto fields = Split(entry, "[+]");
    texts.insert(fields.at(5));
    EXPECT_THAT(std::string(entries.Get(fields.at(4), fields.at(6))),
                testing::EndsWith(Concat(fields.at(5), "[+]", key)));
  }
  EXPECT_EQ(texts.size(), 160);
}

class CardWatchTest : public PluginTest {
 protected:
  // Records the cards, and then has kMember change his.
  void Watch(std::string_view action) {
    Put(file, "配置", "执行", action);
    host.SetMembers(kGroup, {{.qq = kMember, .card = "旧"}, {.qq = kAdmin, .card = " \"同\" "}});
    RecordGroupCards(GetContext(), GetContext().jobs.cardWatchTargets.Add({kRobot, kGroup}));
    host.SetMembers(kGroup, {{.qq = kMember, .card = "新"}, {.qq = kAdmin, .card = " \"同\" "}});
    ASSERT_EQ(TakeActs(), Acts());
  }

  const std::string file = GroupFile("名片管理");
};

TEST_F(CardWatchTest, ActsOnAChangedCardInEveryPassUntilDisabled) {
  Put(file, "配置", "检测分钟", "10");
  Put(file, "配置", "禁言分钟", "2");
  Put(file, "配置", "群内提示开关", "1");
  Put(file, "配置", "群内提示", "[旧名片]>[新名片][换行][成员昵称] [成员QQ][at成员QQ][时间]");
  Watch("纠正并禁言");
  EXPECT_EQ(Advance(9min), Acts());
  EXPECT_EQ(Advance(1min),
            Acts({"设置群名片 10001 555555 50001 旧", "禁言群成员 10001 555555 50001 120",
                  Said("新>旧\r\n昵称50001 50001[@50001]2024年3月5日8时40分15秒")}));

  Put(file, "配置", "群内提示开关", "2");
  Put(file, "配置", "执行", "踢出");
  EXPECT_EQ(Advance(10min), Acts{"删除群成员 10001 555555 50001 false"});
  EXPECT_EQ(Stored(GroupFile("数据统计"), "2024-3-5数据", "被踢人数"), "1");

  plugin.OnDisable();
  EXPECT_EQ(Advance(10min), Acts());
}

TEST_F(CardWatchTest, WaitsAtLeastAMinuteAndSparesTheWhiteList) {
  Watch("纠正");
  EXPECT_EQ(Advance(59s), Acts());
  EXPECT_EQ(Advance(1s), Acts{"设置群名片 10001 555555 50001 旧"});
  data.Write("黑白名单\\全局白名单.ini", "50001\r\n");
  Put("黑白名单\\配置.ini", "全局黑白名单配置", "白名单跳过名片检测", "1");
  EXPECT_EQ(Advance(1min), Acts());
}

TEST_F(CardWatchTest, AWhiteListThatCannotBeReadSparesTheCard) {
  Watch("纠正");
  data.Block("黑白名单\\全局白名单.ini");
  Put("黑白名单\\配置.ini", "全局黑白名单配置", "白名单跳过名片检测", "1");
  EXPECT_EQ(Advance(1min), Acts{LoggedReadFailure("黑白名单\\全局白名单.ini")});
}

TEST_F(CardWatchTest, ASwitchThatCannotBeReadSparesTheWhiteListedCard) {
  Watch("纠正");
  data.Write("黑白名单\\全局白名单.ini", "50001\r\n");
  data.Block("黑白名单\\配置.ini");
  EXPECT_EQ(Advance(1min), Acts{LoggedReadFailure("黑白名单\\配置.ini")});
}

TEST_F(CardWatchTest, DoesNotWatchCardsThatItCouldNotRecord) {
  Put(file, "配置", "执行", "踢出");
  data.Block(file + ".tmp");
  host.SetMembers(kGroup, {{.qq = kMember, .card = "名片"}});
  RecordGroupCards(GetContext(), GetContext().jobs.cardWatchTargets.Add({kRobot, kGroup}));
  EXPECT_EQ(Advance(1min), Acts());
}

}  // namespace
}  // namespace suiming
