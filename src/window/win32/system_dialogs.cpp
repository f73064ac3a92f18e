#include "window/win32/system_dialogs.h"

#include <commdlg.h>

#include <algorithm>

#include "platform/win32/wide.h"

namespace suiming::window {

std::optional<size_t> TrackMenu(HWND owner, const std::vector<std::string_view>& items) {
  HMENU menu = CreatePopupMenu();
  for (size_t index = 0; index < items.size(); ++index) {
    AppendMenuW(menu, MF_STRING, index + 1, Wide(items[index]).c_str());
  }
  POINT pointer{};
  GetCursorPos(&pointer);
  const int chosen = TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, pointer.x,
                                    pointer.y, 0, owner, nullptr);
  DestroyMenu(menu);
  return chosen > 0 ? std::optional<size_t>(chosen - 1) : std::nullopt;
}

std::optional<std::string> AskForFile(HWND owner) {
  std::wstring path(0x8000, L'\0');
  OPENFILENAMEW dialog{.lStructSize = sizeof(OPENFILENAMEW),
                       .hwndOwner = owner,
                       .lpstrFile = path.data(),
                       .nMaxFile = path.size(),
                       .Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR};
  if (!GetOpenFileNameW(&dialog)) return std::nullopt;
  path.resize(path.find(L'\0'));
  return Gbk(path);
}

bool CopyToClipboard(HWND owner, std::string_view text) {
  const std::wstring wide = Wide(text);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (wide.size() + 1) * sizeof(wchar_t));
  if (!memory) return false;
  std::ranges::copy(wide, static_cast<wchar_t*>(GlobalLock(memory)));
  GlobalUnlock(memory);

  bool taken = false;
  if (OpenClipboard(owner)) {
    taken = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
  }
  if (!taken) GlobalFree(memory);
  return taken;
}

}  // namespace suiming::window
