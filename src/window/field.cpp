#include "window/field.h"

#include "settings/payment_password.h"
#include "toolkit/text.h"

namespace suiming::window {
namespace {

std::string ShownText(const Element& field, const std::string& stored) {
  if (field.kind == Kind::kTextArea) return RestoreLineBreaks(stored);
  if (field.kind == Kind::kPassword) return UnprotectPassword(stored).value_or("");
  return stored;
}

// Nothing when the system refuses to protect a password.
std::optional<std::string> StoredText(const Element& field, const Form& form,
                                      std::string_view before) {
  const std::string& text = form.Text(field.name);
  switch (field.kind) {
    case Kind::kCheck: return std::string(form.IsChecked(field.name) ? kOn : kOff);
    case Kind::kTextArea: return StoreLineBreaks(text);
    case Kind::kPassword:
      // One that was protected on another machine shows as empty, and must outlast a Save.
      if (form.IsChanged(field.name)) return ProtectPassword(WithoutLineBreaks(text));
      return IsProtectedPassword(before) ? std::string(before) : ProtectPassword(before);
    default: return WithoutLineBreaks(text);
  }
}

}  // namespace

void LoadField(const Element& field, Settings& settings, Form& form) {
  if (field.listFile) form.SetText(field.name, settings.ReadList(*field.listFile).Text());
  if (!field.setting) return;
  if (field.kind == Kind::kCheck) return form.SetChecked(field.name, settings.IsOn(*field.setting));
  form.SetText(field.name, ShownText(field, settings.GetOr(*field.setting, field.defaultText)));
}

bool StoreSetting(const Element& field, const Form& form, IniFile& ini) {
  if (!field.setting) return true;
  const auto& [section, key] = *field.setting;
  const std::string_view before = ini.Get(section.name, key);
  const std::optional<std::string> text = StoredText(field, form, before);
  // Written again, a value such as " " would lose the quotes that keep its outer blanks.
  if (!before.empty() && text == before) return true;
  return text && ini.Set(section.name, key, *text);
}

bool SaveListFile(const Element& field, Form& form, Settings& settings) {
  // An untouched box would erase whoever has been listed since it was loaded.
  if (!field.listFile || !form.IsChanged(field.name)) return true;
  const auto replace = [&](QQListFile& list) { list = QQListFile(form.Text(field.name)); };
  if (!settings.EditList(*field.listFile, replace)) return false;
  form.MarkSaved(field.name);
  return true;
}

}  // namespace suiming::window
