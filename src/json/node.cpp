#include "json/node.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "json/literal.h"
#include "platform/collation.h"

namespace suiming {

int64_t JsonNode::AsInt64() const {
  if (type_ == JsonType::kInt64) return integer_;
  return std::abs(real_) < 0x1p63 ? static_cast<int64_t>(real_) : INT64_MIN;
}

double JsonNode::AsDouble() const {
  return type_ == JsonType::kInt64 ? static_cast<double>(integer_) : real_;
}

std::u16string_view JsonNode::AsString() const {
  return type_ == JsonType::kString ? text_ : std::u16string_view();
}

std::u16string_view JsonNode::Literal() const {
  return type_ == JsonType::kString ? std::u16string_view() : text_;
}

JsonNode* JsonNode::ChildAt(int32_t index) const {
  return index >= 0 && index < std::ssize(children_) ? children_[index].get() : nullptr;
}

JsonNode* JsonNode::Member(std::u16string_view name) const {
  const auto found = positions_.find(BeforeZero(name));
  return found == positions_.end() ? nullptr : children_[found->second].get();
}

void JsonNode::ClearContents() {
  ReleaseChildren();
  integer_ = 0;
  real_ = 0;
  text_.clear();
}

void JsonNode::SetNull() { Become(JsonType::kNull, u"null"); }

void JsonNode::SetBool(bool value) {
  Become(JsonType::kBool, value ? u"true" : u"false");
  integer_ = value;
}

void JsonNode::SetInt64(int64_t value) {
  Become(JsonType::kInt64, Int64Text(value));
  integer_ = value;
}

void JsonNode::SetDouble(double value) {
  Become(JsonType::kDouble, DoubleText(value));
  real_ = value;
}

void JsonNode::SetString(std::u16string_view text) { Become(JsonType::kString, BeforeZero(text)); }

void JsonNode::SetLiteral(std::u16string_view text) {
  Become(ClassifyLiteral(text), text);
  if (type_ == JsonType::kBool) integer_ = text == u"true";
  if (type_ == JsonType::kInt64) integer_ = ParseInt64Text(text);
  if (type_ == JsonType::kDouble) real_ = ParseDoubleText(text);
}

void JsonNode::SetValueOf(const JsonNode& source) {
  switch (source.type_) {
    case JsonType::kNull: return SetNull();
    case JsonType::kBool: return SetBool(source.AsBool());
    case JsonType::kInt64: return SetInt64(source.integer_);
    case JsonType::kDouble: return SetDouble(source.real_);
    default: return Become(source.type_, source.text_);
  }
}

void JsonNode::MakeObject() {
  if (!IsObject()) Become(JsonType::kObject);
}

void JsonNode::MakeArray() {
  if (!IsArray()) Become(JsonType::kArray);
}

JsonNode& JsonNode::SetMember(std::u16string_view name, JsonNodePtr child) {
  MakeObject();
  child->key_ = BeforeZero(name);
  const auto replaced = positions_.extract(child->key_);
  const size_t position = replaced ? replaced.mapped() : children_.size();
  JsonNode& member =
      Adopt(replaced ? children_[position] : children_.emplace_back(), std::move(child));
  positions_.emplace(member.key_, position);
  return member;
}

JsonNode& JsonNode::Append(JsonNodePtr child) {
  MakeArray();
  return Adopt(children_.emplace_back(), std::move(child));
}

JsonNode& JsonNode::Insert(size_t index, JsonNodePtr child) {
  MakeArray();
  const auto place = children_.emplace(children_.begin() + static_cast<ptrdiff_t>(index));
  return Adopt(*place, std::move(child));
}

JsonNode& JsonNode::SetElement(size_t index, JsonNodePtr child) {
  MakeArray();
  while (children_.size() <= index) Append(NewNull());
  return Adopt(children_[index], std::move(child));
}

void JsonNode::Detach() {
  if (!parent_) return;
  const JsonNodePtr self = shared_from_this();
  std::erase(parent_->children_, self);
  if (parent_->IsObject()) parent_->IndexMembers();
  Orphan();
}

void JsonNode::SortMembers(bool descending) {
  std::ranges::stable_sort(children_, [descending](const JsonNodePtr& a, const JsonNodePtr& b) {
    return descending ? SortsBefore(b->key_, a->key_) : SortsBefore(a->key_, b->key_);
  });
  IndexMembers();
}

void JsonNode::Become(JsonType type, std::u16string_view text) {
  ClearContents();
  type_ = type;
  text_ = text;
}

JsonNode& JsonNode::Adopt(JsonNodePtr& place, JsonNodePtr child) {
  if (place) place->Orphan();
  place = std::move(child);
  place->parent_ = this;
  return *place;
}

void JsonNode::Orphan() {
  parent_ = nullptr;
  key_.clear();
}

void JsonNode::IndexMembers() {
  positions_.clear();
  for (size_t at = 0; at < children_.size(); ++at) positions_.emplace(children_[at]->key_, at);
}

// A node about to end first hands its children over, so that destructors never nest.
void JsonNode::ReleaseChildren() {
  positions_.clear();
  std::vector<JsonNodePtr> leaving = std::exchange(children_, {});
  while (!leaving.empty()) {
    const JsonNodePtr node = std::move(leaving.back());
    leaving.pop_back();
    node->Orphan();
    if (node.use_count() == 1) {
      std::ranges::move(node->children_, std::back_inserter(leaving));
      node->children_.clear();
    }
  }
}

}  // namespace suiming
