// clang-format off
#include <winsock2.h>  // Brings in windows.h, which the next header needs.
#include <tlhelp32.h>
// clang-format on

#include <latch>

#include "dll/dll_test.h"
#include "platform/thread.h"
#include "platform/win32/handle.h"
#include "support/win32/loopback_server.h"
#include "toolkit/text.h"

namespace suiming::stand_in {
namespace {

int CountThreads() {
  const Handle snapshot = Own(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry{.dwSize = sizeof entry};
  int count = 0;
  for (BOOL more = Thread32First(snapshot.get(), &entry); more;
       more = Thread32Next(snapshot.get(), &entry)) {
    count += entry.th32OwnerProcessID == GetCurrentProcessId();
  }
  return count;
}

// Wine's GetProcessHandleCount always says 0, so each value that a handle can have is tried. The
// lowest free ones are given out first.
int CountHandles() {
  constexpr uintptr_t kStep = 4;
  constexpr uintptr_t kHighest = 8192 * kStep;
  int count = 0;
  for (uintptr_t value = kStep; value <= kHighest; value += kStep) {
    DWORD flags = 0;
    count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
  }
  return count;
}

TEST(LeakTest, TheCountsSeeAThreadAndItsHandle) {
  const int threads = CountThreads();
  const int handles = CountHandles();
  std::latch counted(1);
  const Thread thread([&counted] { counted.wait(); });
  EXPECT_GT(CountThreads(), threads);
  EXPECT_GT(CountHandles(), handles);
  counted.count_down();
}

// The unload finds both loops, a recall job and a newcomer's countdown at work.
void LiveOnce(const Path& dll, int round) {
  Host host(dll);
  host.Dll().OnEnable();
  host.Raise({EventType::kMemberJoined, kGroup, kAdmin, 700000 + round});
  host.Say(kGroup, kMember, "你好");
  host.Whisper(kMember, "在吗");
  host.Say(kGroup, kOwner, "撤回信息50");
  ASSERT_TRUE(host.Actions().Await(Concat(700000 + round, "请验证")));
}

TEST_F(DllTest, AHundredLivesLeaveNoThreadOrHandleBehind) {
  constexpr int kRounds = 100;
  // The system's own pools come and go. A leak of one in every tenth life would be more than this.
  constexpr int kSlack = 8;
  LoopbackServer server;
  server.Serve("/", "picture");
  WriteOptions("AvatarEndpoint=" + server.Url());
  SwitchOn();
  folder.Write("data\\100000\\进群验证\\200001.ini",
               "[进群验证]\r\n进群验证开关=1\r\n验证时间=600\r\n验证语句=[头像][新人QQ]请验证\r\n");

  LoadLibraryW(L"comdlg32.dll");  // Wine's loses a handle each time that it is loaded.
  LiveOnce(dll, 0);               // The system's libraries keep what they set up on first use.
  const int threads = CountThreads();
  const int handles = CountHandles();
  for (int round = 1; round <= kRounds; ++round) {
    LiveOnce(dll, round);
    ASSERT_FALSE(GetModuleHandleW(Wide(dll.Utf16()).c_str())) << "still mapped in round " << round;
  }
  EXPECT_EQ(server.Requests().size(), kRounds + 1);
  EXPECT_LE(CountThreads(), threads + kSlack);
  EXPECT_LE(CountHandles(), handles + kSlack);
}

}  // namespace
}  // namespace suiming::stand_in
