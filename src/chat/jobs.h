#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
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

// The members of each robot whose right answer to the join verification is not saved: while it is
// being saved, or for good when it could not be. Their countdowns end all the same, and they are
// no longer judged. A new challenge forgets the mark.
class UnsavedPasses {
 public:
  void Add(QQ robot, QQ member) {
    const std::scoped_lock lock(mutex_);
    passes_.emplace(robot, member);
  }
  void Forget(QQ robot, QQ member) {
    const std::scoped_lock lock(mutex_);
    passes_.erase({robot, member});
  }
  bool Contains(QQ robot, QQ member) const {
    const std::scoped_lock lock(mutex_);
    return passes_.contains({robot, member});
  }

 private:
  mutable std::mutex mutex_;
  std::set<std::pair<QQ, QQ>> passes_;
};

// The members of each robot whose countdown is running, once for each countdown.
class RunningCountdowns {
 public:
  void Add(QQ robot, QQ member) {
    const std::scoped_lock lock(mutex_);
    countdowns_.emplace(robot, member);
  }
  void Remove(QQ robot, QQ member) {
    const std::scoped_lock lock(mutex_);
    if (const auto found = countdowns_.find({robot, member}); found != countdowns_.end()) {
      countdowns_.erase(found);
    }
  }
  bool Contains(QQ robot, QQ member) const {
    const std::scoped_lock lock(mutex_);
    return countdowns_.contains({robot, member});
  }

 private:
  mutable std::mutex mutex_;
  std::multiset<std::pair<QQ, QQ>> countdowns_;
};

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
