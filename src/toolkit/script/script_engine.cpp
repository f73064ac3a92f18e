#include "toolkit/script/script_engine.h"

#include <duktape.h>

#include <vector>

#include "platform/code_page.h"

namespace suiming {
namespace {

// In UTF-8.
struct Invocation {
  const char* function;
  std::vector<std::string> texts;
  std::string text;
};

// The engine leaves by longjmp when it fails, so nothing here may need a destructor.
duk_ret_t Invoke(duk_context* context, void* data) {
  const Invocation& call = *static_cast<const Invocation*>(data);
  duk_get_global_string(context, call.function);
  duk_push_array(context);
  for (duk_uarridx_t i = 0; i < call.texts.size(); ++i) {
    duk_push_lstring(context, call.texts[i].data(), call.texts[i].size());
    duk_put_prop_index(context, -2, i);
  }
  duk_push_lstring(context, call.text.data(), call.text.size());
  duk_call(context, 2);
  return 1;
}

ScriptValue TopValue(duk_context* context) {
  duk_size_t size = 0;
  const char* text = duk_get_lstring_default(context, -1, &size, "", 0);
  return {Utf8ToGbk({text, size}), duk_get_number_default(context, -1, 0)};
}

}  // namespace

ScriptEngine::ScriptEngine(std::string_view script)
    : context_(duk_create_heap_default(), duk_destroy_heap) {
  const std::string source = GbkToUtf8(script);
  if (context_ && duk_peval_lstring_noresult(context_.get(), source.data(), source.size()) != 0) {
    context_.reset();
  }
}

std::optional<ScriptValue> ScriptEngine::Call(const char* function,
                                              std::span<const std::string> texts,
                                              std::string_view text) {
  if (!context_) return std::nullopt;
  Invocation call{.function = function, .text = GbkToUtf8(text)};
  for (const std::string& each : texts) call.texts.push_back(GbkToUtf8(each));

  std::optional<ScriptValue> result;
  if (duk_safe_call(context_.get(), Invoke, &call, 0, 1) == DUK_EXEC_SUCCESS) {
    result = TopValue(context_.get());
  }
  duk_pop(context_.get());
  return result;
}

}  // namespace suiming
