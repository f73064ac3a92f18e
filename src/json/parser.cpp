#include "json/parser.h"

#include <optional>
#include <string>
#include <vector>

#include "json/literal.h"

namespace suiming {
namespace {

using enum JsonParseResult;

// One scan from left to right. Names and values are only marked as it passes them, and are copied
// out when a "," or a bracket ends them.
class Parser {
 public:
  Parser(JsonNode& target, std::u16string_view text, bool decodeUnicode)
      : target_(target), text_(text), decodeUnicode_(decodeUnicode) {}

  JsonParseResult Run() {
    for (; at_ < text_.size(); ++at_) {
      if (const JsonParseResult result = Step(); result != kOk) return result;
    }
    if (isBareValue_) TakeWholeText();
    return open_.empty() ? kOk : kUnbalanced;
  }

 private:
  // A name or a value that has begun. It has no length until a quote or a ":" measures it.
  struct Pending {
    size_t start;
    size_t length = 0;
    bool quoted = false;
  };

  JsonParseResult Step() {
    switch (text_[at_]) {
      case u'{': return Open(JsonType::kObject);
      case u'[': return Open(JsonType::kArray);
      case u'}': return Close(JsonType::kObject);
      case u']': return Close(JsonType::kArray);
      case u':': return Colon();
      case u',': return Comma();
      case u'"':
      case u'\'': ReadQuoted(); return kOk;
      default: SkipEscape(); return kOk;
    }
  }

  // The innermost open container. Looking for one in vain marks the text as a bare value.
  JsonNode* Top() {
    isBareValue_ = open_.empty();
    return open_.empty() ? nullptr : open_.back();
  }

  void SkipEscape() {
    if (text_[at_] != u'\\' || at_ + 1 == text_.size()) return;
    const char16_t next = text_[at_ + 1];
    if (next == u'"' || next == u'\'' || next == u'\\') ++at_;
  }

  void ReadQuoted() {
    const JsonNode* top = Top();
    const char16_t quote = text_[at_];
    const size_t start = ++at_;
    for (; at_ < text_.size() && text_[at_] != quote; ++at_) SkipEscape();
    if (at_ == text_.size()) return;

    const Pending run{start, at_ - start, true};
    if (!top) {
      target_.SetString(TextOf(run));
      isBareValue_ = false;
      at_ = text_.size();
    } else if (top->IsArray() || afterColon_) {
      value_ = run;
    } else {
      name_ = run;
      value_.reset();
    }
  }

  JsonParseResult Open(JsonType type) {
    const bool isObject = type == JsonType::kObject;
    JsonNode* top = Top();
    JsonNode* container = &target_;
    if (top && top->IsArray()) {
      container = &top->Append(JsonNode::NewNull());
    } else if (top) {
      if (!name_ || (isObject && !IsMeasured(*name_))) return kMissingKey;
      container = &top->SetMember(NameOf(*name_), JsonNode::NewNull());
    }
    open_.push_back(container);
    ForgetPending();
    if (isObject) {
      container->MakeObject();
      name_ = Pending{at_ + 1};
    } else {
      container->MakeArray();
      value_ = Pending{at_ + 1};
    }
    return kOk;
  }

  // The bracket, not the container that it closes, decides how the last value is filed.
  JsonParseResult Close(JsonType type) {
    JsonNode* top = Top();
    if (!top) return kOk;
    if (value_) {
      if (type == JsonType::kArray && IsBlankAfterComma(*value_)) return kEmptyElement;
      if (const JsonParseResult result = Commit(*top, type, *value_); result != kOk) return result;
      ForgetPending();
    }
    open_.pop_back();
    return kOk;
  }

  JsonParseResult Colon() {
    if (!name_) return kMissingKey;
    if (!IsMeasured(*name_)) name_->length = at_ - name_->start;
    value_ = value_.value_or(Pending{});
    value_->start = at_ + 1;
    afterColon_ = true;

    const JsonNode* top = Top();
    if (!top) return kUnbalanced;
    return top->IsArray() ? kKeyInArray : kOk;
  }

  JsonParseResult Comma() {
    JsonNode* top = Top();
    if (!top) return kUnbalanced;
    const bool nameMayFollow = value_ || top->IsObject();
    const JsonParseResult result = value_ ? Commit(*top, top->Type(), *value_) : kOk;
    ForgetPending();
    value_ = Pending{at_ + 1};
    if (nameMayFollow) name_ = value_;
    return result;
  }

  JsonParseResult Commit(JsonNode& container, JsonType type, const Pending& value) {
    const std::u16string_view text = value.quoted ? TextOf(value) : TrimJsonText(TextSince(value));
    JsonNode* node = nullptr;
    if (type == JsonType::kObject) {
      if (!name_) return kMissingKey;
      node = &container.SetMember(NameOf(*name_), JsonNode::NewNull());
    } else {
      if (text.empty() && !value.quoted) return kOk;
      node = &container.Append(JsonNode::NewNull());
    }
    if (value.quoted) {
      node->SetString(UnescapeJsonString(text, decodeUnicode_));
    } else {
      node->SetLiteral(text);
    }
    return kOk;
  }

  // A number that is the whole document does not keep its spelling.
  void TakeWholeText() {
    JsonNode literal;
    literal.SetLiteral(TrimJsonText(text_));
    target_.SetValueOf(literal);
  }

  void ForgetPending() {
    name_.reset();
    value_.reset();
    afterColon_ = false;
  }

  static bool IsMeasured(const Pending& name) { return name.quoted || name.length > 0; }

  bool IsBlankAfterComma(const Pending& value) const {
    return !value.quoted && !HasNonBlank(TextSince(value)) && text_[value.start - 1] != u'[';
  }

  std::u16string_view TextOf(const Pending& run) const {
    return text_.substr(run.start, run.length);
  }

  std::u16string_view TextSince(const Pending& run) const {
    return text_.substr(run.start, at_ - run.start);
  }

  std::u16string NameOf(const Pending& name) const {
    return UnescapeJsonString(TrimJsonText(TextOf(name)), decodeUnicode_);
  }

  JsonNode& target_;
  const std::u16string_view text_;
  const bool decodeUnicode_;
  size_t at_ = 0;
  std::vector<JsonNode*> open_;
  std::optional<Pending> name_;
  std::optional<Pending> value_;
  bool afterColon_ = false;
  bool isBareValue_ = true;
};

}  // namespace

JsonParseResult ParseJsonText(JsonNode& target, std::u16string_view text, bool decodeUnicode) {
  if (text.empty()) return kNoInput;
  text = BeforeZero(text);
  if (text.empty()) return kOk;

  target.ClearContents();
  const JsonParseResult result = Parser(target, text, decodeUnicode).Run();
  if (result != kOk) target.ClearContents();
  return result;
}

}  // namespace suiming
