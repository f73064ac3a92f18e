#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct duk_hthread;

namespace suiming {

// What a script's function returned: a string in `text` or a number in `number`.
struct ScriptValue {
  std::string text;
  double number = 0;
};

// One JavaScript engine, for one thread. It can reach neither files nor the network. Texts are GBK
// on this side and Unicode on the other.
class ScriptEngine {
 public:
  // Runs `script`, which defines the functions to call. When that fails, so does every call.
  explicit ScriptEngine(std::string_view script);

  // Calls a global function with an array of strings and a string. They are handed over as values
  // and never become script text. Nothing when the function throws.
  std::optional<ScriptValue> Call(const char* function, std::span<const std::string> texts,
                                  std::string_view text);

 private:
  std::unique_ptr<duk_hthread, void (*)(duk_hthread*)> context_;
};

}  // namespace suiming
