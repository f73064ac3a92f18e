#include "chat/reply_template.h"

#include <algorithm>
#include <array>

#include "settings/setting.h"

namespace suiming {
namespace {

constexpr std::array<std::string_view, 3> kFileCodes = {
    "[picFile,path=", "[flashPicFile,path=", "[AudioFile,path="};
constexpr std::string_view kEscapedOpening = "\\u005b";
constexpr std::string_view kEscapedClosing = "\\u005d";

// A text that knows which of its bytes a member chose. Checking each value alone would miss a code
// that is spelt across two values, or by a template's "[" and a nickname.
class TracedText {
 public:
  TracedText(std::string_view text, bool fromMember)
      : text_(text), origins_(text.size(), fromMember ? kMember : kTrusted) {}

  void Replace(const Variable& variable, Case mode) {
    size_t found = Find(text_, variable.name, 0, mode);
    if (found == kNotFound) return;

    const TracedText value(variable.value.Text(), variable.value.IsFromMember());
    TracedText result("", false);
    size_t copied = 0;
    for (; found != kNotFound; found = Find(text_, variable.name, copied, mode)) {
      result.Append(*this, copied, found - copied);
      result.Append(value);
      copied = found + variable.name.size();
    }
    result.Append(*this, copied);
    *this = std::move(result);
  }

  // Byte by byte, since the host may not read by characters.
  std::string Disarmed() const {
    std::string text;
    for (size_t i = 0; i < text_.size(); ++i) {
      if (text_[i] == '[' && BeginsMembersFileCode(i)) {
        text += kEscapedOpening;
      } else {
        text += text_[i];
      }
    }
    return text;
  }

 private:
  static constexpr char kTrusted = 't';
  static constexpr char kMember = 'm';

  void Append(const TracedText& other, size_t offset = 0, size_t size = kNotFound) {
    text_.append(other.text_, offset, size);
    origins_.append(other.origins_, offset, size);
  }

  bool BeginsMembersFileCode(size_t offset) const {
    return std::ranges::any_of(kFileCodes, [&](std::string_view code) {
      return text_.compare(offset, code.size(), code) == 0 &&
             origins_.substr(offset, code.size()).find(kMember) != kNotFound;
    });
  }

  std::string text_;
  std::string origins_;
};

}  // namespace

std::string Value::Text() const {
  const auto* text = std::get_if<std::string>(&source_);
  return text ? *text : std::get<std::function<std::string()>>(source_)();
}

Value FromMember(Value value) {
  value.fromMember_ = true;
  return value;
}

std::string DisarmFileCodes(std::string_view text) { return TracedText(text, true).Disarmed(); }

std::string Fill(std::string_view text, const Variables& variables, Case mode) {
  TracedText filled(text, false);
  for (const Variable& variable : variables) filled.Replace(variable, mode);
  return filled.Disarmed();
}

Variable LineBreakVariable() { return {kStoredLineBreak, kLineBreak}; }

std::string TypedTemplate(std::string_view typed) {
  return ReplaceTextPairs(StoreLineBreaks(typed), {{kEscapedOpening, "["}, {kEscapedClosing, "]"}});
}

}  // namespace suiming
