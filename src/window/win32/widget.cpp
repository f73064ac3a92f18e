#include "window/win32/widget.h"

#include "platform/win32/wide.h"
#include "window/win32/view.h"

namespace suiming::window {

Widget::Widget(const Site& site, const wchar_t* windowClass, DWORD style, DWORD exStyle)
    : view_(site.view), element_(site.element) {
  const RECT rect = view_.GetLook().Scaled(site.rect);
  handle_ =
      CreateWindowExW(exStyle, windowClass, Wide(element_.text).c_str(),
                      WS_CHILD | WS_VISIBLE | style, rect.left, rect.top, rect.right - rect.left,
                      rect.bottom - rect.top, site.parent, nullptr, view_.Module(), nullptr);
  Send(WM_SETFONT, view_.GetLook().Get(Font::kText));
}

COLORREF Widget::TextColour() const { return kTextColour; }

Form& Widget::GetForm() const { return view_.Model().GetForm(); }

void Widget::RefreshEnabled() const {
  if (element_.saves) EnableWindow(handle_, !view_.Model().IsLoading());
}

}  // namespace suiming::window
