#pragma once

#include <string>
#include <vector>

#include "support/plugin_test.h"
#include "trust/snapshot.h"

namespace suiming::trust {

// The plugin fixture as an object, for the tests that need more than one plugin. The robot owns
// kGroup and is in kOtherGroup too.
class Rig : public PluginTest {
 public:
  explicit Rig(const Snapshot& start = {});

  // The message's number is given, so that saying it again logs the same bytes.
  GroupMessageEvent Numbered(int32_t number, QQ sender, std::string_view content);

  using PluginTest::Advance, PluginTest::Deliver, PluginTest::Say, PluginTest::Whisper;
  using PluginTest::Event, PluginTest::Message, PluginTest::PrivateMessage;
  using PluginTest::Put, PluginTest::data, PluginTest::files, PluginTest::host, PluginTest::http,
      PluginTest::plugin;

 private:
  void TestBody() override {}
};

// A chat command, and a message that gives it. Those with a target aim at kOtherMember.
struct Sample {
  std::string key;
  std::string trigger;
  std::string message;
};

// One for every command there is.
const std::vector<Sample>& Samples();

// The files of a group that has seen one message, and of kOtherGroup with one keyword to copy.
const Snapshot& NewGroupFiles();

// The same after months of use: everything is switched on, and every list has entries.
const Snapshot& BusyGroupFiles();

}  // namespace suiming::trust
