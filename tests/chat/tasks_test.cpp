#include "chat/tasks.h"

#include "chat/group.h"
#include "support/plugin_test.h"

namespace suiming {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TasksTest : public PluginTest {
 protected:
  Tasks& tasks = GetContext().tasks;
  std::atomic<int> running = 0;

  // Waits on the system's clock, so only a stop request can end it.
  const Tasks::Body loop = [this](const std::stop_token& stop) {
    ++running;
    SystemClock().DelayWithEvents(24h, stop);
    --running;
  };
};

TEST_F(TasksTest, ALoopRunsAloneHoweverItIsStartedAndStopped) {
  OnEightThreads([&](int) {
    for (int round = 0; round < 50; ++round) {
      tasks.StartAlone(Crew::kTimedLoop, loop);
      EXPECT_LE(running, 1);
      tasks.Stop(Crew::kTimedLoop);
    }
  });
  EXPECT_FALSE(tasks.Stop(Crew::kTimedLoop));
  EXPECT_EQ(tasks.StartAlone(Crew::kTimedLoop, loop), StartResult::kStarted);
  EXPECT_EQ(tasks.StartAlone(Crew::kTimedLoop, loop), StartResult::kAlreadyRunning);
  EXPECT_TRUE(tasks.Stop(Crew::kTimedLoop));
}

TEST_F(TasksTest, JobsOutliveADisableButNotAnUnload) {
  http.Stall("http://avatar.test");
  tasks.Start(Crew::kCardWatches, loop);
  tasks.Start(Crew::kJobs, loop);
  tasks.Start(Crew::kJobs, [&](const std::stop_token&) {
    Group(GetContext(), kRobot, kGroup).AvatarOf(kMember).Text();
  });
  http.AwaitRequests(1);

  plugin.OnDisable();
  EXPECT_EQ(tasks.CountRunning(), 2u);
  plugin.OnUnload();
  EXPECT_EQ(tasks.CountRunning(), 0u);
  EXPECT_FALSE(tasks.Start(Crew::kJobs, loop));

  plugin.OnEnable();
  EXPECT_TRUE(tasks.Start(Crew::kJobs, loop));
  plugin.OnUnload();
}

TEST_F(TasksTest, AnExceptionEndsInTheHostsLog) {
  tasks.Start(Crew::kJobs, [](const std::stop_token&) { throw std::runtime_error("boom"); });
  EXPECT_THAT(TakeActs(), ElementsAre(HasSubstr("boom")));
}

}  // namespace
}  // namespace suiming
