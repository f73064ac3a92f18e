#include "platform/thread.h"

#include <process.h>
#include <windows.h>

#include <cerrno>
#include <system_error>

#include "platform/win32/handle.h"

namespace suiming {
namespace {

// Windows' usual size, which the host's functions may count on when they are called on the thread.
constexpr unsigned kStackSize = 1 << 20;

unsigned __stdcall RunBody(void* body) {
  (*static_cast<std::function<void()>*>(body))();
  return 0;
}

}  // namespace

struct Thread::Native {
  std::function<void()> body;
  Handle handle;
};

Thread::Thread(std::function<void()> body) : native_(std::make_unique<Native>()) {
  native_->body = std::move(body);
  native_->handle = Own(reinterpret_cast<HANDLE>(_beginthreadex(
      nullptr, kStackSize, RunBody, &native_->body, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr)));
  if (!native_->handle) throw std::system_error(errno, std::generic_category());
}

Thread::~Thread() { WaitForSingleObject(native_->handle.get(), INFINITE); }

}  // namespace suiming
