#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <random>

#include "trust/rig.h"

namespace suiming::trust {
namespace {

// Each leaves a trace of its own, in a list, in a rule or in a value that the next overwrites.
std::string NumberedCommand(int32_t number) {
  switch (number % 4) {
    case 0: return Concat("加白", 700000 + number);
    case 1: return Concat("添加违禁词词", number, "词");
    case 2: return Concat("设置警告次数", number);
    default: return Concat("添加精准问问题", number, "答案");
  }
}

void Give(Rig& rig, int32_t number) {
  rig.plugin.OnGroupMessage(rig.Numbered(number, kOwner, NumberedCommand(number)));
}

// The kernel's timer needs no thread to be scheduled, so it hits even a short write.
void KillThisProcessIn(std::chrono::nanoseconds delay) {
  sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
  const itimerspec when{.it_value = {.tv_nsec = delay.count()}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) _exit(1);
  timer_settime(timer, 0, &when, nullptr);
}

// A child process gives the commands from `first` on until it is killed, shortly after it has begun
// a random file operation. Returns how many of them the robot had confirmed.
int32_t GiveCommandsUntilKilled(Rig& rig, int32_t first, std::mt19937& random) {
  auto* confirmed = static_cast<volatile int32_t*>(
      mmap(nullptr, sizeof(int32_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  int operationsLeft = std::uniform_int_distribution(1, 50)(random);
  const std::chrono::microseconds delay(std::uniform_int_distribution(1, 200)(random));

  const pid_t child = fork();
  if (child == 0) {
    rig.files.Watch([&](FileOperation, const Path&) {
      if (--operationsLeft == 0) KillThisProcessIn(delay);
      return true;
    });
    rig.host.Answer("发送群消息", [confirmed](HostArguments arguments) {
      if (!Contains(std::get<std::string_view>(arguments[2]), "成功")) _exit(1);
      *confirmed = *confirmed + 1;
      return HostResult{};
    });
    for (int32_t number = first;; ++number) Give(rig, number);
  }

  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
  const int32_t count = *confirmed;
  munmap(const_cast<int32_t*>(confirmed), sizeof(int32_t));
  return count;
}

// A twin that is never killed tells what each file is before and after the unconfirmed command.
TEST(KillTest, EveryFileIsOldOrNewAndNoConfirmedCommandIsLost) {
  constexpr int kKills = 200;
  Rig victim(NewGroupFiles());
  Rig twin(NewGroupFiles());
  std::mt19937 random(1);
  int32_t next = 1;
  int killsInsideAWrite = 0;
  Snapshot previous;
  for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
    const int32_t confirmed = GiveCommandsUntilKilled(victim, next, random);
    for (int32_t i = 0; i < confirmed; ++i) Give(twin, next++);
    const Snapshot old = TakeSnapshot(twin.data);
    Give(twin, next++);
    const Snapshot fresh = TakeSnapshot(twin.data);

    const Snapshot left = TakeSnapshot(victim.data);
    Snapshot survivors = left;
    for (const std::string& name : ChangedFiles(old, left)) {
      if (name.ends_with(".tmp")) {
        killsInsideAWrite += !previous.contains(name);
        survivors.erase(name);
      } else {
        EXPECT_TRUE(fresh.contains(name) && BytesOf(left, name) == fresh.at(name))
            << "after kill " << kill << ", " << name << " is neither old nor new";
      }
    }
    Restore(twin.data, fresh, survivors);
    previous = left;
  }
  RecordProperty("killsInsideAWrite", killsInsideAWrite);

  // Temporary files do not pile up: one more write of each file leaves none.
  for (int i = 0; i < 4; ++i) Give(victim, next++);
  for (const auto& [name, bytes] : TakeSnapshot(victim.data)) {
    EXPECT_FALSE(name.ends_with(".tmp")) << name << " outlived the next write";
  }
}

}  // namespace
}  // namespace suiming::trust
