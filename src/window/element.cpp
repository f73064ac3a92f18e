#include "window/element.h"

#include <utility>

namespace suiming::window {
namespace {

Element Control(Kind kind, std::string_view name, std::string_view text = {}) {
  return {.kind = kind, .name = std::string(name), .text = std::string(text)};
}

}  // namespace

Element Element::Width(int width) && {
  bounds.width = width;
  return std::move(*this);
}

Element Element::Height(int height) && {
  bounds.height = height;
  return std::move(*this);
}

Element Element::Weight(int share) && {
  weight = share;
  return std::move(*this);
}

Element Element::At(Rect place) && {
  bounds = place;
  return std::move(*this);
}

Element Element::Named(std::string_view controlName) && {
  name = controlName;
  return std::move(*this);
}

Element Element::Bind(const Setting& stored, std::string_view whenEmpty) && {
  setting = stored;
  defaultText = whenEmpty;
  return std::move(*this);
}

Element Element::Bind(const ListFile& stored) && {
  listFile = stored;
  return std::move(*this);
}

Element Element::StartingAt(std::string_view item) && {
  text = item;
  return std::move(*this);
}

Element Element::WithTicks() && {
  hasTicks = true;
  return std::move(*this);
}

Element Element::Saving() && {
  saves = true;
  return std::move(*this);
}

Element Element::OnClick(Handler handler) && {
  onClick = std::move(handler);
  return std::move(*this);
}

Element Element::OnRightClick(Handler handler) && {
  onRightClick = std::move(handler);
  return std::move(*this);
}

Element Element::OnDrop(DropHandler handler) && {
  onDrop = std::move(handler);
  return std::move(*this);
}

Element Grid(size_t columns, Elements cells) {
  return {.kind = Kind::kGrid, .children = std::move(cells), .gridColumns = columns};
}

Element Row(Elements cells) {
  const size_t columns = cells.size();
  return Grid(columns, std::move(cells));
}

Element Column(Elements cells) { return Grid(1, std::move(cells)); }

Element Canvas(Elements children) {
  return {.kind = Kind::kCanvas, .children = std::move(children)};
}

Element Space() { return {.kind = Kind::kSpace}; }
Element Blank() { return Column({}); }

Element Box(std::string_view title, Element content) {
  Element box = Control(Kind::kBox, {}, title);
  box.children.push_back(std::move(content));
  return box;
}

Element Tabs(std::string_view name, std::vector<Tab> tabs) {
  Element element = Control(Kind::kTabs, name);
  for (Tab& tab : tabs) {
    element.items.emplace_back(tab.caption);
    element.children.push_back(std::move(tab.content));
  }
  return element;
}

Element Stack(std::string_view name, Elements contents) {
  Element stack = Control(Kind::kStack, name);
  stack.children = std::move(contents);
  return stack;
}

Element Label(std::string_view text) { return Control(Kind::kLabel, {}, text); }
Element Hint(std::string_view text) { return Control(Kind::kHint, {}, text); }
Element Picture(std::string_view name) { return Control(Kind::kPicture, name); }

Element Check(std::string_view name, std::string_view caption) {
  return Control(Kind::kCheck, name, caption);
}

Element Edit(std::string_view name) { return Control(Kind::kEdit, name); }
Element Password(std::string_view name) { return Control(Kind::kPassword, name); }
Element TextArea(std::string_view name) { return Control(Kind::kTextArea, name); }

Element Combo(std::string_view name, const std::vector<std::string_view>& items) {
  Element combo = Control(Kind::kCombo, name);
  combo.items.assign(items.begin(), items.end());
  return combo;
}

Element List(std::string_view name, std::vector<ListColumn> columns) {
  Element list = Control(Kind::kList, name);
  list.columns = std::move(columns);
  return list;
}

Element Button(std::string_view name, std::string_view caption, Handler onClick) {
  return Control(Kind::kButton, name, caption).OnClick(std::move(onClick));
}

Element FlatButton(std::string_view name, std::string_view caption, Handler onClick) {
  return Control(Kind::kFlatButton, name, caption).OnClick(std::move(onClick));
}

}  // namespace suiming::window
