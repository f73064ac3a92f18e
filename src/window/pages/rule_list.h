#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/entry_list.h"
#include "window/page.h"

// The one editor of the lists of rules: a list view, boxes that hold one rule, and the buttons that
// add, modify and delete a row. Only the page's Save writes, and it writes what the list shows.
namespace suiming::window {

// A rule's fields as they are stored, in the order of the columns after 序号.
using Cells = std::vector<std::string>;

inline Cells ToCells(std::initializer_list<std::string_view> fields) {
  return {fields.begin(), fields.end()};
}

inline constexpr std::string_view kSeparatorRefused = "内容不可包含[+]";

struct RuleList {
  // What a stored entry with too few fields leaves in the list. The next Save drops it.
  enum class Trace { kNone, kGapInNumbers, kBlankRow };

  std::string name;          // Of the list view.
  std::string buttonPrefix;  // Of the names of its three buttons.
  std::vector<ListColumn> columns;
  EntryList entries;

  // Between an entry and a row. An entry with too few fields has no cells.
  std::function<Cells(std::string_view entry)> parse;
  std::function<std::string(const TableRow&)> format;

  // Between the boxes and a row. There are no cells while a required box is empty, and a click
  // beside the rows shows a row without any.
  std::function<Cells(Form&)> compose;
  std::function<void(const TableRow&, Form&)> show;
  std::string_view whenIncomplete;  // The message, if there is one.

  Trace shortEntries = Trace::kGapInNumbers;
  size_t identifyingCells = 0;  // An added rule replaces those that agree in so many first cells.
  bool modifyRenumbers = false;
  bool savesEmptyCells = false;  // Otherwise a row with one is left out, and so is its number.
};

// RuleList's `parse` and `format`, for an entry format with Parse and Text.
template <typename Entry>
auto Parser(Cells (*cellsOf)(const Entry&)) {
  return [cellsOf](std::string_view text) {
    const std::optional<Entry> entry = Entry::Parse(text);
    return entry ? cellsOf(*entry) : Cells();
  };
}

template <typename Entry>
auto Formatter(Entry (*entryOf)(const TableRow&)) {
  return [entryOf](const TableRow& row) { return entryOf(row).Text(); };
}

// The list view above a titled frame, which holds `boxes` and then `note` and the three buttons.
Element RuleEditor(const RuleList& list, std::string_view title, Element boxes,
                   Element note = Blank());

// PageOf for a layout that holds the list's editor. The list is loaded and stored first.
Element RulePage(const RuleList& list, Page page, Element layout);

}  // namespace suiming::window
