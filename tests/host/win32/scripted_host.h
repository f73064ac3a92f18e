#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

#include "host/host_api.h"
#include "host/win32/win32_host_link.h"
#include "toolkit/text.h"

namespace suiming {

inline uint32_t WordOf(auto* address) { return reinterpret_cast<uintptr_t>(address); }

// Poke and Peek reach what lies `offset` bytes behind an address.
template <typename Value>
void Poke(uint32_t address, size_t offset, Value value) {
  std::memcpy(reinterpret_cast<void*>(address + offset), &value, sizeof value);
}

inline uint32_t Peek(uint32_t address, size_t offset = 0) {
  return *reinterpret_cast<const uint32_t*>(address + offset);
}

// The real link, to a host function that sees its parameters as bare words; word 0 is the key.
class ScriptedHostTest : public testing::Test {
 protected:
  using Script = std::function<uint64_t(const uint32_t* words)>;

  // From now on the host offers this API and no other.
  void Offer(std::string_view name, Script script) {
    script_ = std::move(script);
    ASSERT_TRUE(api.LoadApiDescription("KEY", Concat("{\"", name, "\":", Address(), "}")));
  }

  static uint32_t Address() { return WordOf(Entry); }

  Win32HostLink link;
  HostApi api{link};

 private:
  struct Stack {
    uint32_t words[24];
  };

  static uint64_t __cdecl Entry(Stack stack) { return script_(stack.words); }

  static inline Script script_;
};

}  // namespace suiming
