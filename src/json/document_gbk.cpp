// The GBK forms of JsonDocument's operations: each converts its texts and calls its UTF-16 twin.

#include "json/document.h"
#include "platform/code_page.h"

namespace suiming {

JsonDocument JsonDocument::NewString(Text text) { return NewStringW(ToUtf16(text)); }

// The terminating zero makes the empty text an input like any other.
bool JsonDocument::Parse(Text text, bool decodeUnicode) {
  return ParseW(ToUtf16(text) + u'\0', decodeUnicode);
}

bool JsonDocument::ParseInto(Text text, bool decodeUnicode) {
  return ParseIntoW(ToUtf16(text) + u'\0', decodeUnicode);
}

std::string JsonDocument::Serialize(Text path, bool indent, bool escape) const {
  return FromUtf16(SerializeW(ToUtf16(path), indent, escape));
}

bool JsonDocument::Exists(Text path) const { return ExistsW(ToUtf16(path)); }

JsonType JsonDocument::TypeAt(Text path) const { return TypeAtW(ToUtf16(path)); }

int32_t JsonDocument::CountAt(Text path) const { return CountAtW(ToUtf16(path)); }

std::string JsonDocument::GetString(Text path) const {
  return FromUtf16(GetStringW(ToUtf16(path)));
}

bool JsonDocument::GetBool(Text path) const { return GetBoolW(ToUtf16(path)); }

double JsonDocument::GetDouble(Text path) const { return GetDoubleW(ToUtf16(path)); }

int64_t JsonDocument::GetInt64(Text path) const { return GetInt64W(ToUtf16(path)); }

std::string JsonDocument::LiteralText(Text path) const {
  return FromUtf16(LiteralTextW(ToUtf16(path)));
}

std::string JsonDocument::MemberKey(Text path) const {
  return FromUtf16(MemberKeyW(ToUtf16(path)));
}

JsonDocument JsonDocument::ParentAt(Text path) const { return ParentAtW(ToUtf16(path)); }

JsonDocument JsonDocument::GetMember(Text path, Text key) const {
  return GetMemberW(ToUtf16(path), ToUtf16(key));
}

JsonDocument JsonDocument::GetElement(Text path, int32_t index) const {
  return GetElementW(ToUtf16(path), index);
}

int32_t JsonDocument::Keys(Text path, std::vector<std::string>& keys) const {
  if (TypeAt(path) != JsonType::kObject) return 0;
  std::vector<std::u16string> wideKeys;
  const int32_t count = KeysW(ToUtf16(path), wideKeys);
  keys.clear();
  for (const std::u16string& key : wideKeys) keys.push_back(FromUtf16(key));
  return count;
}

int32_t JsonDocument::Children(Text path, std::vector<JsonDocument>& children) const {
  return ChildrenW(ToUtf16(path), children);
}

JsonDocument JsonDocument::GetOrCreate(Text path) { return GetOrCreateW(ToUtf16(path)); }

bool JsonDocument::SetString(Text path, Text text) {
  return SetStringW(ToUtf16(path), ToUtf16(text));
}

bool JsonDocument::SetNull(Text path) { return SetNullW(ToUtf16(path)); }

bool JsonDocument::SetBool(Text path, bool value) { return SetBoolW(ToUtf16(path), value); }

bool JsonDocument::SetDouble(Text path, double value) { return SetDoubleW(ToUtf16(path), value); }

bool JsonDocument::SetInt64(Text path, int64_t value) { return SetInt64W(ToUtf16(path), value); }

void JsonDocument::ClearValue(Text path) { ClearValueW(ToUtf16(path)); }

bool JsonDocument::SetMember(Text path, Text key, const JsonDocument& value) {
  return SetMemberW(ToUtf16(path), ToUtf16(key), value);
}

bool JsonDocument::AppendElement(Text path, const JsonDocument& value) {
  return AppendElementW(ToUtf16(path), value);
}

bool JsonDocument::InsertElement(Text path, int32_t index, const JsonDocument& value) {
  return InsertElementW(ToUtf16(path), index, value);
}

bool JsonDocument::SetElement(Text path, int32_t index, const JsonDocument& value) {
  return SetElementW(ToUtf16(path), index, value);
}

bool JsonDocument::MergeJson(Text path, Text text, bool decodeUnicode, bool addMissing) {
  return MergeJsonW(ToUtf16(path), ToUtf16(text), decodeUnicode, addMissing);
}

bool JsonDocument::RemoveMember(Text path, Text key) {
  return RemoveMemberW(ToUtf16(path), ToUtf16(key));
}

bool JsonDocument::RemoveElement(Text path, int32_t index) {
  return RemoveElementW(ToUtf16(path), index);
}

JsonDocument JsonDocument::CloneAt(Text path) { return CloneAtW(ToUtf16(path)); }

bool JsonDocument::SortMembers(Text path, bool descending) {
  return SortMembersW(ToUtf16(path), descending);
}

}  // namespace suiming
