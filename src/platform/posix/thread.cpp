#include "platform/thread.h"

#include <thread>

namespace suiming {

struct Thread::Native {
  std::thread thread;
};

Thread::Thread(std::function<void()> body) : native_(std::make_unique<Native>()) {
  native_->thread = std::thread(std::move(body));
}

Thread::~Thread() { native_->thread.join(); }

}  // namespace suiming
