#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <type_traits>
#include <utility>

#include "host/ids.h"
#include "platform/clock.h"

namespace suiming {

// Work that waits for its thread. The exported thread entries name it by an index, counted from 1.
template <typename Job>
class JobTable {
 public:
  int32_t Add(Job job) {
    const std::scoped_lock lock(mutex_);
    jobs_.emplace(++lastIndex_, std::move(job));
    return lastIndex_;
  }

  // Both give nothing for an index that names no entry. Take leaves none behind.
  std::optional<Job> Get(int32_t index) const {
    const std::scoped_lock lock(mutex_);
    const auto found = jobs_.find(index);
    return found == jobs_.end() ? std::nullopt : std::optional(found->second);
  }
  std::optional<Job> Take(int32_t index) {
    const std::scoped_lock lock(mutex_);
    auto node = jobs_.extract(index);
    return node ? std::optional(std::move(node.mapped())) : std::nullopt;
  }

 private:
  mutable std::mutex mutex_;
  std::map<int32_t, Job> jobs_;
  int32_t lastIndex_ = 0;
};

// Members of each robot that are marked for a while. Counted marks are each taken away on their
// own; others go with the first Remove.
template <bool kCounted>
class MemberMarks {
 public:
  void Add(QQ robot, QQ member) {
    const std::scoped_lock lock(mutex_);
    marks_.emplace(robot, member);
  }
  void Remove(QQ robot, QQ member) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = marks_.find({robot, member}); found != marks_.end()) marks_.erase(found);
  }
  bool Contains(QQ robot, QQ member) const {
    const std::scoped_lock lock(mutex_);
    return marks_.contains({robot, member});
  }

 private:
  using Marks =
      std::conditional_t<kCounted, std::multiset<std::pair<QQ, QQ>>, std::set<std::pair<QQ, QQ>>>;
  mutable std::mutex mutex_;
  Marks marks_;
};

// The members whose right answer to the join verification is not saved: while it is being saved,
// or for good when it could not be. Their countdowns end all the same, and they are no longer
// judged. A new challenge takes the mark away.
using UnsavedPasses = MemberMarks<false>;

// The members whose countdown is running, once for each countdown.
using RunningCountdowns = MemberMarks<true>;

struct CardWatchTarget {
  QQ robot = 0;
  GroupNumber group = 0;
};

struct PendingVerification {
  QQ robot = 0;
  GroupNumber group = 0;
  QQ member = 0;
};

struct RecallJob {
  QQ robot = 0;
  GroupNumber group = 0;
  QQ sender = 0;             // Who gave the command.
  std::optional<QQ> target;  // Whose messages are recalled; without one, the whole group's.
  int32_t count = 0;
};

// All that the plugin remembers outside its files.
struct Jobs {
  JobTable<CardWatchTarget> cardWatchTargets;
  JobTable<PendingVerification> pendingVerifications;
  JobTable<RecallJob> recallJobs;
  UnsavedPasses unsavedPasses;
  RunningCountdowns runningCountdowns;

  // The start of the minute whose timed messages were sent last.
  std::atomic<LocalTime> lastTimedPass = LocalTime::min();
};

}  // namespace suiming
