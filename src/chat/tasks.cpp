#include "chat/tasks.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace suiming {

bool Tasks::Start(Crew crew, Body body) {
  const std::scoped_lock lock(mutex_);
  if (closing_.stop_requested()) return false;
  CrewState& state = StateOf(crew);
  RemoveEnded(state);

  Task& task = state.tasks.emplace_back();
  try {
    task.thread.emplace(
        [this, &task, body = std::move(body), stop = state.stop.get_token()]() mutable {
          Run(task, std::exchange(body, nullptr), stop);
        });
  } catch (const std::exception&) {
    state.tasks.pop_back();
    return false;
  }
  return true;
}

StartResult Tasks::StartAlone(Crew crew, Body body) {
  const std::scoped_lock turn(StateOf(crew).turn);
  if (IsRunning(crew)) return StartResult::kAlreadyRunning;
  return Start(crew, std::move(body)) ? StartResult::kStarted : StartResult::kFailed;
}

void Tasks::RunHere(Crew crew, const Body& body) {
  std::unique_lock lock(mutex_);
  if (closing_.stop_requested()) return;
  CrewState& state = StateOf(crew);
  RemoveEnded(state);

  Task& task = state.tasks.emplace_back();
  const std::stop_token stop = state.stop.get_token();
  lock.unlock();
  Run(task, body, stop);
}

bool Tasks::Stop(Crew crew) {
  CrewState& state = StateOf(crew);
  const std::scoped_lock turn(state.turn);
  const bool wasRunning = IsRunning(crew);
  state.stop.request_stop();

  // The host may call back from inside a task's own call to it, and no thread can wait for itself.
  const auto isOver = [](const Task& task) {
    return task.ended || task.runsOn == std::this_thread::get_id();
  };
  std::unique_lock lock(mutex_);
  taskEnded_.wait(lock, [&] { return std::ranges::all_of(state.tasks, isOver); });
  RemoveEnded(state);
  state.stop = {};
  return wasRunning;
}

void Tasks::Close() {
  std::unique_lock lock(mutex_);
  std::stop_source closing = closing_;
  lock.unlock();
  closing.request_stop();
  for (size_t crew = 0; crew < crews_.size(); ++crew) Stop(static_cast<Crew>(crew));
}

void Tasks::Open() {
  const std::scoped_lock lock(mutex_);
  if (closing_.stop_requested()) closing_ = {};
}

std::stop_token Tasks::Closing() const {
  const std::scoped_lock lock(mutex_);
  return closing_.get_token();
}

bool Tasks::IsRunning(Crew crew) const {
  const std::scoped_lock lock(mutex_);
  return !std::ranges::all_of(crews_.at(static_cast<size_t>(crew)).tasks, &Task::ended);
}

size_t Tasks::CountRunning() const {
  const std::scoped_lock lock(mutex_);
  size_t count = 0;
  for (const CrewState& crew : crews_) count += std::ranges::count(crew.tasks, false, &Task::ended);
  return count;
}

void Tasks::Run(Task& task, Body body, const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  task.runsOn = std::this_thread::get_id();
  lock.unlock();
  try {
    std::exchange(body,
                  nullptr)(stop);  // What the body holds goes before the task counts as ended.
  } catch (const std::exception& error) {
    report_(error.what());
  } catch (...) {
    report_("unknown exception");
  }
  lock.lock();
  task.ended = true;
  taskEnded_.notify_all();
}

void Tasks::RemoveEnded(CrewState& crew) {
  crew.tasks.remove_if([](const Task& task) { return task.ended; });
}

}  // namespace suiming
