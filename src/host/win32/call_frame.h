#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_link.h"
#include "host/win32/call_memory.h"

namespace suiming {

// One call into the host: its parameters as 32-bit words, and what they point to.
class CallFrame {
 public:
  CallFrame(std::string_view pluginKey, HostArguments arguments);

  // Calls the function, which may remove its parameters or not, and fills the variables.
  HostResult Call(uintptr_t function, ResultKind kind);

 private:
  void Push(int32_t number);
  void Push(int64_t number);
  void Push(bool flag);
  void Push(double number);
  void Push(std::string_view text);
  void Push(HostBytes bytes);
  void Push(int32_t* variable);
  void Push(int64_t* variable);
  void Push(HostBuffer buffer);
  template <typename Value>
  void Push(Value* variable);

  void PushAddress(const void* address);
  const void*& PushSlot(const void* block);

  CallMemory memory_;
  std::vector<uint32_t> words_;
  std::vector<std::function<void()>> afterCall_;

  // Lists, because the words hold the addresses of their elements.
  std::list<std::string> texts_;
  std::list<int64_t> scratch_;
  std::list<const void*> slots_;
};

}  // namespace suiming
