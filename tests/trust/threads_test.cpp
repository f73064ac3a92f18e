/*
 * Runs eight kinds of plugin work at the same time, one per thread, and then compares the files
 * and recorded acts with what the rounds should have produced. The constructor switches the
 * features on by command before it opens the window and enables the plugin. A barrier holds the
 * threads in step, and a last advance of the clock comes before the counts are checked.
 */
#include <atomic>
#include <barrier>

#include "window/window_test.h"

namespace suiming::trust {
namespace {

using enum FrameworkEventType;

constexpr QQ kListed = 60001;

// Everything that the plugin can do at once. The thread sanitizer is the main judge; the counts at
// the end show that each kind of work took place and that none of it was lost.
class ThreadsTest : public window::WindowTest {
 protected:
  ThreadsTest() {
    for (const char* command :
         {"加黑60001", "开启黑名单自检", "开启退群拉黑", "开启进群验证", "设置进群验证时间3秒",
          "设置验证方式为发言验证", "开启签到", "添加违禁词广告", "开启重复检测",
          "添加定时任务31分 报时", "添加定时任务32分 报时"}) {
      Say(kOwner, command);
    }
    Put("10001\\主人系统\\配置.ini", "配置", "收到私聊信息", "通知主人");
    // The listed account is made a member, so the blacklist self check has somebody to remove.
    host.SetMembers(kGroup, {{.qq = kListed}});
    Open();
    plugin.OnEnable();
  }

  void Send(QQ sender, std::string_view content) {
    // Several threads send at once, so the counter is atomic. The constructor's commands go
    // through Say and are covered by messagesBefore instead.
    ++messages;
    plugin.OnGroupMessage(Message(sender, content));
  }

  void Raise(FrameworkEventType type, QQ target) { plugin.OnFrameworkEvent(Event(type, target)); }

  void SavePage(int round) {
    Shown().SetText("发言检测_字符超过", std::to_string(1000 + round));
    EXPECT_THAT(Press("发言检测_保存"), testing::ElementsAre("保存成功"));
    Choose("组合框2", "555555——一群");
  }

  void RestartTimedLoop() {
    Send(kOwner, "关闭定时");
    Send(kOwner, "开启定时");
  }

  std::atomic<int> messages = 0;
};

TEST_F(ThreadsTest, MessagesEventsLoopsJobsAndTheWindowLoseNothingToEachOther) {
  constexpr int kRounds = 30;
  const int64_t messagesBefore =
      ToInt64(Stored(GroupFile("数据统计"), "2024-3-5数据", "总发言条数"));
  const std::array<std::function<void(int)>, 8> parts = {
      [&](int round) { Send(kMember, round % 2 ? "签到" : "看广告"); },
      [&](int round) { Send(kAdmin, round % 2 ? "撤回信息2" : "撤回成员信息50001 2"); },
      [&](int round) { Send(kOwner, Concat("加黑", 70000 + round)); },
      [&](int round) { round % 2 ? RestartTimedLoop() : Send(kOwner, Concat("警告", kMember)); },
      [&](int round) { Raise(round % 2 ? kMemberLeft : kMemberJoined, 80000 + round); },
      [&](int round) { plugin.OnPrivateMessage(PrivateMessage(90000 + round, "你好")); },
      [&](int round) { SavePage(round); },
      [&](int) { clock.Advance(7s); },
  };
  // In step, or the quick parts would be over before the clock has woken the loops.
  std::barrier roundBegins(parts.size());
  OnEightThreads([&](int part) {
    for (int round = 0; round < kRounds; ++round) {
      // The barrier expects one arrival per part, so the number of threads must equal the size of
      // `parts`, or the threads would wait forever.
      roundBegins.arrive_and_wait();
      parts.at(part)(round);
    }
  });
  const Acts acts = Advance(10s);
  const auto count = [&](std::string_view text) {
    return std::ranges::count_if(acts, [&](const std::string& act) { return Contains(act, text); });
  };

  EXPECT_EQ(count("输出日志 插件内部错误") + count("保存失败"), 0);
  // Two timed tasks, each said once, although the odd rounds restart the loop fifteen times.
  EXPECT_EQ(count(Said("报时")), 2);
  EXPECT_GE(count(Concat("删除群成员 10001 555555 ", kListed)), 1);
  EXPECT_EQ(count("条信息"), kRounds);
  EXPECT_EQ(Stored(GroupFile("数据统计"), "2024-3-5数据", "总发言条数"),
            std::to_string(messagesBefore + messages));
  // One thread saves the page, and its last round is 29, which leaves 1000 + 29.
  EXPECT_EQ(Stored(GroupFile("违规检测"), "群内提示", "文字检测限制数"), "1029");
  // Each round writes from a different private account, so thirty ids are due.
  EXPECT_EQ(Stored("10001\\主人系统\\id记录.ini", "id数", "id数"), std::to_string(kRounds));
  const QQListFile blackList(data.Read("10001\\黑白名单\\555555黑名单.ini"));
  for (int round = 0; round < kRounds; ++round) {
    EXPECT_TRUE(blackList.Contains(70000 + round)) << round;
    // Odd rounds raise a leave, which blacklists the account; even rounds raise a join, which must
    // not.
    EXPECT_EQ(blackList.Contains(80000 + round), round % 2 == 1) << round;
  }
}

}  // namespace
}  // namespace suiming::trust
