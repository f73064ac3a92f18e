#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/setting.h"

// The window is described by one tree of elements: what there is, how it is arranged, which setting
// a control shows and what a click does. Sizes are pixels at 96 DPI.
namespace suiming::window {

struct Page;
struct PageEvent;

using Handler = std::function<void(PageEvent&)>;
using DropHandler = std::function<void(PageEvent&, std::string_view path)>;

enum class Kind {
  kGrid,
  kCanvas,
  kSpace,
  kBox,
  kTabs,
  kStack,
  kLabel,
  kHint,
  kPicture,
  kCheck,
  kEdit,
  kPassword,
  kTextArea,
  kCombo,
  kList,
  kButton,
  kFlatButton,
};

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

struct ListColumn {
  std::string_view title;
  int width;  // The last column also takes whatever room is left.
};

struct Element {
  // A width or height that is given is fixed. Without one, edit boxes, lists, boxes and whatever
  // holds them share the room that is left, by their weights.
  Element Width(int width) &&;
  Element Height(int height) &&;
  Element Weight(int share) &&;
  Element At(Rect place) &&;  // On a canvas.

  // Gives the control a name, and a label with it a text that the Form can change.
  Element Named(std::string_view controlName) &&;

  // Has the control loaded and saved with its page. A check box stores a switch, a text area its
  // text with "[换行]", a password box the protected form, any other its text as one line.
  // `whenEmpty` is shown for an empty value.
  Element Bind(const Setting& stored, std::string_view whenEmpty = {}) &&;

  // A text area that holds a whole list file.
  Element Bind(const ListFile& stored) &&;

  // The item that a combo box shows when the window opens, in place of its first.
  Element StartingAt(std::string_view item) &&;

  // Each row of the list has a check box.
  Element WithTicks() &&;

  // The control writes files, so it is disabled while the pages are being loaded.
  Element Saving() &&;

  // A list's handlers run for a click anywhere in it, once the click has set the selection. A check
  // box's and a combo box's run when the user has changed it.
  Element OnClick(Handler handler) &&;
  Element OnRightClick(Handler handler) &&;
  Element OnDrop(DropHandler handler) &&;  // Of a file, on an edit box or a text area.

  Kind kind = Kind::kGrid;
  std::string name;  // The key of its value in the Form, and unique in the window.
  std::string text;
  std::vector<Element> children;
  size_t gridColumns = 1;
  Rect bounds;
  int weight = 1;

  std::vector<std::string> items;  // Of a combo box; the captions of tabs.
  std::vector<ListColumn> columns;
  bool hasTicks = false;
  bool saves = false;

  std::optional<Setting> setting;
  std::optional<ListFile> listFile;
  std::string defaultText;

  Handler onClick;
  Handler onRightClick;
  DropHandler onDrop;

  std::shared_ptr<const Page> page;  // Set on the element that holds a whole page.
};

using Elements = std::vector<Element>;

// The cells are given row by row.
Element Grid(size_t columns, Elements cells);
Element Row(Elements cells);
Element Column(Elements cells);

// Its children stand where their At puts them.
Element Canvas(Elements children);

Element Space();  // Takes the room that is left in a row.
Element Blank();  // An empty cell.

// A titled frame.
Element Box(std::string_view title, Element content);

struct Tab {
  std::string_view caption;
  Element content;
};

Element Tabs(std::string_view name, std::vector<Tab> tabs);

// Tabs without captions, which only Form::SetCurrentTab turns.
Element Stack(std::string_view name, Elements contents);

// Neither wraps by itself: a text of several lines has CR LF between them. A hint is grey.
Element Label(std::string_view text);
Element Hint(std::string_view text);

// A PNG or JPEG, cut to a circle.
Element Picture(std::string_view name);

Element Check(std::string_view name, std::string_view caption);
Element Edit(std::string_view name);
Element Password(std::string_view name);
Element TextArea(std::string_view name);
Element Combo(std::string_view name, const std::vector<std::string_view>& items);
Element List(std::string_view name, std::vector<ListColumn> columns);
Element Button(std::string_view name, std::string_view caption, Handler onClick);

// For the title strip. It stands out while the Form has it checked.
Element FlatButton(std::string_view name, std::string_view caption, Handler onClick);

}  // namespace suiming::window
