#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "shell/plugin.h"

// Where the host's calls come in.
namespace suiming {

// The DLL's one Plugin, which lives from load to unload.
Plugin& LoadedPlugin();

// A text parameter: one word, the address of zero-terminated GBK or null for the empty text.
struct TextArgument {
  const char* address;

  operator std::string_view() const { return address ? address : ""; }
};

enum class KeptText { kInitResultText, kAvatarResultText };

// Keeps a text for the host to read until the next one takes its place.
const char* Keep(KeptText place, std::string text) noexcept;

// A thread must not have its code unmapped under it, and none can be waited for in DllMain. So from
// HoldDll until ReleaseDll the DLL stays in memory, whatever the host does with its handle.
void HoldDll() noexcept;
void ReleaseDll() noexcept;

// Keeps the DLL in memory for a call that may still be running when the host has unloaded and freed
// it. It goes round an Enter, whose hold then takes over.
class DllPin {
 public:
  DllPin() noexcept;
  DllPin(const DllPin&) = delete;
  DllPin& operator=(const DllPin&) = delete;
  ~DllPin();

 private:
  HMODULE reference_;
};

// Tells the host's log of the exception that is being handled.
void ReportCurrentException() noexcept;

// Runs the body of a callback or an export that starts no thread, handing it the Context. After an
// exception, which gets no further than the host's log, the result is the empty one.
template <typename Body>
auto EnterBriefly(const Body& body) noexcept {
  using Result = decltype(body(LoadedPlugin().GetContext()));
  try {
    return body(LoadedPlugin().GetContext());
  } catch (...) {
    ReportCurrentException();
    return Result();
  }
}

// The same for any body.
template <typename Body>
auto Enter(const Body& body) noexcept {
  // Afterwards, so that an unload callback that runs meanwhile cannot undo it.
  const struct HoldAtEnd {
    ~HoldAtEnd() { HoldDll(); }
  } holdAtEnd;
  return EnterBriefly(body);
}

}  // namespace suiming
