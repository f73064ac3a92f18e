#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "shell/plugin.h"
#include "support/fake_clock.h"
#include "support/fake_host.h"
#include "support/fake_http.h"
#include "support/temp_folder.h"
#include "support/watched_files.h"

namespace suiming {

using namespace std::chrono_literals;

inline constexpr QQ kRobot = 10001;
inline constexpr QQ kOwner = 20001;
inline constexpr QQ kSuperAdmin = 30001;
inline constexpr QQ kGroupOwner = 40001;
inline constexpr QQ kAdmin = 40002;
inline constexpr QQ kMember = 50001;
inline constexpr QQ kOtherMember = 50002;
inline constexpr GroupNumber kGroup = 555555;
inline constexpr GroupNumber kOtherGroup = 666666;

// What the robot did, a line a call, as FakeHost writes them down. Prints readably.
struct Acts : std::vector<std::string> {
  Acts() = default;
  Acts(std::initializer_list<std::string> lines) : vector(lines) {}

  friend void PrintTo(const Acts& acts, std::ostream* out);
};

// The lines of a message to a group and to a friend.
std::string Said(std::string_view text, GroupNumber group = kGroup);
std::string Told(QQ friendQQ, std::string_view text);
std::string Logged(std::string_view line);

// "10001\<folder>\555555.ini"
std::string GroupFile(std::string_view folder, GroupNumber group = kGroup);

// Calls `work` with 0 to 7 on eight threads at once.
void OnEightThreads(const std::function<void(int)>& work);

// The whole plugin on real files, with the host, the clock and the network replaced. The robot has
// an owner, and kGroup is switched on and has a super administrator, an owner and an administrator.
// The endpoints are http://avatar.test, http://qr.test/upload, http://qr.test/decode and
// http://quote.test.
class PluginTest : public testing::Test {
 protected:
  PluginTest();
  ~PluginTest() override;

  // A message in the group "测试群". The n-th of a test has the random 7000 + n and the req n.
  GroupMessageEvent Message(QQ sender, std::string_view content, GroupNumber group = kGroup);

  // From a friend, or in a temporary session through `sourceGroup` under the name "来源".
  static PrivateMessageEvent PrivateMessage(QQ sender, std::string_view content,
                                            GroupNumber sourceGroup = 0);

  // An event in the group "测试群", with the sequence number 77. The nicknames are "昵称" and the
  // QQ.
  static FrameworkEvent Event(FrameworkEventType type, QQ target, QQ operatorQQ = kAdmin,
                              GroupNumber group = kGroup);

  // Each returns what the robot did since the last of them, once every task has ended or waits.
  // The line in the host's log that any number in a group message gets is left out.
  Acts Say(QQ sender, std::string_view content, GroupNumber group = kGroup);
  Acts Whisper(QQ sender, std::string_view content, GroupNumber sourceGroup = 0);
  Acts Deliver(const GroupMessageEvent& message);
  Acts Deliver(const PrivateMessageEvent& message);
  Acts Deliver(const FrameworkEvent& event);
  Acts Advance(std::chrono::milliseconds duration);
  Acts TakeActs() { return Advance(0ms); }

  // Changes and reads a file of the data directory behind the plugin's back.
  void Put(std::string_view file, std::string_view section, std::string_view key,
           std::string_view value);
  std::string Stored(std::string_view file, std::string_view section, std::string_view key) const;

  // The lines in the host's log about a file of the data directory.
  std::string LoggedReadFailure(std::string_view file) const;
  std::string LoggedSaveFailure(std::string_view file) const;

  const Context& GetContext() const { return plugin.GetContext(); }

  TempFolder data;
  WatchedFiles files;
  FakeHost host;
  FakeHttp http;
  FakeClock clock;
  Plugin plugin;

 private:
  std::atomic<int32_t> messageCount_ = 0;
};

}  // namespace suiming
