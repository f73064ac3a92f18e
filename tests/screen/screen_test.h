#pragma once

#include <thread>

#include "dll/dll_test.h"
#include "screen/user.h"

namespace suiming::stand_in {

// One call of the settings callback, on a thread of its own as on the host's interface thread.
class OpenWindow {
 public:
  explicit OpenWindow(Host& host)
      : thread_([&dll = host.Dll()] { dll.OnOpenSettings(); }),
        frame_(user::AwaitWindow("青梧远帆群管")) {}

  // Closes it, if the test has not.
  ~OpenWindow() { PostMessageW(frame_, WM_CLOSE, 0, 0); }

  operator HWND() const { return frame_; }

  // Returns when the callback has.
  void AwaitEnd() { thread_.join(); }

  // The group switch is enabled when the pages have been loaded.
  void AwaitPages() const { user::Control(frame_, "分群开关"); }

 private:
  std::jthread thread_;
  HWND frame_;
};

class ScreenTest : public DllTest {};

}  // namespace suiming::stand_in
