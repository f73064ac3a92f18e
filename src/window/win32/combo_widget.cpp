#include <algorithm>

#include "platform/win32/wide.h"
#include "window/win32/view.h"
#include "window/win32/widget.h"

namespace suiming::window {
namespace {

// A combo box is created with the height that it has when it is open.
Site WithRoomToDrop(Site site) {
  site.rect.y += 1;
  site.rect.height *= 12;
  return site;
}

class ComboWidget final : public Widget {
 public:
  explicit ComboWidget(const Site& site)
      : Widget(WithRoomToDrop(site), WC_COMBOBOXW, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST) {}

  void Refresh() override {
    // While the list is open its selection follows the mouse.
    if (Send(CB_GETDROPPEDSTATE) != 0) return;
    const std::string& text = GetForm().Text(Name());
    std::vector<std::string> items = GetForm().Items(Name());
    const size_t index = std::ranges::find(items, text) - items.begin();
    if (index == items.size() && !text.empty()) items.push_back(text);

    if (items != shown_) {
      Send(CB_RESETCONTENT);
      for (const std::string& item : items) Send(CB_ADDSTRING, 0, Wide(item).c_str());
      shown_ = std::move(items);
    }
    if (Selection() != index) Send(CB_SETCURSEL, index);
  }

  void OnCommand(int code) override {
    if (code == CBN_CLOSEUP) view_.RefreshSoon();
    if (code != CBN_SELENDOK || Selection() >= shown_.size()) return;
    GetForm().SetText(Name(), shown_[Selection()]);
    view_.Click(element_);
  }

 private:
  size_t Selection() const { return Send(CB_GETCURSEL); }

  std::vector<std::string> shown_;
};

}  // namespace

std::unique_ptr<Widget> MakeCombo(const Site& site) { return std::make_unique<ComboWidget>(site); }

}  // namespace suiming::window
