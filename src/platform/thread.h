#pragma once

#include <functional>
#include <memory>

namespace suiming {

// A thread whose stack does not depend on the host. On Windows a std::thread reserves as much as
// the process's EXE asks for, and a few hundred of those can use up a 32-bit address space.
class Thread {
 public:
  // Throws std::system_error when the system gives no thread. No exception may leave `body`.
  explicit Thread(std::function<void()> body);
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Waits for the thread to end.
  ~Thread();

 private:
  struct Native;
  std::unique_ptr<Native> native_;
};

}  // namespace suiming
