#include "window/win32/view.h"

#include <algorithm>

#include "platform/win32/wide.h"
#include "window/frame.h"
#include "window/win32/system_dialogs.h"

namespace suiming::window {
namespace {

constexpr UINT kWakeMessage = WM_APP;

void Attach(HWND handle, View* view) {
  SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
}

std::unique_ptr<Widget> MakeWidget(const Site& site) {
  switch (site.element.kind) {
    case Kind::kBox: return MakeBox(site);
    case Kind::kTabs:
    case Kind::kStack: return MakeTabs(site);
    case Kind::kPicture: return MakePicture(site);
    case Kind::kCheck: return MakeCheck(site);
    case Kind::kEdit:
    case Kind::kPassword:
    case Kind::kTextArea: return MakeEdit(site);
    case Kind::kCombo: return MakeCombo(site);
    case Kind::kList: return MakeList(site);
    case Kind::kButton: return MakeButton(site);
    case Kind::kFlatButton: return MakeFlatButton(site);
    default: return MakeLabel(site);
  }
}

}  // namespace

LRESULT CALLBACK View::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  std::optional<LRESULT> result;
  if (auto* view = reinterpret_cast<View*>(GetWindowLongPtrW(handle, GWLP_USERDATA))) {
    view->Guarded([&] { result = view->Handle(handle, message, wParam, lParam); });
  }
  return result ? *result : DefWindowProcW(handle, message, wParam, lParam);
}

View::View(const Context& context, HMODULE module, HWND owner)
    : module_(module), frame_(MakeFrame(owner)), model_(context, *this) {}

View::~View() {
  closing_ = true;  // No loop is left to take a request to quit.
  DestroyWindow(frame_);
}

void View::Run(const std::stop_token& stop) {
  const std::stop_callback closeOnStop(stop, [this] { PostMessageW(frame_, WM_CLOSE, 0, 0); });
  Attach(frame_, this);
  Fill(frame_, model_.Root(), {});
  Refresh();
  ShowWindow(frame_, SW_SHOW);

  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(frame_, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // A request to quit that is not the window's own is meant for the host's loop.
  if (!closing_) PostQuitMessage(static_cast<int>(message.wParam));
  if (failure_) std::rethrow_exception(failure_);
}

void View::Click(const Element& element) {
  model_.Click(element.name);
  Refresh();
}

void View::RightClick(const Element& element) {
  model_.RightClick(element.name);
  Refresh();
}

void View::Drop(const Element& element, std::string_view path) {
  model_.Drop(element.name, path);
  Refresh();
}

void View::Refresh() {
  // By index, because a tab that is shown for the first time adds its widgets.
  for (size_t next = 0; next < widgets_.size();) widgets_[next++]->Refresh();
}

HWND View::MakePanel(HWND parent, Rect rect, bool framed) {
  const RECT place = look_.Scaled(rect);
  HWND panel = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, L"", WS_CHILD, place.left,
                               place.top, place.right - place.left, place.bottom - place.top,
                               parent, nullptr, module_, nullptr);
  Attach(panel, this);
  if (framed) framedPanels_.push_back(panel);
  return panel;
}

void View::Fill(HWND parent, const Element& content, Rect room) {
  const Layout layout([this](std::string_view text) { return look_.TextWidth(text); });
  for (const auto& [element, rect] : layout.Arrange(content, room)) {
    widgets_.push_back(MakeWidget({*this, parent, *element, rect}));
  }
}

void View::Guarded(const std::function<void()>& body) noexcept {
  try {
    body();
  } catch (...) {
    failure_ = std::current_exception();
    Close();
  }
}

void View::ShowMessage(std::string_view text) { ShowMessageBox("信息：", text, MB_OK); }

std::optional<bool> View::Ask(std::string_view title, std::string_view question) {
  const int answer = ShowMessageBox(title, question, MB_YESNO);
  if (closing_ || (answer != IDYES && answer != IDNO)) return std::nullopt;
  return answer == IDYES;
}

std::optional<size_t> View::PopUpMenu(const std::vector<std::string_view>& items) {
  return TrackMenu(frame_, items);
}

std::optional<std::string> View::ChooseFile() { return AskForFile(frame_); }

bool View::SetClipboard(std::string_view text) { return CopyToClipboard(frame_, text); }

void View::Minimise() { CloseWindow(frame_); }

// A request to quit also ends the loop of a message box or a dialog that is open, which passes it
// on to the loop in Run.
void View::Close() {
  if (std::exchange(closing_, true)) return;
  EndMenu();
  PostQuitMessage(0);
}

void View::Wake() { PostMessageW(frame_, kWakeMessage, 0, 0); }

HWND View::MakeFrame(HWND owner) {
  const RECT area = WorkArea();
  const int width = look_.Scaled(kWindowSize.width);
  const int height = look_.Scaled(kWindowSize.height);
  HWND frame =
      CreateWindowExW(WS_EX_APPWINDOW | WS_EX_CONTROLPARENT, kWindowClass, Wide(kTitle).c_str(),
                      WS_POPUP | WS_BORDER | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                      (area.left + area.right - width) / 2, (area.top + area.bottom - height) / 2,
                      width, height, owner, nullptr, module_, nullptr);
  if (!frame) throw std::runtime_error("cannot create the settings window");
  return frame;
}

int View::ShowMessageBox(std::string_view title, std::string_view text, UINT buttons) {
  if (closing_) return 0;
  Refresh();
  return MessageBoxW(nullptr, Wide(text).c_str(), Wide(title).c_str(), buttons | MB_TASKMODAL);
}

std::optional<LRESULT> View::Handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kWakeMessage:
      model_.TakeDeliveries();
      Refresh();
      return 0;
    case WM_CLOSE:
      if (handle == frame_) Close();
      return 0;
    case WM_DESTROY:  // Early, when the host destroys the owner.
      if (handle == frame_) Close();
      return std::nullopt;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE && IsChild(frame_, GetFocus())) lastFocus_ = GetFocus();
      return std::nullopt;
    case WM_SETFOCUS:
      if (handle == frame_ && lastFocus_) SetFocus(lastFocus_);
      return 0;
    case WM_NCHITTEST:  // All that can be seen of the frame is the title strip, which drags it.
      return handle == frame_ ? std::optional<LRESULT>(HTCAPTION) : std::nullopt;
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT: PaintBackground(handle, reinterpret_cast<HDC>(wParam)); return TRUE;
    default: return HandleForChild(handle, message, wParam, lParam);
  }
}

std::optional<LRESULT> View::HandleForChild(HWND handle, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (Widget* widget = WidgetOf(reinterpret_cast<HWND>(lParam))) {
        widget->OnCommand(HIWORD(wParam));
      }
      return 0;
    case WM_NOTIFY: {
      auto& notice = *reinterpret_cast<NMHDR*>(lParam);
      Widget* widget = WidgetOf(notice.hwndFrom);
      return widget ? widget->OnNotify(notice) : 0;
    }
    case WM_DRAWITEM: {
      const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (Widget* widget = WidgetOf(item.hwndItem)) widget->OnDraw(item);
      return TRUE;
    }
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      const Widget* widget = WidgetOf(reinterpret_cast<HWND>(lParam));
      SetTextColor(dc, widget ? widget->TextColour() : kTextColour);
      SetBkColor(dc, BackgroundOf(handle));
      return reinterpret_cast<LRESULT>(look_.Brush(BackgroundOf(handle)));
    }
    default: return std::nullopt;
  }
}

void View::PaintBackground(HWND handle, HDC dc) const {
  RECT client{};
  GetClientRect(handle, &client);
  FillRect(dc, &client, look_.Brush(BackgroundOf(handle)));
  if (std::ranges::count(framedPanels_, handle) != 0)
    FrameRect(dc, &client, look_.Brush(kEdgeColour));
}

Widget* View::WidgetOf(HWND handle) const {
  const auto found = std::ranges::find(widgets_, handle, &Widget::Handle);
  return found == widgets_.end() ? nullptr : found->get();
}

}  // namespace suiming::window
