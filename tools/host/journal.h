#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace suiming::stand_in {

// What the robot did, one line a host call that acts: the API's name and the arguments that matter,
// as in "发送群消息 200001 你好". A call that the host refused ends in " (refused)".
class Journal {
 public:
  using Listener = std::function<void(const std::string& line)>;

  // With a listener, lines go to it, one at a time, and are not kept.
  explicit Journal(Listener listener = {}) : listener_(std::move(listener)) {}

  void Add(std::string line);

  // The lines since the last call.
  std::vector<std::string> Take();

  // Waits for a background thread's line that contains `text`. False when a minute brings none.
  bool Await(std::string_view text);

 private:
  const Listener listener_;
  std::mutex mutex_;
  std::condition_variable added_;
  std::vector<std::string> lines_;
};

}  // namespace suiming::stand_in
