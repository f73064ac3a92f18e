#include "host/win32/call_frame.h"

#include <bit>

#include "host/win32/layouts.h"
#include "host/win32/variables.h"

namespace suiming {
namespace {

// C++ has no call that leaves open who removes the parameters. This one restores the stack pointer
// from its own frame, and hands on the function's result in edx:eax.
[[gnu::naked]] uint64_t __cdecl CallWithWords(uintptr_t /*function*/, const uint32_t* /*words*/,
                                              size_t /*count*/) {
  asm(R"(
      push %ebp
      mov  %esp, %ebp
      push %ebx
      push %esi
      push %edi
      mov  12(%ebp), %esi
      mov  16(%ebp), %ecx
      lea  (,%ecx,4), %eax
      sub  %eax, %esp
      and  $-16, %esp
      mov  %esp, %edi
      rep movsl
      call *8(%ebp)
      lea  -12(%ebp), %esp
      pop  %edi
      pop  %esi
      pop  %ebx
      pop  %ebp
      ret
  )");
}

// Below 64 bits the upper word is whatever the function left there. A text stays the host's.
HostResult ToResult(uint64_t value, ResultKind kind) {
  const auto word = static_cast<uint32_t>(value);
  switch (kind) {
    case ResultKind::kNothing: break;
    case ResultKind::kBool:
    case ResultKind::kInt32: return {.number = static_cast<int32_t>(word)};
    case ResultKind::kInt64: return {.number = static_cast<int64_t>(value)};
    case ResultKind::kText:
      return {.text = layout::TextOrEmpty(reinterpret_cast<const char*>(word))};
  }
  return {};
}

}  // namespace

template <typename Value>
void CallFrame::Push(Value* variable) {
  const void*& slot = PushSlot(variable ? Lend(memory_, *variable) : nullptr);
  afterCall_.emplace_back([this, &slot, variable] {
    Value unwanted;
    Take(memory_, slot, variable ? *variable : unwanted);
  });
}

CallFrame::CallFrame(std::string_view pluginKey, HostArguments arguments) {
  Push(pluginKey);
  for (const HostArgument& argument : arguments) {
    std::visit([this](auto value) { Push(value); }, argument);
  }
}

HostResult CallFrame::Call(uintptr_t function, ResultKind kind) {
  HostResult result = ToResult(CallWithWords(function, words_.data(), words_.size()), kind);
  for (const auto& step : afterCall_) step();
  return result;
}

void CallFrame::Push(int32_t number) { words_.push_back(number); }

void CallFrame::Push(int64_t number) {
  Push(static_cast<int32_t>(number));
  Push(static_cast<int32_t>(number >> 32));
}

void CallFrame::Push(bool flag) { Push(int32_t{flag}); }

void CallFrame::Push(double number) { Push(std::bit_cast<int64_t>(number)); }

void CallFrame::Push(std::string_view text) { PushAddress(texts_.emplace_back(text).c_str()); }

void CallFrame::Push(HostBytes bytes) {
  PushAddress(bytes.data.empty() ? nullptr : bytes.data.data());
  Push(static_cast<int32_t>(bytes.data.size()));
}

void CallFrame::Push(int32_t* variable) {
  PushAddress(variable ? static_cast<void*>(variable) : &scratch_.emplace_back());
}

void CallFrame::Push(int64_t* variable) {
  PushAddress(variable ? variable : &scratch_.emplace_back());
}

void CallFrame::Push(HostBuffer buffer) {
  const void*& slot = PushSlot(Lend(memory_, buffer));
  afterCall_.emplace_back([this, &slot, buffer] { Take(memory_, slot, buffer); });
}

void CallFrame::PushAddress(const void* address) {
  words_.push_back(reinterpret_cast<uintptr_t>(address));
}

const void*& CallFrame::PushSlot(const void* block) {
  const void*& slot = slots_.emplace_back(block);
  PushAddress(&slot);
  return slot;
}

}  // namespace suiming
