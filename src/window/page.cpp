#include "window/page.h"

#include <utility>

#include "toolkit/text.h"
#include "window/field.h"

namespace suiming::window {
namespace {

void CollectFields(const Element& element, Elements& fields) {
  if (element.page) return;
  if (element.setting || element.listFile) fields.push_back(element);
  for (const Element& child : element.children) CollectFields(child, fields);
}

bool IsPerGroup(const Page& page) { return page.file && page.file->scope == Scope::kGroup; }

bool CanWrite(const PageEvent& event) {
  return event.loaded && (event.group != 0 || !IsPerGroup(event.page));
}

// Nothing when the question was not answered.
std::optional<std::vector<GroupNumber>> ChooseSaveTargets(PageEvent& event) {
  if (!IsPerGroup(event.page)) return std::vector{event.group};
  const std::optional<bool> toTicked =
      event.desktop.Ask("配置方式", "点击是则将当前配置批量应用到选中群 否则应用到当前配置群号");
  if (!toTicked) return std::nullopt;
  if (!*toTicked) return std::vector{event.group};

  std::vector<GroupNumber> targets;
  for (const TableRow& row : event.form.List(kGroupList).rows) {
    if (row.ticked) targets.push_back(ToInt64(row.Cell(0)));
  }
  return targets;
}

bool WriteFile(const Page& page, const Form& form, Settings settings) {
  bool complete = true;
  const auto store = [&](IniFile& ini) {
    for (const Element& field : page.fields) complete &= StoreSetting(field, form, ini);
    if (page.store) page.store(form, ini);
  };
  return page.file && settings.Edit(*page.file, store) && complete;
}

void SavePage(PageEvent& event) {
  const Page& page = event.page;
  if (!CanWrite(event)) return event.desktop.ShowMessage(kSaveFailed);
  const std::string_view objection = page.objection ? page.objection(event.form) : "";
  if (!objection.empty()) return event.desktop.ShowMessage(objection);
  const auto targets = ChooseSaveTargets(event);
  if (!targets) return;

  Settings chosen(event.context.store, event.robot, event.group);
  bool saved = !(page.confirms && targets->empty());
  for (const GroupNumber target : *targets) {
    saved &= WriteFile(page, event.form, chosen.ForGroup(target));
  }
  // Whatever the targets are, the black and white lists stay with the group that they came from.
  for (const Element& field : page.fields) saved &= SaveListFile(field, event.form, chosen);

  if (!saved) return event.desktop.ShowMessage(kSaveFailed);
  for (const Element& field : page.fields) event.form.MarkSaved(field.name);
  if (page.confirms) event.desktop.ShowMessage("保存成功");
}

}  // namespace

Element PageOf(Page page, Element layout) {
  CollectFields(layout, page.fields);
  layout.page = std::make_shared<const Page>(std::move(page));
  return layout;
}

bool LoadPage(const Page& page, const Context& context, Settings settings, Form& form) {
  for (const Element& field : page.fields) LoadField(field, settings, form);
  if (page.load) page.load(context, settings, form);
  return settings.FailedPath().empty();
}

void TidyWhileLoading(const Settings& settings, const DataFile& file,
                      const std::function<void(IniFile&)>& change) {
  if (settings.Group() != 0) BestEffort(settings.ForGroup(settings.Group()).Edit(file, change));
}

Element SaveButton(std::string_view name, std::string_view caption) {
  return Button(name, caption, SavePage).Width(104).Saving();
}

bool WriteNow(PageEvent& event, const std::function<bool(Settings&)>& write) {
  Settings settings(event.context.store, event.robot, event.group);
  const bool written = CanWrite(event) && write(settings);
  if (!written) event.desktop.ShowMessage(kSaveFailed);
  return written;
}

Handler Menu(std::vector<MenuItem> items) {
  return [items = std::move(items)](PageEvent& event) {
    std::vector<std::string_view> captions;
    captions.reserve(items.size());
    for (const MenuItem& item : items) captions.push_back(item.caption);
    if (const auto chosen = event.desktop.PopUpMenu(captions)) items.at(*chosen).onChosen(event);
  };
}

Handler TickAll(std::string_view list) {
  return [list = std::string(list)](PageEvent& event) { event.form.List(list).TickAll(); };
}

Handler InvertTicks(std::string_view list) {
  return [list = std::string(list)](PageEvent& event) { event.form.List(list).InvertTicks(); };
}

}  // namespace suiming::window
