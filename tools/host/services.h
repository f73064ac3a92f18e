#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "tools/host/journal.h"
#include "tools/host/records.h"
#include "tools/host/world.h"

namespace suiming::stand_in {

// Something that happens in the world. The names that go with the numbers are looked up.
struct Event {
  EventType type = {};
  int64_t group = 0;
  int64_t operatorQQ = 0;
  int64_t targetQQ = 0;
  std::string content;
};

// Everything that the host's functions work on. They run on the plugin's threads, under `mutex`.
struct HostState {
  std::mutex mutex;
  Journal journal;
  World world = SampleWorld();
  int32_t lastSequence = 0;  // Of messages and events alike.
  int32_t messagesReceived = 0;
  int32_t messagesSent = 0;
  std::set<int32_t> recalled;
  std::deque<Event> consequences;  // Of the robot's actions; the plugin has yet to hear of them.
  std::map<std::thread::id, std::string> answers;  // A text result lasts until its thread's next.
};

// A message's random identifier. It needs both words, so a call that loses one is refused.
constexpr int64_t MessageRandom(int32_t messageReq) { return 7'000'000'000 + messageReq; }

// Real hosts differ in who removes a function's arguments from the stack.
enum class Convention { kHostRemovesArguments, kPluginRemovesArguments };

// The JSON object of API names and addresses: every function that the plugin calls, and no other.
std::string ApiDescription(Convention convention);

// The key is how the functions find `state`. Without a key they do nothing.
std::string PluginKey(HostState& state);

}  // namespace suiming::stand_in
