#pragma once

#include <string_view>

#include "settings/notice_setting.h"
#include "settings/violation_config_file.h"
#include "window/element.h"

// Groups of controls that several pages have.
namespace suiming::window {

// An edit box that is just wide enough for a count.
Element NumberEdit(std::string_view name);

// The combo box of what a violation leads to.
Element ActionCombo(std::string_view name);

// The button `name`, which puts `text` into the text area `box`.
Element DefaultButton(std::string_view name, std::string_view box, std::string_view text);

// A template's text area, under a line with `heading` and its default button.
Element TemplateEditor(Element heading, std::string_view defaultButton, std::string_view box,
                       const Setting& setting, std::string_view defaultText);

// The same with the notice's switch for a heading.
Element NoticeEditor(Element check, std::string_view defaultButton, std::string_view box,
                     const NoticeSetting& notice);

// A report's switch, and the edit box `receiver` for the QQ that gets it.
Element ReportEditor(Element check, std::string_view receiver, const violation::Report& report);

// A page's last line: `start`, and the Save button at the right.
Element Footer(Element start, std::string_view saveButton, std::string_view caption = "保存");

}  // namespace suiming::window
