#pragma once

#include "settings/settings.h"
#include "window/element.h"
#include "window/form.h"

// How a bound control's value gets from its file into the Form, and back.
namespace suiming::window {

void LoadField(const Element& field, Settings& settings, Form& form);

// Each passes over a control that is bound in the other way, and returns false when it failed.
[[nodiscard]] bool StoreSetting(const Element& field, const Form& form, IniFile& ini);
[[nodiscard]] bool SaveListFile(const Element& field, Form& form, Settings& settings);

}  // namespace suiming::window
