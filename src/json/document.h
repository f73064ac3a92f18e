#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "json/type.h"

namespace suiming {

class JsonNode;

// A handle on a JSON value, its root. Copies, and the documents that the operations return, share
// their nodes: a change through one is seen through all. A new document is rootless, and finds and
// changes nothing until it is parsed into; `Parse()` starts an empty object.
//
// A path such as a.b[3].c leads down from the root, and the empty path is the root itself. A
// backslash escapes ".", "[", "]" and itself. A key is a plain name, not a path.
//
// No operation reports an error: where there is no fitting node the result is empty, 0, false or a
// rootless document. Any depth of nesting is safe. The const operations may run on several threads
// at once; a change must not overlap any other use of the same tree.
//
// An operation takes and gives GBK text; its twin, whose name ends in W, UTF-16. A text ends at its
// first zero.
class JsonDocument {
 public:
  using Text = std::string_view;
  using TextW = std::u16string_view;

  JsonDocument() = default;

  static JsonDocument NewObject();
  static JsonDocument NewArray();
  static JsonDocument NewNull();
  static JsonDocument NewBool(bool value);
  static JsonDocument NewDouble(double value);
  static JsonDocument NewInt64(int64_t value);
  static JsonDocument NewString(Text text);
  static JsonDocument NewStringW(TextW text);

  // The root.

  JsonDocument Copy() const { return *this; }
  void Clear() { root_.reset(); }

  // A handle that is good while some document or container holds the node; null when rootless.
  JsonNode* RootNode() const { return root_.get(); }
  // A null handle changes nothing.
  void AttachRoot(JsonNode* node);
  // Takes the root out of the container that holds it.
  void DetachRoot();

  // JSON text. The parser is lenient (json/parser.h), and a text that it refuses leaves the root
  // empty. An empty text succeeds and parses nothing, though the W forms refuse a view of no units.

  // Starts from a fresh root, an empty object.
  bool Parse(Text text = {}, bool decodeUnicode = false);
  bool ParseW() { return Parse(); }
  bool ParseW(TextW text, bool decodeUnicode = false);

  // Refills the root that other documents may share.
  bool ParseInto(Text text, bool decodeUnicode = false);
  bool ParseIntoW(TextW text, bool decodeUnicode = false);

  std::string Serialize(Text path = {}, bool indent = false, bool escape = true) const;
  std::u16string SerializeW(TextW path = {}, bool indent = false, bool escape = true) const;

  // Reading. Here an index also addresses an object's members, by their order.

  // False for the empty path.
  bool Exists(Text path) const;
  bool ExistsW(TextW path) const;

  // A missing node counts as raw.
  JsonType TypeAt(Text path) const;
  JsonType TypeAtW(TextW path) const;

  int32_t CountAt(Text path) const;
  int32_t CountAtW(TextW path) const;

  std::string GetString(Text path) const;
  std::u16string GetStringW(TextW path) const;
  bool GetBool(Text path) const;
  bool GetBoolW(TextW path) const;

  // Either number type serves for both; a double is truncated toward zero.
  double GetDouble(Text path) const;
  double GetDoubleW(TextW path) const;
  int64_t GetInt64(Text path) const;
  int64_t GetInt64W(TextW path) const;

  // How a scalar that is no string is spelled.
  std::string LiteralText(Text path) const;
  std::u16string LiteralTextW(TextW path) const;

  // The name under which the node is filed in its object.
  std::string MemberKey(Text path) const;
  std::u16string MemberKeyW(TextW path) const;

  JsonDocument ParentAt(Text path) const;
  JsonDocument ParentAtW(TextW path) const;
  JsonDocument GetMember(Text path, Text key) const;
  JsonDocument GetMemberW(TextW path, TextW key) const;
  JsonDocument GetElement(Text path, int32_t index) const;
  JsonDocument GetElementW(TextW path, int32_t index) const;

  // Returns the count. `keys` is left as it was unless the node is an object.
  int32_t Keys(Text path, std::vector<std::string>& keys) const;
  int32_t KeysW(TextW path, std::vector<std::u16string>& keys) const;

  // Returns the count. `children` is left as it was when there are none.
  int32_t Children(Text path, std::vector<JsonDocument>& children) const;
  int32_t ChildrenW(TextW path, std::vector<JsonDocument>& children) const;

  // Writing. These create the path, with nulls for what is missing, and replace any value that is
  // not the container they need. With a negative index they fail and change nothing. Of another
  // document they file a deep copy.

  JsonDocument GetOrCreate(Text path);
  JsonDocument GetOrCreateW(TextW path);

  bool SetString(Text path, Text text);
  bool SetStringW(TextW path, TextW text);
  bool SetNull(Text path);
  bool SetNullW(TextW path);
  bool SetBool(Text path, bool value);
  bool SetBoolW(TextW path, bool value);
  bool SetDouble(Text path, double value);
  bool SetDoubleW(TextW path, double value);
  bool SetInt64(Text path, int64_t value);
  bool SetInt64W(TextW path, int64_t value);

  // Empties the node and keeps its type.
  void ClearValue(Text path);
  void ClearValueW(TextW path);

  // A member that is replaced hands its place in the order on.
  bool SetMember(Text path, Text key, const JsonDocument& value);
  bool SetMemberW(TextW path, TextW key, const JsonDocument& value);

  bool AppendElement(Text path, const JsonDocument& value);
  bool AppendElementW(TextW path, const JsonDocument& value);

  // False for an index above the count.
  bool InsertElement(Text path, int32_t index, const JsonDocument& value);
  bool InsertElementW(TextW path, int32_t index, const JsonDocument& value);

  // A gap is filled with nulls.
  bool SetElement(Text path, int32_t index, const JsonDocument& value);
  bool SetElementW(TextW path, int32_t index, const JsonDocument& value);

  // Merges objects at every depth and replaces all other members; one that the node lacks is added
  // only with `addMissing`. False when nothing was merged or the text is no object or array.
  bool MergeJson(Text path, Text text, bool decodeUnicode, bool addMissing);
  bool MergeJsonW(TextW path, TextW text, bool decodeUnicode, bool addMissing);

  // Sets each member of an object, one level deep; false for any other `object`.
  bool MergeObject(Text path, const JsonDocument& object);
  // Appends each element of an array; false for any other `array`.
  bool AppendArray(Text path, const JsonDocument& array);

  // These create a missing path too, but fail rather than replace a value on the way.

  bool RemoveMember(Text path, Text key);
  bool RemoveMemberW(TextW path, TextW key);
  bool RemoveElement(Text path, int32_t index);
  bool RemoveElementW(TextW path, int32_t index);
  JsonDocument CloneAt(Text path);
  JsonDocument CloneAtW(TextW path);

  // Puts an object's members in dictionary order; false when the path leads to no object.
  bool SortMembers(Text path, bool descending = false);
  bool SortMembersW(TextW path, bool descending = false);

 private:
  // Shares the node; rootless for null.
  explicit JsonDocument(JsonNode* node) { AttachRoot(node); }

  JsonNode* Find(TextW path) const;
  JsonNode* FindOrCreate(TextW path);

  std::shared_ptr<JsonNode> root_;
};

}  // namespace suiming
