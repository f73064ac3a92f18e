#include "services/timed_messages.h"

#include "support/plugin_test.h"

namespace suiming {
namespace {

class TimedMessagesTest : public PluginTest {
 protected:
  void PutEntries(std::string_view lines) {
    data.Write("定时系统\\定时.ini", Concat("[定时]\r\n", lines));
  }
};

TEST_F(TimedMessagesTest, HourlyDailyAndMonthlyEntriesComeInTheirMinute) {
  PutEntries(
      "a=5分[+]群信息[+]555555[+]时[+]10001\r\n"
      "b=0时5分[+]群信息[+]555555[+]日[+]10001\r\n"
      "c=31日0时5分[+]群信息[+]555555[+]月[+]10001\r\n"
      "d=05分[+]群信息[+]555555[+]补零[+]10001\r\n"
      "e=0时[+]群信息[+]555555[+]无分[+]10001\r\n"
      "f=5分[+]群信息[+]555555[+]无机器人[+]\r\n");
  StartTimedLoop(GetContext());
  const auto around = [&](int month, int day, int hour) {
    TakeActs();
    clock.Set(MakeLocalTime(2024, month, day, hour, 4, 30));
    return Advance(2min);
  };
  EXPECT_EQ(around(3, 30, 23), Acts{Said("时")});
  EXPECT_EQ(around(3, 31, 0), Acts({Said("时"), Said("日"), Said("月")}));
  EXPECT_EQ(around(5, 1, 0), Acts({Said("时"), Said("日")}));
}

TEST_F(TimedMessagesTest, EachKindActsOnItsTargetsInOrder) {
  PutEntries(
      "a=30分[+]群信息[+]555555|666666[+][@全体]早[换行][时间][+]10001\r\n"
      "b=30分[+]好友信息[+]50001[+]早[+]10001\r\n"
      "c=30分[+]全体禁言[+]555555[+]全体禁言[+]10002\r\n"
      "d=30分[+]别的[+]555555[+]早[+]10001\r\n"
      "e=30分[+]全体解禁[+]666666[+]全体解禁[+]10002\r\n");
  plugin.OnEnable();
  const std::string_view text = "[@all] 早\r\n2024年3月5日8时30分15秒";
  EXPECT_EQ(TakeActs(), Acts({Said(text), Said(text, kOtherGroup), Told(kMember, "早"),
                              "全员禁言 10002 555555 true", "全员禁言 10002 666666 false"}));
}

TEST_F(TimedMessagesTest, AMinuteIsNeitherLostNorRepeatedByARestart) {
  PutEntries("a=0分[+]群信息[+]555555[+]整点[+]10001\r\n");
  clock.Set(MakeLocalTime(2024, 3, 5, 9, 0, 10));
  plugin.OnEnable();
  EXPECT_EQ(TakeActs(), Acts{Said("整点")});

  plugin.OnDisable();
  EXPECT_EQ(GetContext().tasks.CountRunning(), 0U);
  plugin.OnEnable();
  plugin.OnEnable();
  EXPECT_EQ(Advance(10s), Acts());
  EXPECT_EQ(GetContext().tasks.CountRunning(), 2U);
  EXPECT_TRUE(GetContext().tasks.IsRunning(Crew::kTimedLoop));
  EXPECT_TRUE(GetContext().tasks.IsRunning(Crew::kSelfCheck));

  plugin.OnDisable();
  Advance(1h);
  plugin.OnEnable();
  EXPECT_EQ(TakeActs(), Acts{Said("整点")});
}

TEST_F(TimedMessagesTest, ASlowPassKeepsToTheMinuteInWhichItBegan) {
  PutEntries(
      "a=30分[+]群信息[+]555555[+]一[+]10001\r\n"
      "b=31分[+]群信息[+]555555[+]三[+]10001\r\n"
      "c=30分[+]群信息[+]555555[+]二[+]10001\r\n");
  host.Answer("发送群消息", [&](HostArguments) {
    clock.Set(MakeLocalTime(2024, 3, 5, 8, 31));
    return HostResult{};
  });
  StartTimedLoop(GetContext());
  EXPECT_EQ(Advance(5s), Acts({Said("一"), Said("二"), Said("三")}));
}

}  // namespace
}  // namespace suiming
