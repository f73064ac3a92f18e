// Labels, boxes and the kinds of button.

#include "platform/win32/wide.h"
#include "window/win32/view.h"
#include "window/win32/widget.h"

namespace suiming::window {
namespace {

class LabelWidget final : public Widget {
 public:
  explicit LabelWidget(const Site& site)
      : Widget(site, WC_STATICW, SS_NOPREFIX | Alignment(site)), shown_(element_.text) {}

  void Refresh() override {
    if (Name().empty() || shown_ == GetForm().Text(Name())) return;
    shown_ = GetForm().Text(Name());
    SetWindowTextW(Handle(), Wide(shown_).c_str());
  }

  COLORREF TextColour() const override {
    return element_.kind == Kind::kHint ? kHintColour : kTextColour;
  }

 private:
  // A single line is centred, like the text of the control beside it.
  static DWORD Alignment(const Site& site) {
    return site.rect.height > kLineHeight ? SS_LEFT : SS_CENTERIMAGE;
  }

  std::string shown_;
};

class BoxWidget final : public Widget {
 public:
  explicit BoxWidget(const Site& site) : Widget(site, WC_BUTTONW, BS_GROUPBOX) {
    Send(WM_SETFONT, view_.GetLook().Get(Font::kTitle));
  }
};

class ButtonWidget : public Widget {
 public:
  explicit ButtonWidget(const Site& site) : Widget(site, WC_BUTTONW, WS_TABSTOP | BS_PUSHBUTTON) {}

  void Refresh() override { RefreshEnabled(); }

  void OnCommand(int code) override {
    if (code == BN_CLICKED) view_.Click(element_);
  }
};

class FlatButtonWidget final : public ButtonWidget {
 public:
  using ButtonWidget::ButtonWidget;

  void Refresh() override {
    if (current_ == GetForm().IsChecked(Name())) return;
    current_ = !current_;
    InvalidateRect(Handle(), nullptr, FALSE);
  }

  LRESULT OnNotify(NMHDR& notice) override {
    if (notice.code != NM_CUSTOMDRAW) return 0;
    const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(notice);
    if (draw.dwDrawStage != CDDS_PREERASE && draw.dwDrawStage != CDDS_PREPAINT) return 0;
    Paint(draw.hdc, draw.rc, draw.uItemState);
    return CDRF_SKIPDEFAULT;
  }

 private:
  void Paint(HDC dc, RECT rect, UINT state) const {
    const int saved = SaveDC(dc);
    const bool hot = (state & (CDIS_HOT | CDIS_SELECTED)) != 0;
    FillRect(dc, &rect,
             view_.GetLook().Brush(current_ ? kAccentColour
                                   : hot    ? kHoverColour
                                            : kStripColour));
    const std::wstring caption = Wide(element_.text);
    SelectObject(dc, view_.GetLook().Get(caption.size() == 1 ? Font::kSymbol : Font::kLarge));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, current_ ? kPageColour : kTextColour);
    DrawTextW(dc, caption.c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if ((state & CDIS_FOCUS) != 0 && !current_) {
      InflateRect(&rect, -2, -2);
      DrawFocusRect(dc, &rect);
    }
    RestoreDC(dc, saved);
  }

  bool current_ = false;
};

class CheckWidget final : public Widget {
 public:
  explicit CheckWidget(const Site& site) : Widget(site, WC_BUTTONW, WS_TABSTOP | BS_CHECKBOX) {}

  void Refresh() override {
    RefreshEnabled();
    Send(BM_SETCHECK, GetForm().IsChecked(Name()) ? BST_CHECKED : BST_UNCHECKED);
  }

  void OnCommand(int code) override {
    if (code != BN_CLICKED) return;
    GetForm().SetChecked(Name(), !GetForm().IsChecked(Name()));
    view_.Click(element_);
  }
};

}  // namespace

std::unique_ptr<Widget> MakeLabel(const Site& site) { return std::make_unique<LabelWidget>(site); }
std::unique_ptr<Widget> MakeBox(const Site& site) { return std::make_unique<BoxWidget>(site); }
std::unique_ptr<Widget> MakeCheck(const Site& site) { return std::make_unique<CheckWidget>(site); }

std::unique_ptr<Widget> MakeButton(const Site& site) {
  return std::make_unique<ButtonWidget>(site);
}

std::unique_ptr<Widget> MakeFlatButton(const Site& site) {
  return std::make_unique<FlatButtonWidget>(site);
}

}  // namespace suiming::window
