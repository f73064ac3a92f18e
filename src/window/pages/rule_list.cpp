#include "window/pages/rule_list.h"

#include <algorithm>
#include <span>
#include <utility>

#include "settings/entry_fields.h"
#include "toolkit/text.h"

namespace suiming::window {
namespace {

std::span<std::string> FieldsOf(TableRow& row) { return std::span(row.cells).subspan(1); }

void Renumber(Table& table, size_t index) {
  table.rows[index].cells.front() = std::to_string(index + 1);
}

void RenumberAll(Table& table) {
  for (size_t index = 0; index < table.rows.size(); ++index) Renumber(table, index);
}

void Load(const RuleList& list, Settings& settings, Table& table) {
  size_t position = 0;
  for (const IniEntry& entry : settings.Entries(list.entries.section)) {
    ++position;
    if (Cells cells = list.parse(entry.value); !cells.empty()) {
      cells.insert(cells.begin(), std::to_string(position));
      table.rows.push_back({std::move(cells)});
    } else if (list.shortEntries == RuleList::Trace::kBlankRow) {
      table.rows.push_back({Cells(1 + list.columns.size())});
    }
  }
  if (list.shortEntries == RuleList::Trace::kNone) RenumberAll(table);
}

void Store(const RuleList& list, const Table& table, IniFile& ini) {
  const std::string_view section = list.entries.section.name;
  ini.Clear(section);
  int64_t position = 0;
  for (const TableRow& row : table.rows) {
    ++position;
    const bool complete = std::find(row.cells.begin() + 1, row.cells.end(), "") == row.cells.end();
    if (!complete && !list.savesEmptyCells) continue;
    ini.Set(section, list.entries.Key(position), list.format(row));
  }
}

// The rule in the boxes. When it cannot be stored, the user is told why and there are no cells.
Cells TakeRule(const RuleList& list, PageEvent& event) {
  Cells cells = list.compose(event.form);
  if (cells.empty() && !list.whenIncomplete.empty()) event.desktop.ShowMessage(list.whenIncomplete);
  for (std::string& cell : cells) cell = WithoutLineBreaks(cell);
  if (std::ranges::all_of(cells, FitsInField)) return cells;
  event.desktop.ShowMessage(kSeparatorRefused);
  return {};
}

void RemoveSameRules(const RuleList& list, const Cells& cells, Table& table) {
  const auto isSame = [identity = std::span(cells).first(list.identifyingCells)](TableRow& row) {
    return std::ranges::equal(identity, FieldsOf(row).first(identity.size()));
  };
  if (list.identifyingCells == 0 || std::erase_if(table.rows, isSame) == 0) return;
  table.selected.reset();
  RenumberAll(table);
}

void OnAddClicked(const RuleList& list, PageEvent& event) {
  Cells cells = TakeRule(list, event);
  if (cells.empty()) return;
  Table& table = event.form.List(list.name);
  RemoveSameRules(list, cells, table);
  table.AppendNumbered(std::move(cells));
}

void OnModifyClicked(const RuleList& list, PageEvent& event) {
  Cells cells = TakeRule(list, event);
  Table& table = event.form.List(list.name);
  TableRow* row = table.SelectedRow();
  if (cells.empty() || !row) return;
  std::ranges::move(cells, FieldsOf(*row).begin());
  if (list.modifyRenumbers) Renumber(table, row - table.rows.data());
}

void OnDeleteClicked(const RuleList& list, PageEvent& event) {
  Table& table = event.form.List(list.name);
  if (const TableRow* row = table.SelectedRow()) {
    table.rows.erase(table.rows.begin() + (row - table.rows.data()));
  }
  table.selected.reset();
  RenumberAll(table);
}

void OnRowClicked(const RuleList& list, PageEvent& event) {
  const TableRow* row = event.form.List(list.name).SelectedRow();
  list.show(row ? *row : TableRow(), event.form);
}

}  // namespace

Element RuleEditor(const RuleList& list, std::string_view title, Element boxes, Element note) {
  const auto button = [&list](std::string_view caption, auto onClick) {
    return Button(Concat(list.buttonPrefix, caption), caption, std::bind_front(onClick, list))
        .Width(80);
  };
  std::vector<ListColumn> columns = list.columns;
  columns.insert(columns.begin(), {"序号", 50});
  return Column({
      List(list.name, std::move(columns)).OnClick(std::bind_front(OnRowClicked, list)),
      Box(title, Column({std::move(boxes),
                         Row({std::move(note), Space(), button("添加", OnAddClicked),
                              button("修改", OnModifyClicked), button("删除", OnDeleteClicked)})})),
  });
}

Element RulePage(const RuleList& list, Page page, Element layout) {
  page.file = list.entries.section.file;
  page.load = [list, rest = page.load](const Context& context, Settings& settings, Form& form) {
    Load(list, settings, form.List(list.name));
    if (rest) rest(context, settings, form);
  };
  page.store = [list, rest = page.store](const Form& form, IniFile& ini) {
    Store(list, form.List(list.name), ini);
    if (rest) rest(form, ini);
  };
  return PageOf(std::move(page), std::move(layout));
}

}  // namespace suiming::window
