#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stop_token>

#include "chat/tasks.h"
#include "window/desktop.h"

namespace suiming::window {

// What an errand fetches. A new errand supersedes the one that is still out for the same topic.
enum class Topic { kRobots, kPages, kHandler, kAvatar, kQuote };

// The window's work off its own thread. An errand gathers plain data and returns the delivery that
// puts it into the window; that runs on the window's thread, unless the errand was superseded.
//
// Errands are asked to stop when this object ends, but are not waited for: the host may need the
// window's thread to answer them. So only a delivery may touch the window.
class Errands {
 public:
  using Delivery = std::function<void()>;
  using Errand = std::function<Delivery(const std::stop_token&)>;

  Errands(Tasks& tasks, Desktop& desktop);
  Errands(const Errands&) = delete;
  Errands& operator=(const Errands&) = delete;
  ~Errands();

  void Start(Topic topic, Errand errand);
  void Cancel(Topic topic);
  bool IsOut(Topic topic) const { return out_.contains(topic); }
  bool AnyIsOut() const { return !out_.empty(); }

  // Runs the deliveries that have arrived.
  void Deliver();

 private:
  class Mailbox;

  Tasks& tasks_;
  std::shared_ptr<Mailbox> mailbox_;
  std::map<Topic, std::stop_source> out_;
};

}  // namespace suiming::window
