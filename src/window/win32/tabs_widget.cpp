#include "platform/win32/wide.h"
#include "window/win32/view.h"
#include "window/win32/widget.h"

namespace suiming::window {
namespace {

Site CaptionsOf(Site site) {
  site.rect.height = site.element.items.empty() ? 0 : kTabCaptionsHeight;
  site.rect.width = static_cast<int>(site.element.items.size()) * kTabWidth + 4;
  return site;
}

// The control is only the row of captions, which a stack lacks. Each tab's content is a panel below
// it, which is filled when it is first shown: that keeps the window quick to open.
class TabsWidget final : public Widget {
 public:
  explicit TabsWidget(const Site& site)
      : Widget(CaptionsOf(site), WC_TABCONTROLW,
               TCS_FIXEDWIDTH | (site.element.items.empty() ? 0 : WS_TABSTOP)),
        parent_(site.parent),
        room_(site.rect),
        panels_(element_.children.size()) {
    const int captionsHeight = CaptionsOf(site).rect.height;
    room_.y += captionsHeight;
    room_.height -= captionsHeight;

    const Look& look = view_.GetLook();
    // Rounded down, or the captions of a full row would need scrolling.
    const int width = look.Scaled(kTabWidth * 100) / 100;
    Send(TCM_SETITEMSIZE, 0, static_cast<int>(MAKELPARAM(width, look.Scaled(captionsHeight) - 2)));
    for (size_t index = 0; index < element_.items.size(); ++index) {
      std::wstring caption = Wide(element_.items[index]);
      const TCITEMW item{.mask = TCIF_TEXT, .pszText = caption.data()};
      Send(TCM_INSERTITEMW, index, &item);
    }
  }

  void Refresh() override {
    const size_t current = GetForm().CurrentTab(Name());
    HWND& panel = panels_.at(current);
    if (panel && panel == shown_) return;
    if (!panel) panel = MakePanel(element_.children[current]);
    Send(TCM_SETCURSEL, current);
    if (shown_) ShowWindow(shown_, SW_HIDE);
    shown_ = panel;
    ShowWindow(shown_, SW_SHOWNA);
  }

  LRESULT OnNotify(NMHDR& notice) override {
    if (notice.code != TCN_SELCHANGE) return 0;
    GetForm().SetCurrentTab(Name(), Send(TCM_GETCURSEL));
    view_.Refresh();
    return 0;
  }

 private:
  HWND MakePanel(const Element& content) const {
    HWND panel = view_.MakePanel(parent_, room_, element_.kind == Kind::kTabs);
    // The Tab key follows this order, so the content comes straight after the captions.
    SetWindowPos(panel, Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    view_.Fill(
        panel, content,
        {kTabPadding, kTabPadding, room_.width - 2 * kTabPadding, room_.height - 2 * kTabPadding});
    return panel;
  }

  HWND parent_;
  Rect room_;
  std::vector<HWND> panels_;
  HWND shown_ = nullptr;
};

}  // namespace

std::unique_ptr<Widget> MakeTabs(const Site& site) { return std::make_unique<TabsWidget>(site); }

}  // namespace suiming::window
