#pragma once

#include <array>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string_view>
#include <thread>

#include "platform/thread.h"

namespace suiming {

// Threads that are stopped together.
enum class Crew {
  kWindow,       // The settings window and its loaders.
  kJobs,         // Recall jobs and verification time-outs; they outlive a disable.
  kCardWatches,  // Stopped on disable.
  kTimedLoop,
  kSelfCheck,
};

enum class StartResult { kStarted, kAlreadyRunning, kFailed };

// The one owner of the plugin's threads. None is ever killed or detached: each is asked to stop
// through its token, which also ends its waits and requests, and is then waited for.
class Tasks {
 public:
  using Body = std::function<void(const std::stop_token&)>;

  // `report` is told of an exception that ended a task.
  explicit Tasks(std::function<void(std::string_view what)> report) : report_(std::move(report)) {}
  ~Tasks() { Close(); }

  // False when the system gives no thread, or after Close.
  bool Start(Crew crew, Body body);

  // Starts the crew's only thread, unless it has one.
  StartResult StartAlone(Crew crew, Body body);

  // Runs the body on the calling thread, as one of the crew. Does nothing after Close.
  void RunHere(Crew crew, const Body& body);

  // Returns when the whole crew has ended, and says whether any of it was running.
  bool Stop(Crew crew);

  // Stops every crew and starts no thread until Open.
  void Close();
  void Open();

  // Requested by Close: for the waits and requests of the host's own threads.
  std::stop_token Closing() const;

  bool IsRunning(Crew crew) const;
  size_t CountRunning() const;

 private:
  struct Task {
    std::optional<Thread> thread;  // None for RunHere.
    std::thread::id runsOn;
    bool ended = false;
  };

  struct CrewState {
    std::mutex turn;  // Keeps StartAlone and Stop from overlapping. Taken before mutex_.
    std::stop_source stop;
    std::list<Task> tasks;
  };

  CrewState& StateOf(Crew crew) { return crews_.at(static_cast<size_t>(crew)); }
  void Run(Task& task, Body body, const std::stop_token& stop);
  static void RemoveEnded(CrewState& crew);

  std::function<void(std::string_view)> report_;
  mutable std::mutex mutex_;
  std::condition_variable taskEnded_;
  std::stop_source closing_;
  std::array<CrewState, static_cast<size_t>(Crew::kSelfCheck) + 1> crews_;
};

}  // namespace suiming
