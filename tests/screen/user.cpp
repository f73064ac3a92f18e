#include "screen/user.h"

#include <commctrl.h>

#include <stdexcept>
#include <vector>

#include "platform/win32/wide.h"
#include "toolkit/text.h"

namespace suiming::user {
namespace {

// With no `window`, the top-level ones.
std::vector<HWND> Descendants(HWND window) {
  std::vector<HWND> found;
  const auto add = [](HWND child, LPARAM list) __attribute__((stdcall)) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
  };
  const auto list = reinterpret_cast<LPARAM>(&found);
  window ? EnumChildWindows(window, add, list) : EnumWindows(add, list);
  return found;
}

// The last that matches, which is a check box rather than the box of the same title round it.
HWND AwaitVisible(HWND window, std::string_view what, const std::function<bool(HWND)>& matches) {
  HWND found = nullptr;
  Await(what, [&] {
    for (HWND each : Descendants(window)) {
      if (IsWindowVisible(each) && IsWindowEnabled(each) && matches(each)) found = each;
    }
    return found != nullptr;
  });
  return found;
}

bool IsOfClass(HWND window, const wchar_t* windowClass) {
  std::wstring name(64, L'\0');
  GetClassNameW(window, name.data(), static_cast<int>(name.size()));
  return lstrcmpiW(name.c_str(), windowClass) == 0;
}

POINT Centre(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Each event carries the point, so that a late one cannot land where the next click is aimed.
void ClickAt(HWND control, POINT point, Button button = Button::kLeft) {
  MapWindowPoints(control, nullptr, &point, 1);
  const LONG x = (point.x * 0x10000 + 0x8000) / GetSystemMetrics(SM_CXSCREEN);
  const LONG y = (point.y * 0x10000 + 0x8000) / GetSystemMetrics(SM_CYSCREEN);
  const DWORD down = button == Button::kLeft ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
  const DWORD up = button == Button::kLeft ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
  for (const DWORD change : {DWORD{0}, down, up}) {
    mouse_event(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | change, x, y, 0, 0);
  }
}

RECT RowRect(HWND list, int row) {
  Await("the row", [=] { return ListView_GetItemCount(list) > row; });
  RECT rect{.left = LVIR_BOUNDS};
  SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

void Stroke(WORD key, WORD character, DWORD flags) {
  for (const DWORD release : {DWORD{0}, DWORD{KEYEVENTF_KEYUP}}) {
    INPUT input{.type = INPUT_KEYBOARD};
    input.ki = {.wVk = key, .wScan = character, .dwFlags = flags | release};
    SendInput(1, &input, sizeof(input));
  }
}

}  // namespace

void Await(std::string_view what, const std::function<bool()>& condition) {
  const ULONGLONG deadline = GetTickCount64() + 60'000;
  while (!condition()) {
    if (GetTickCount64() > deadline) throw std::runtime_error(Concat("waited in vain for ", what));
    Sleep(20);
  }
}

HWND AwaitWindow(std::string_view title) { return Control(nullptr, title); }

HWND Control(HWND window, std::string_view caption) {
  return AwaitVisible(window, caption, [caption](HWND each) { return TextOf(each) == caption; });
}

HWND ControlOfClass(HWND window, const wchar_t* windowClass) {
  return AwaitVisible(window, Gbk(windowClass), [windowClass](HWND each) {
    RECT rect{};
    return GetWindowRect(each, &rect) && !IsRectEmpty(&rect) && IsOfClass(each, windowClass);
  });
}

HWND Field(HWND window, std::string_view label) {
  return GetWindow(Control(window, label), GW_HWNDNEXT);
}

std::string TextOf(HWND control) {
  std::wstring text(GetWindowTextLengthW(control), L'\0');
  text.resize(GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1));
  return Gbk(text);
}

void Click(HWND control, Button button) {
  RECT rect{};
  GetClientRect(control, &rect);
  ClickAt(control, Centre(rect), button);
}

void ClickTab(HWND tabs, int index) {
  RECT rect{};
  SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
  ClickAt(tabs, Centre(rect));
}

void ClickRow(HWND list, int row) { ClickAt(list, {100, Centre(RowRect(list, row)).y}); }

void ClickTick(HWND list, int row) { ClickAt(list, {10, Centre(RowRect(list, row)).y}); }

void ClickMenuItem(int index) {
  HWND popup = ControlOfClass(nullptr, L"#32768");
  const int count =
      GetMenuItemCount(reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0)));
  RECT rect{};
  GetClientRect(popup, &rect);
  ClickAt(popup, {rect.right / 2, rect.bottom * (2 * index + 1) / (2 * count)});
}

void Type(std::string_view text) {
  for (const wchar_t character : Wide(text)) Stroke(0, character, KEYEVENTF_UNICODE);
}

void PressKey(WORD key) { Stroke(key, 0, 0); }

std::string Answer(std::string_view title, int button) {
  HWND box = AwaitWindow(title);
  std::string text = TextOf(GetDlgItem(box, 0xFFFF));
  Click(GetDlgItem(box, button));
  Await("the message box to close", [box] { return !IsWindow(box); });
  return text;
}

}  // namespace suiming::user
