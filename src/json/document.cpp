#include "json/document.h"

#include <utility>

#include "json/node.h"
#include "json/parser.h"
#include "json/path.h"
#include "json/serializer.h"
#include "json/tree.h"
#include "platform/code_page.h"

namespace suiming {

JsonDocument JsonDocument::NewNull() { return JsonDocument(JsonNode::NewNull().get()); }

JsonDocument JsonDocument::NewObject() {
  JsonDocument document = NewNull();
  document.root_->MakeObject();
  return document;
}

JsonDocument JsonDocument::NewArray() {
  JsonDocument document = NewNull();
  document.root_->MakeArray();
  return document;
}

JsonDocument JsonDocument::NewBool(bool value) {
  JsonDocument document = NewNull();
  document.root_->SetBool(value);
  return document;
}

JsonDocument JsonDocument::NewDouble(double value) {
  JsonDocument document = NewNull();
  document.root_->SetDouble(value);
  return document;
}

JsonDocument JsonDocument::NewInt64(int64_t value) {
  JsonDocument document = NewNull();
  document.root_->SetInt64(value);
  return document;
}

JsonDocument JsonDocument::NewStringW(TextW text) {
  JsonDocument document = NewNull();
  document.root_->SetString(text);
  return document;
}

void JsonDocument::AttachRoot(JsonNode* node) {
  if (node) root_ = node->shared_from_this();
}

void JsonDocument::DetachRoot() {
  if (root_) root_->Detach();
}

bool JsonDocument::ParseW(TextW text, bool decodeUnicode) {
  Clear();
  return ParseIntoW(text, decodeUnicode);
}

bool JsonDocument::ParseIntoW(TextW text, bool decodeUnicode) {
  if (!root_) *this = NewObject();
  return ParseJsonText(*root_, text, decodeUnicode) == JsonParseResult::kOk;
}

std::u16string JsonDocument::SerializeW(TextW path, bool indent, bool escape) const {
  const JsonNode* node = Find(path);
  return node ? SerializeNode(*node, indent, escape) : u"";
}

bool JsonDocument::ExistsW(TextW path) const {
  const JsonNode* node = Find(path);
  return node && node != root_.get();
}

JsonType JsonDocument::TypeAtW(TextW path) const {
  const JsonNode* node = Find(path);
  return node ? node->Type() : JsonType::kRaw;
}

int32_t JsonDocument::CountAtW(TextW path) const {
  const JsonNode* node = Find(path);
  return node ? static_cast<int32_t>(node->Children().size()) : 0;
}

std::u16string JsonDocument::GetStringW(TextW path) const {
  const JsonNode* node = Find(path);
  return std::u16string(node ? node->AsString() : u"");
}

bool JsonDocument::GetBoolW(TextW path) const {
  const JsonNode* node = Find(path);
  return node && node->AsBool();
}

double JsonDocument::GetDoubleW(TextW path) const {
  const JsonNode* node = Find(path);
  return node ? node->AsDouble() : 0;
}

int64_t JsonDocument::GetInt64W(TextW path) const {
  const JsonNode* node = Find(path);
  return node ? node->AsInt64() : 0;
}

std::u16string JsonDocument::LiteralTextW(TextW path) const {
  const JsonNode* node = Find(path);
  return std::u16string(node ? node->Literal() : u"");
}

std::u16string JsonDocument::MemberKeyW(TextW path) const {
  const JsonNode* node = Find(path);
  return node ? node->Key() : u"";
}

JsonDocument JsonDocument::ParentAtW(TextW path) const {
  const JsonNode* node = Find(path);
  return JsonDocument(node ? node->Parent() : nullptr);
}

JsonDocument JsonDocument::GetMemberW(TextW path, TextW key) const {
  const JsonNode* node = Find(path);
  return JsonDocument(node ? node->Member(key) : nullptr);
}

JsonDocument JsonDocument::GetElementW(TextW path, int32_t index) const {
  const JsonNode* node = Find(path);
  return JsonDocument(node ? node->ChildAt(index) : nullptr);
}

int32_t JsonDocument::KeysW(TextW path, std::vector<std::u16string>& keys) const {
  const JsonNode* node = Find(path);
  if (!node || !node->IsObject()) return 0;
  keys.clear();
  for (const JsonNodePtr& member : node->Children()) keys.push_back(member->Key());
  return static_cast<int32_t>(keys.size());
}

int32_t JsonDocument::ChildrenW(TextW path, std::vector<JsonDocument>& children) const {
  const JsonNode* node = Find(path);
  if (!node || node->Children().empty()) return 0;
  // Built aside, because this very document may be one of the old `children`.
  std::vector<JsonDocument> found;
  for (const JsonNodePtr& child : node->Children()) found.push_back(JsonDocument(child.get()));
  children = std::move(found);
  return static_cast<int32_t>(children.size());
}

JsonDocument JsonDocument::GetOrCreateW(TextW path) { return JsonDocument(FindOrCreate(path)); }

bool JsonDocument::SetStringW(TextW path, TextW text) {
  JsonNode* node = FindOrCreate(path);
  if (node) node->SetString(text);
  return node != nullptr;
}

bool JsonDocument::SetNullW(TextW path) {
  JsonNode* node = FindOrCreate(path);
  if (node) node->SetNull();
  return node != nullptr;
}

bool JsonDocument::SetBoolW(TextW path, bool value) {
  JsonNode* node = FindOrCreate(path);
  if (node) node->SetBool(value);
  return node != nullptr;
}

bool JsonDocument::SetDoubleW(TextW path, double value) {
  JsonNode* node = FindOrCreate(path);
  if (node) node->SetDouble(value);
  return node != nullptr;
}

bool JsonDocument::SetInt64W(TextW path, int64_t value) {
  JsonNode* node = FindOrCreate(path);
  if (node) node->SetInt64(value);
  return node != nullptr;
}

void JsonDocument::ClearValueW(TextW path) {
  if (JsonNode* node = FindOrCreate(path)) node->ClearContents();
}

bool JsonDocument::SetMemberW(TextW path, TextW key, const JsonDocument& value) {
  JsonNode* node = FindOrCreate(path);
  if (!node || !value.root_) return false;
  node->SetMember(key, CloneNode(*value.root_));
  return true;
}

bool JsonDocument::AppendElementW(TextW path, const JsonDocument& value) {
  JsonNode* node = FindOrCreate(path);
  if (!node || !value.root_) return false;
  node->Append(CloneNode(*value.root_));
  return true;
}

bool JsonDocument::InsertElementW(TextW path, int32_t index, const JsonDocument& value) {
  JsonNode* node = index < 0 ? nullptr : FindOrCreate(path);
  if (!node || !value.root_) return false;
  JsonNodePtr copy = CloneNode(*value.root_);
  node->MakeArray();
  if (index > std::ssize(node->Children())) return false;
  node->Insert(index, std::move(copy));
  return true;
}

bool JsonDocument::SetElementW(TextW path, int32_t index, const JsonDocument& value) {
  JsonNode* node = index < 0 ? nullptr : FindOrCreate(path);
  if (!node || !value.root_) return false;
  node->SetElement(index, CloneNode(*value.root_));
  return true;
}

bool JsonDocument::MergeJsonW(TextW path, TextW text, bool decodeUnicode, bool addMissing) {
  JsonNode* node = FindOrCreate(path);
  JsonNodePtr source = JsonNode::NewNull();
  return node && ParseJsonText(*source, text, decodeUnicode) == JsonParseResult::kOk &&
         source->IsContainer() && MergeNodes(*node, std::move(source), addMissing);
}

// These two copy before they change anything, because the other document may share the node.

bool JsonDocument::MergeObject(Text path, const JsonDocument& object) {
  JsonNode* node = FindOrCreate(ToUtf16(path));
  if (!node || !object.root_ || !object.root_->IsObject()) return false;
  const JsonNodePtr source = CloneNode(*object.root_);
  node->MakeObject();
  for (const JsonNodePtr& member : source->Children()) {
    node->SetMember(member->Key(), CloneNode(*member));
  }
  return true;
}

bool JsonDocument::AppendArray(Text path, const JsonDocument& array) {
  JsonNode* node = FindOrCreate(ToUtf16(path));
  if (!node || !array.root_ || !array.root_->IsArray()) return false;
  const JsonNodePtr source = CloneNode(*array.root_);
  node->MakeArray();
  for (const JsonNodePtr& element : source->Children()) node->Append(CloneNode(*element));
  return true;
}

bool JsonDocument::RemoveMemberW(TextW path, TextW key) {
  const JsonNode* node = FindOrExtendByPath(root_.get(), path);
  JsonNode* member = node ? node->Member(key) : nullptr;
  if (member) member->Detach();
  return member != nullptr;
}

bool JsonDocument::RemoveElementW(TextW path, int32_t index) {
  const JsonNode* node = FindOrExtendByPath(root_.get(), path);
  JsonNode* element = node && node->IsArray() ? node->ChildAt(index) : nullptr;
  if (element) element->Detach();
  return element != nullptr;
}

JsonDocument JsonDocument::CloneAtW(TextW path) {
  const JsonNode* node = FindOrExtendByPath(root_.get(), path);
  return node ? JsonDocument(CloneNode(*node).get()) : JsonDocument();
}

bool JsonDocument::SortMembersW(TextW path, bool descending) {
  JsonNode* node = Find(path);
  if (!node || !node->IsObject()) return false;
  node->SortMembers(descending);
  return true;
}

JsonNode* JsonDocument::Find(TextW path) const { return FindNodeByPath(root_.get(), path); }

JsonNode* JsonDocument::FindOrCreate(TextW path) { return FindOrCreateByPath(root_.get(), path); }

}  // namespace suiming
