#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "json/type.h"

namespace suiming {

class JsonNode;
using JsonNodePtr = std::shared_ptr<JsonNode>;

// One JSON value. Its container and any number of documents share it; when it leaves the container,
// or the container ends, it lives on in those documents with no parent and no key.
class JsonNode : public std::enable_shared_from_this<JsonNode> {
 public:
  JsonNode() = default;
  JsonNode(const JsonNode&) = delete;
  JsonNode& operator=(const JsonNode&) = delete;
  ~JsonNode() { ReleaseChildren(); }

  static JsonNodePtr NewNull() { return std::make_shared<JsonNode>(); }

  JsonType Type() const { return type_; }
  bool IsObject() const { return type_ == JsonType::kObject; }
  bool IsArray() const { return type_ == JsonType::kArray; }
  bool IsContainer() const { return IsObject() || IsArray(); }

  JsonNode* Parent() const { return parent_; }
  const std::u16string& Key() const { return key_; }

  // Each gives its empty value for a node of another type; the two number types convert.
  bool AsBool() const { return type_ == JsonType::kBool && integer_ != 0; }
  int64_t AsInt64() const;
  double AsDouble() const;
  std::u16string_view AsString() const;
  std::u16string_view Literal() const;

  // An array's elements, or an object's members in their order.
  const std::vector<JsonNodePtr>& Children() const { return children_; }
  JsonNode* ChildAt(int32_t index) const;
  JsonNode* Member(std::u16string_view name) const;

  // Empties the node and keeps its type: a number becomes 0, and every literal text is dropped.
  void ClearContents();

  void SetNull();
  void SetBool(bool value);
  void SetInt64(int64_t value);
  void SetDouble(double value);
  void SetString(std::u16string_view text);

  // Becomes what the trimmed, unquoted `text` stands for, and keeps that spelling.
  void SetLiteral(std::u16string_view text);

  // Takes the type and value of `source`, less any children. A number is spelled afresh.
  void SetValueOf(const JsonNode& source);

  // A node of another type becomes an empty one.
  void MakeObject();
  void MakeArray();

  // These make the node an object or an array first, and return the child, which must be free.
  // A member that is replaced hands its place in the order on.
  JsonNode& SetMember(std::u16string_view name, JsonNodePtr child);
  JsonNode& Append(JsonNodePtr child);
  JsonNode& Insert(size_t index, JsonNodePtr child);      // `index` is at most the count.
  JsonNode& SetElement(size_t index, JsonNodePtr child);  // A gap is filled with nulls.

  // Leaves the container, which ends the node unless a document holds it.
  void Detach();

  void SortMembers(bool descending);

 private:
  void Become(JsonType type, std::u16string_view text = {});
  JsonNode& Adopt(JsonNodePtr& place, JsonNodePtr child);
  void Orphan();
  void IndexMembers();
  void ReleaseChildren();

  JsonType type_ = JsonType::kNull;
  int64_t integer_ = 0;  // Of an Int64 or a Bool.
  double real_ = 0;
  std::u16string text_ = u"null";  // A string's value, or the literal text of another scalar.
  std::vector<JsonNodePtr> children_;
  std::unordered_map<std::u16string_view, size_t> positions_;  // Views of the members' keys.
  JsonNode* parent_ = nullptr;
  std::u16string key_;
};

}  // namespace suiming
