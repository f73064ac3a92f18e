#include "settings/default_menus.h"
#include "window/pages/blocks.h"
#include "window/pages/pages.h"
#include "window/pages/rule_list.h"

namespace suiming::window {
namespace {

constexpr std::string_view kMenus = "群管菜单_菜单";
constexpr std::string_view kTitleBox = "群管菜单_指令";
constexpr std::string_view kContentBox = "群管菜单_回复语句";

Cells CellsOf(const MenuEntry& entry) { return ToCells({entry.title, entry.content}); }
MenuEntry EntryOf(const TableRow& row) { return {row.Cell(1), row.Cell(2)}; }

Cells Compose(Form& form) {
  if (form.Text(kTitleBox).empty() || form.Text(kContentBox).empty()) return {};
  return CellsOf({form.Text(kTitleBox), StoreLineBreaks(form.Text(kContentBox))});
}

void Show(const TableRow& row, Form& form) {
  const MenuEntry entry = EntryOf(row);
  form.SetText(kTitleBox, entry.title);
  form.SetText(kContentBox, RestoreLineBreaks(entry.content));
}

void FillDefaultMenuList(Form& form) {
  Table& table = form.List(kMenus);
  table = {};
  for (const MenuEntry& entry : DefaultMenus()) table.AppendNumbered(CellsOf(entry));
}

void LoadMenuPage(const Context&, Settings&, Form& form) {
  if (form.List(kMenus).rows.empty()) FillDefaultMenuList(form);
}

}  // namespace

Element MenuPage() {
  const RuleList menus{.name = std::string(kMenus),
                       .buttonPrefix = "群管菜单_",
                       .columns = {{"菜单", 120}, {"回复", 400}},
                       .entries = menu::kEntries,
                       .parse = Parser(CellsOf),
                       .format = Formatter(EntryOf),
                       .compose = Compose,
                       .show = Show,
                       .shortEntries = RuleList::Trace::kBlankRow};
  const auto useDefaults = [](PageEvent& event) { FillDefaultMenuList(event.form); };
  return RulePage(menus, {.confirms = true, .load = LoadMenuPage},
                  Column({
                      RuleEditor(menus, "编辑菜单",
                                 Grid(2,
                                      {
                                          Label("指令："),
                                          Edit(kTitleBox),
                                          Label("回复语句："),
                                          TextArea(kContentBox).Height(160),
                                      }),
                                 Button("群管菜单_使用默认", "使用默认", useDefaults)),
                      Footer(Check("群管菜单_菜单开关", "开启菜单").Bind(menu::kEnabled),
                             "群管菜单_保存配置", "保存配置"),
                  }));
}

}  // namespace suiming::window
