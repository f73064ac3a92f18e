#pragma once

#include <windows.h>
// The common controls need the declarations above.
#include <commctrl.h>

#include <memory>
#include <string>

#include "window/layout.h"

namespace suiming::window {

class Form;
class View;

// Where an element is to be shown.
struct Site {
  View& view;
  HWND parent;
  const Element& element;
  Rect rect;
};

// A message's parameter, which is a number or an address.
struct Word {
  Word(int number) : bits(number) {}
  Word(size_t number) : bits(number) {}
  Word(const void* address) : bits(reinterpret_cast<WPARAM>(address)) {}

  WPARAM bits;
};

// The control that shows one element. Its window is destroyed with its parent's.
class Widget {
 public:
  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  virtual ~Widget() = default;

  HWND Handle() const { return handle_; }

  // Brings the control into line with the Form.
  virtual void Refresh() {}

  // What the control tells its parent.
  virtual void OnCommand(int /*code*/) {}
  virtual LRESULT OnNotify(NMHDR& /*notice*/) { return 0; }
  virtual void OnDraw(const DRAWITEMSTRUCT& /*item*/) {}
  virtual COLORREF TextColour() const;

 protected:
  Widget(const Site& site, const wchar_t* windowClass, DWORD style, DWORD exStyle = 0);

  LRESULT Send(UINT message, Word wParam = 0, Word lParam = 0) const {
    return SendMessageW(handle_, message, wParam.bits, static_cast<LPARAM>(lParam.bits));
  }

  Form& GetForm() const;
  const std::string& Name() const { return element_.name; }

  // Disables a control that saves while the pages are being loaded.
  void RefreshEnabled() const;

  View& view_;
  const Element& element_;

 private:
  HWND handle_;
};

std::unique_ptr<Widget> MakeLabel(const Site& site);
std::unique_ptr<Widget> MakeBox(const Site& site);
std::unique_ptr<Widget> MakeButton(const Site& site);
std::unique_ptr<Widget> MakeFlatButton(const Site& site);
std::unique_ptr<Widget> MakeCheck(const Site& site);
std::unique_ptr<Widget> MakeEdit(const Site& site);
std::unique_ptr<Widget> MakeCombo(const Site& site);
std::unique_ptr<Widget> MakeList(const Site& site);
std::unique_ptr<Widget> MakeTabs(const Site& site);
std::unique_ptr<Widget> MakePicture(const Site& site);

}  // namespace suiming::window
