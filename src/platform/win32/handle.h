#pragma once

#include <windows.h>

#include <memory>

namespace suiming {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};

// A kernel handle that closes itself.
using Handle = std::unique_ptr<void, HandleCloser>;

// Takes over what a Windows function returned; both of its ways to say "none" give an empty Handle.
inline Handle Own(HANDLE handle) {
  return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

}  // namespace suiming
