#pragma once

#include <array>
#include <mutex>
#include <string>

namespace suiming {

// A few strings that keep their memory between uses. The system maps a large allocation afresh each
// time, and touching its pages costs several times as much as reading a file into them. Safe to use
// from any thread.
class BufferPool {
 public:
  // Its content is whatever was left in it.
  std::string Take() {
    const std::scoped_lock lock(mutex_);
    return count_ == 0 ? std::string() : std::move(spare_[--count_]);
  }

  void GiveBack(std::string buffer) {
    const std::scoped_lock lock(mutex_);
    if (count_ < spare_.size() && buffer.capacity() <= kLargest) spare_[count_++].swap(buffer);
  }

 private:
  static constexpr size_t kLargest = 4 << 20;

  std::mutex mutex_;
  std::array<std::string, 3> spare_;
  size_t count_ = 0;
};

}  // namespace suiming
