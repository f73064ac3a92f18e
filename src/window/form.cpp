#include "window/form.h"

#include <utility>

namespace suiming::window {
namespace {

template <typename Map>
const typename Map::mapped_type& ValueOf(const Map& values, std::string_view name) {
  static const typename Map::mapped_type kEmpty{};
  const auto found = values.find(name);
  return found == values.end() ? kEmpty : found->second;
}

}  // namespace

std::string_view TableRow::Cell(size_t column) const {
  return column < cells.size() ? cells[column] : std::string_view();
}

void Table::AppendNumbered(std::vector<std::string> cells) {
  cells.insert(cells.begin(), std::to_string(rows.size() + 1));
  rows.push_back({std::move(cells)});
}

TableRow* Table::SelectedRow() {
  return selected && *selected < rows.size() ? &rows[*selected] : nullptr;
}

void Table::TickAll() {
  for (TableRow& row : rows) row.ticked = true;
}

void Table::InvertTicks() {
  for (TableRow& row : rows) row.ticked = !row.ticked;
}

const std::string& Form::Text(std::string_view name) const { return ValueOf(texts_, name); }

void Form::SetText(std::string_view name, std::string_view text) {
  if (text.empty() && !Items(name).empty()) text = Items(name).front();
  texts_[std::string(name)] = text;
}

bool Form::IsChanged(std::string_view name) const {
  return Text(name) != ValueOf(savedTexts_, name);
}

void Form::MarkSaved(std::string_view name) { savedTexts_[std::string(name)] = Text(name); }

bool Form::IsChecked(std::string_view name) const { return ValueOf(checks_, name); }

void Form::SetChecked(std::string_view name, bool checked) { checks_[std::string(name)] = checked; }

const std::vector<std::string>& Form::Items(std::string_view name) const {
  return ValueOf(items_, name);
}

void Form::SetItems(std::string_view name, std::vector<std::string> items) {
  items_[std::string(name)] = std::move(items);
  SetText(name, "");
}

const Table& Form::List(std::string_view name) const { return ValueOf(tables_, name); }

size_t Form::CurrentTab(std::string_view name) const { return ValueOf(tabs_, name); }

void Form::Take(Form&& loaded) {
  for (const auto& [name, text] : loaded.texts_) {
    SetText(name, text);
    MarkSaved(name);
  }
  for (const auto& [name, checked] : loaded.checks_) SetChecked(name, checked);
  for (auto& [name, table] : loaded.tables_) List(name) = std::move(table);
}

}  // namespace suiming::window
