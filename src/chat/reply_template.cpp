#include "chat/reply_template.h"

#include "chat/traced_text.h"
#include "settings/setting.h"

namespace suiming {

std::string Value::Text() const {
  const auto* text = std::get_if<std::string>(&source_);
  return text ? *text : std::get<std::function<std::string()>>(source_)();
}

Value FromMember(Value value) {
  value.fromMember_ = true;
  return value;
}

std::string DisarmFileCodes(std::string_view text) {
  return TracedText(FromMember(text)).Disarmed();
}

std::string Fill(std::string_view text, const Variables& variables, Case mode) {
  TracedText filled(text);
  for (const Variable& variable : variables) filled.Replace(variable, mode);
  return filled.Disarmed();
}

Variable LineBreakVariable() { return {kStoredLineBreak, kLineBreak}; }

std::string TypedTemplate(std::string_view typed) {
  return ReplaceTextPairs(StoreLineBreaks(typed), {{kEscapedOpening, "["}, {kEscapedClosing, "]"}});
}

}  // namespace suiming
