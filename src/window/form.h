#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace suiming::window {

struct TableRow {
  std::vector<std::string> cells;
  bool ticked = false;

  // The empty text for a cell that the row lacks.
  std::string_view Cell(size_t column) const;
};

// What a list view holds.
struct Table {
  std::vector<TableRow> rows;
  std::optional<size_t> selected;

  // Appends a row whose first cell is its position, counted from 1.
  void AppendNumbered(std::vector<std::string> cells);

  // Null when no row is selected.
  TableRow* SelectedRow();

  void TickAll();
  void InvertTicks();
};

// What the window's controls hold, by their names. The screen mirrors it: the user's edits arrive
// here at once, and whatever a handler changes is shown when it returns. A control that was never
// given a value is empty.
class Form {
 public:
  // Of an edit box, a label or a combo box; of a picture, its file's bytes.
  const std::string& Text(std::string_view name) const;

  // A combo box takes the empty text for its first item, and shows a text that equals none of its
  // items as an extra one.
  void SetText(std::string_view name, std::string_view text);

  // Whether the text differs from the one that was last loaded or saved.
  bool IsChanged(std::string_view name) const;
  void MarkSaved(std::string_view name);

  bool IsChecked(std::string_view name) const;
  void SetChecked(std::string_view name, bool checked);

  const std::vector<std::string>& Items(std::string_view name) const;

  // Chooses the first.
  void SetItems(std::string_view name, std::vector<std::string> items);

  Table& List(std::string_view name) { return tables_[std::string(name)]; }
  const Table& List(std::string_view name) const;

  size_t CurrentTab(std::string_view name) const;
  void SetCurrentTab(std::string_view name, size_t index) { tabs_[std::string(name)] = index; }

  // Takes over the texts, checks and lists that a loader gave to `loaded`, and keeps the others.
  void Take(Form&& loaded);

 private:
  template <typename Value>
  using ByName = std::map<std::string, Value, std::less<>>;

  ByName<std::string> texts_;
  ByName<std::string> savedTexts_;
  ByName<bool> checks_;
  ByName<std::vector<std::string>> items_;
  ByName<Table> tables_;
  ByName<size_t> tabs_;
};

}  // namespace suiming::window
