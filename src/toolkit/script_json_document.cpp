#include "toolkit/script_json_document.h"

#include <algorithm>

#include "toolkit/script/json_script.h"
#include "toolkit/script/member_path.h"
#include "toolkit/text.h"

namespace suiming {
namespace {

constexpr std::string_view kRootName = "da";

ScriptJsonDocument Loaded(std::string_view json) {
  ScriptJsonDocument document;
  document.Load(json);
  return document;
}

}  // namespace

ScriptJsonDocument ScriptJsonDocument::Copy() const {
  ScriptControl();  // Only an engine that exists can be shared.
  ScriptJsonDocument copy;
  copy.engine_ = engine_;
  return copy;
}

bool ScriptJsonDocument::Load(std::string_view json) {
  engine_.reset();
  return Test("load", kRootName, json);
}

bool ScriptJsonDocument::Clear() { return Test("setExpression", kRootName, "{}"); }

bool ScriptJsonDocument::ResolvePath(std::string& path) const {
  path = Resolved(path);
  return Test("holds", path);
}

ScriptType ScriptJsonDocument::TypeOf(std::string_view path) const {
  const std::string kind = Run("getKind", Resolved(path)).text;
  if (kind == "Null") return ScriptType::kNull;
  if (kind == "Boolean") return ScriptType::kBoolean;
  if (kind == "Number") return ScriptType::kNumber;
  if (kind == "Object") return ScriptType::kObject;
  if (kind == "Array") return ScriptType::kArray;
  if (kind == "String") return ScriptType::kString;
  return ScriptType::kOther;
}

std::string ScriptJsonDocument::GetText(std::string_view path, bool asJson) const {
  return Run(asJson ? "getJson" : "getText", Resolved(path)).text;
}

double ScriptJsonDocument::GetNumber(std::string_view path) const {
  return Run("getNumber", Resolved(path)).number;
}

ScriptJsonDocument ScriptJsonDocument::GetObject(std::string_view path) const {
  return Loaded(GetJson(path));
}

int32_t ScriptJsonDocument::MemberNames(std::vector<std::string>& names,
                                        std::string_view path) const {
  const std::string lines = Run("getNames", Resolved(path)).text;
  const std::vector<std::string_view> parts = Split(lines, kLineBreak);
  names.assign(parts.begin(), parts.end());
  return static_cast<int32_t>(names.size());
}

int32_t ScriptJsonDocument::ArrayLength(std::string_view path) const {
  return static_cast<int32_t>(std::min<double>(Run("getLength", Resolved(path)).number, INT32_MAX));
}

std::string ScriptJsonDocument::GetElementText(int32_t index, std::string_view path,
                                               bool asJson) const {
  return Run(asJson ? "getJson" : "getString", ResolvedElement(path, index)).text;
}

ScriptJsonDocument ScriptJsonDocument::GetElementObject(int32_t index,
                                                        std::string_view path) const {
  return Loaded(GetElementText(index, path, true));
}

bool ScriptJsonDocument::SetValue(std::string_view path, std::string_view value, bool valueIsJson) {
  return Test(valueIsJson ? "mergeJson" : "setText", Resolved(path), value);
}

bool ScriptJsonDocument::SetNumber(std::string_view path, int64_t number) {
  return SetExpression(path, std::to_string(number));
}

bool ScriptJsonDocument::SetExpression(std::string_view path, std::string_view expression) {
  return Test("setExpression", Resolved(path), expression);
}

bool ScriptJsonDocument::Delete(std::string_view path) { return Test("remove", Resolved(path)); }

bool ScriptJsonDocument::Push(std::string_view value, std::string_view path, bool raw) {
  return Test(raw ? "pushExpression" : "pushString", Resolved(path), value);
}

bool ScriptJsonDocument::SetElement(int32_t index, std::string_view path, std::string_view value,
                                    bool raw) {
  return Test(raw ? "setExpression" : "setString", ResolvedElement(path, index), value);
}

bool ScriptJsonDocument::RemoveElement(int32_t index, std::string_view path) {
  return Test("removeElement", Resolved(path), std::to_string(index));
}

ScriptEngine& ScriptJsonDocument::ScriptControl() const {
  if (!engine_) engine_ = std::make_shared<ScriptEngine>(kJsonScript);
  return *engine_;
}

std::string ScriptJsonDocument::Resolved(std::string_view path) const {
  if (path.starts_with(kRootName) && Test("holds", path)) return std::string(path);
  return Concat(kRootName, path.empty() || path.starts_with('[') ? "" : ".", path);
}

std::string ScriptJsonDocument::ResolvedElement(std::string_view path, int32_t index) const {
  return Concat(Resolved(path), "[", index, "]");
}

ScriptValue ScriptJsonDocument::Run(const char* operation, std::string_view resolvedPath,
                                    std::string_view text) const {
  const std::vector<std::string> names = ParseMemberPath(resolvedPath);
  if (names.empty() || names.front() != kRootName) return {};
  return ScriptControl().Call(operation, names, text).value_or(ScriptValue{});
}

}  // namespace suiming
