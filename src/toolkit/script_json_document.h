#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/script/script_engine.h"

namespace suiming {

enum class ScriptType : int32_t {
  kOther = -1,  // Also a path that cannot be followed.
  kNull = 0,    // Also a missing member.
  kBoolean = 1,
  kNumber = 2,
  kObject = 4,
  kArray = 5,
  kString = 6,
};

// One JSON value, at first an empty object, held in a script engine that starts with the first
// operation. For one thread.
//
// A path is member and index steps from the root, such as "QQlist[10001].昵称" or "[0]"; the empty
// path is the root, whose name "da" may also begin a path. Indexes count from 0. Whatever fails
// gives false, 0 or the empty text. Paths and values are never run as script; expressions are, so
// they must not come from outside.
class ScriptJsonDocument {
 public:
  ScriptJsonDocument() = default;
  ScriptJsonDocument(ScriptJsonDocument&&) = default;
  ScriptJsonDocument& operator=(ScriptJsonDocument&&) = default;

  // Shares this document's value until either of the two loads another.
  ScriptJsonDocument Copy() const;

  // Starts afresh with a new engine. False, and a null root, for "null" and for what is not JSON.
  bool Load(std::string_view json);
  bool Clear();
  std::string ToJson() const { return GetJson(""); }

  // Makes the path begin with the root's name, and tells whether it leads to a value but null.
  bool ResolvePath(std::string& path) const;
  ScriptType TypeOf(std::string_view path) const;

  // The value as JavaScript would write it in a text; empty for null.
  std::string GetText(std::string_view path, bool asJson = false) const;
  std::string GetJson(std::string_view path) const { return GetText(path, true); }
  double GetNumber(std::string_view path) const;
  // An independent document.
  ScriptJsonDocument GetObject(std::string_view path) const;

  // In the engine's order: numbers below 2^32 - 1 ascending, then the others as they were added.
  int32_t MemberNames(std::vector<std::string>& names, std::string_view path) const;

  int32_t ArrayLength(std::string_view path) const;
  // Unless as JSON, only a string gives a text.
  std::string GetElementText(int32_t index, std::string_view path, bool asJson = false) const;
  ScriptJsonDocument GetElementObject(int32_t index, std::string_view path) const;

  // As in JavaScript, a setter that stores 0 or false returns false too.

  // A text's backslashes are not escaped when it is written as JSON, so it may bring its own
  // escapes. A JSON value extends an array, is merged into an object and replaces anything else.
  bool SetValue(std::string_view path, std::string_view value, bool valueIsJson = false);
  bool SetNumber(std::string_view path, int64_t number);
  bool SetExpression(std::string_view path, std::string_view expression);
  bool Delete(std::string_view path);

  // A `raw` value is an expression. Push first makes an array of whatever is none.
  bool Push(std::string_view value, std::string_view path, bool raw = false);
  bool SetElement(int32_t index, std::string_view path, std::string_view value, bool raw = false);
  bool RemoveElement(int32_t index, std::string_view path);

  ScriptEngine& ScriptControl() const;

 private:
  std::string Resolved(std::string_view path) const;
  std::string ResolvedElement(std::string_view path, int32_t index) const;

  // Runs an operation of json_script.h; a failure gives the empty value.
  ScriptValue Run(const char* operation, std::string_view resolvedPath,
                  std::string_view text = {}) const;
  bool Test(const char* operation, std::string_view resolvedPath,
            std::string_view text = {}) const {
    return Run(operation, resolvedPath, text).number != 0;
  }

  mutable std::shared_ptr<ScriptEngine> engine_;
};

}  // namespace suiming
