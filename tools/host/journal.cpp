/*
 * Collects the robot's actions as lines, either for a listener or for a caller that takes or
 * awaits them.
 */
#include "tools/host/journal.h"

#include <algorithm>
#include <utility>

#include "toolkit/text.h"

namespace suiming::stand_in {

void Journal::Add(std::string line) {
  const std::lock_guard lock(mutex_);
  if (listener_) {
    // Runs under the mutex, so the listener must not call this journal.
    listener_(line);
  } else {
    lines_.push_back(std::move(line));
    added_.notify_all();
  }
}

std::vector<std::string> Journal::Take() {
  const std::lock_guard lock(mutex_);
  return std::exchange(lines_, {});
}

bool Journal::Await(std::string_view text) {
  const auto matches = [text](const std::string& line) { return Contains(line, text); };
  std::unique_lock lock(mutex_);
  // Lines already kept count too, and a match is left for `Take`.
  return added_.wait_for(lock, std::chrono::minutes(1),
                         [&] { return std::any_of(lines_.begin(), lines_.end(), matches); });
}

}  // namespace suiming::stand_in
