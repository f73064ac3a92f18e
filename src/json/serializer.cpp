#include "json/serializer.h"

#include <utility>
#include <vector>

#include "json/literal.h"

namespace suiming {
namespace {

class Writer {
 public:
  Writer(bool indent, bool escape) : indent_(indent), escape_(escape) {}

  std::u16string Write(const JsonNode& root) && {
    BeginValue(root);
    while (!open_.empty()) {
      if (open_.back().written < open_.back().container->Children().size()) {
        BeginNextChild();
      } else {
        CloseContainer();
      }
    }
    return std::move(text_);
  }

 private:
  struct Level {
    const JsonNode* container;
    size_t written = 0;
  };

  // Writes a scalar whole, and of a container only the opening bracket.
  void BeginValue(const JsonNode& node) {
    switch (node.Type()) {
      case JsonType::kNull: text_ += u"null"; break;
      case JsonType::kBool: text_ += node.AsBool() ? u"true" : u"false"; break;
      case JsonType::kInt64:
      // The parser would take a spelling of only blanks and control characters for no value.
      case JsonType::kDouble: text_ += HasNonBlank(node.Literal()) ? node.Literal() : u"0"; break;
      case JsonType::kRaw: text_ += node.Literal(); break;
      case JsonType::kString: WriteQuoted(node.AsString()); break;
      case JsonType::kArray: text_ += u'['; break;
      case JsonType::kObject: text_ += u'{'; break;
    }
    if (node.IsContainer()) open_.push_back({&node});
  }

  void BeginNextChild() {
    Level& level = open_.back();
    if (level.written > 0) text_ += u',';
    const JsonNode& child = *level.container->Children()[level.written++];
    if (level.container->IsObject()) {
      BreakLine();
      WriteQuoted(child.Key());
      text_ += u':';
    }
    BeginValue(child);
  }

  void CloseContainer() {
    const bool isObject = open_.back().container->IsObject();
    open_.pop_back();
    if (isObject) BreakLine();
    text_ += isObject ? u'}' : u']';
  }

  void BreakLine() {
    if (indent_) text_.append(u"\r\n").append(open_.size(), u'\t');
  }

  void WriteQuoted(std::u16string_view text) {
    text_.append(u"\"").append(escape_ ? EscapeJsonString(text) : text).append(u"\"");
  }

  const bool indent_;
  const bool escape_;
  std::vector<Level> open_;
  std::u16string text_;
};

}  // namespace

std::u16string SerializeNode(const JsonNode& node, bool indent, bool escape) {
  return Writer(indent, escape).Write(node);
}

}  // namespace suiming
