#include "json/path.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "json/literal.h"

namespace suiming {
namespace {

bool IsPathSyntax(char16_t unit) {
  return unit == u'.' || unit == u'[' || unit == u']' || unit == u'\\';
}

// The digits at the start, after an optional "-".
int32_t LeadingIndex(std::u16string_view text) {
  const bool negative = text.starts_with(u'-');
  int64_t index = 0;
  for (const char16_t unit : text.substr(negative ? 1 : 0)) {
    if (unit < u'0' || unit > u'9') break;
    index = std::min<int64_t>(index * 10 + (unit - u'0'), INT32_MAX);
  }
  return static_cast<int32_t>(negative ? -index : index);
}

bool IsName(const PathSegment& segment) { return std::holds_alternative<std::u16string>(segment); }

bool IsNegativeIndex(const PathSegment& segment) {
  return !IsName(segment) && std::get<int32_t>(segment) < 0;
}

bool Suits(const JsonNode& node, const PathSegment& segment) {
  return IsName(segment) ? node.IsObject() : node.IsArray();
}

JsonNode* Child(const JsonNode& node, const PathSegment& segment) {
  return IsName(segment) ? node.Member(std::get<std::u16string>(segment))
                         : node.ChildAt(std::get<int32_t>(segment));
}

JsonNode& GetOrAddChild(JsonNode& node, const PathSegment& segment) {
  if (JsonNode* child = Child(node, segment); child && Suits(node, segment)) return *child;
  return IsName(segment) ? node.SetMember(std::get<std::u16string>(segment), JsonNode::NewNull())
                         : node.SetElement(std::get<int32_t>(segment), JsonNode::NewNull());
}

JsonNode* CreateAlong(JsonNode* node, std::span<const PathSegment> segments) {
  if (!node || std::ranges::any_of(segments, IsNegativeIndex)) return nullptr;
  for (const PathSegment& segment : segments) node = &GetOrAddChild(*node, segment);
  return node;
}

}  // namespace

std::vector<PathSegment> ParsePath(std::u16string_view path) {
  path = BeforeZero(path);
  std::vector<PathSegment> segments;
  std::u16string name;
  std::optional<int32_t> index;  // Of the most recent "[".
  const auto endName = [&] {
    if (!name.empty()) segments.emplace_back(std::exchange(name, {}));
  };
  for (size_t at = 0; at < path.size(); ++at) {
    const char16_t unit = path[at];
    if (unit == u'\\' && at + 1 < path.size() && IsPathSyntax(path[at + 1])) {
      name += path[++at];
    } else if (unit == u'.') {
      endName();
    } else if (unit == u'[') {
      endName();
      index = LeadingIndex(path.substr(at + 1));
    } else if (unit == u']') {
      name.clear();
      if (index) segments.emplace_back(*index);
    } else {
      name += unit;
    }
  }
  endName();
  return segments;
}

JsonNode* FindNodeByPath(JsonNode* start, std::u16string_view path) {
  JsonNode* node = start;
  for (const PathSegment& segment : ParsePath(path)) {
    if (node) node = Child(*node, segment);
  }
  return node;
}

JsonNode* FindOrCreateByPath(JsonNode* start, std::u16string_view path) {
  return CreateAlong(start, ParsePath(path));
}

JsonNode* FindOrExtendByPath(JsonNode* start, std::u16string_view path) {
  const std::vector<PathSegment> segments = ParsePath(path);
  JsonNode* node = start;
  for (auto segment = segments.begin(); node && segment != segments.end(); ++segment) {
    JsonNode* child = Child(*node, *segment);
    if (!child && Suits(*node, *segment)) return CreateAlong(node, {segment, segments.end()});
    node = child;
  }
  return node;
}

}  // namespace suiming
