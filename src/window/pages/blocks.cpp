#include "window/pages/blocks.h"

#include <utility>

#include "toolkit/text.h"
#include "window/page.h"

namespace suiming::window {

Element NumberEdit(std::string_view name) { return Edit(name).Width(56); }

Element ActionCombo(std::string_view name) {
  return Combo(name, {violation::kActionChoices.begin(), violation::kActionChoices.end()});
}

Element DefaultButton(std::string_view name, std::string_view box, std::string_view text) {
  const auto restore = [box = std::string(box), text = std::string(text)](PageEvent& event) {
    event.form.SetText(box, text);
  };
  return Button(name, "默认", restore);
}

Element TemplateEditor(Element heading, std::string_view defaultButton, std::string_view box,
                       const Setting& setting, std::string_view defaultText) {
  return Column({Row({std::move(heading), Space(), DefaultButton(defaultButton, box, defaultText)}),
                 TextArea(box).Bind(setting, defaultText)});
}

Element NoticeEditor(Element check, std::string_view defaultButton, std::string_view box,
                     const NoticeSetting& notice) {
  return TemplateEditor(std::move(check).Bind(notice.enabled), defaultButton, box, notice.text,
                        notice.defaultText);
}

Element ReportEditor(Element check, std::string_view receiver, const violation::Report& report) {
  return Row({std::move(check).Bind(report.enabled).Width(136),
              Edit(receiver).Bind(report.receiver).Width(140)});
}

Element Footer(Element start, std::string_view saveButton, std::string_view caption) {
  return Row({std::move(start), Space(), SaveButton(saveButton, caption)});
}

}  // namespace suiming::window
