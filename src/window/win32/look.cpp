#include "window/win32/look.h"

#include <algorithm>

#include "platform/win32/wide.h"
#include "window/frame.h"

namespace suiming::window {
namespace {

int FittingDpi() {
  HDC screen = GetDC(nullptr);
  const long dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  const RECT area = WorkArea();
  return std::min({dpi, (area.right - area.left) * USER_DEFAULT_SCREEN_DPI / kWindowSize.width,
                   (area.bottom - area.top) * USER_DEFAULT_SCREEN_DPI / kWindowSize.height});
}

}  // namespace

Look::Look()
    : dpi_(std::max(FittingDpi(), USER_DEFAULT_SCREEN_DPI / 2)),
      fonts_{MakeFont(12, FW_NORMAL), MakeFont(12, FW_BOLD), MakeFont(15, FW_NORMAL),
             MakeFont(26, FW_NORMAL)} {}

RECT Look::Scaled(Rect rect) const {
  return {Scaled(rect.x), Scaled(rect.y), Scaled(rect.x + rect.width),
          Scaled(rect.y + rect.height)};
}

HBRUSH Look::Brush(COLORREF colour) const {
  Owned<HBRUSH>& brush = brushes_[colour];
  if (!brush) brush.reset(CreateSolidBrush(colour));
  return brush.get();
}

int Look::TextWidth(std::string_view text) const {
  const std::wstring wide = Wide(text);
  HDC screen = GetDC(nullptr);
  HGDIOBJ before = SelectObject(screen, Get(Font::kText));
  SIZE size{};
  GetTextExtentPoint32W(screen, wide.data(), static_cast<int>(wide.size()), &size);
  SelectObject(screen, before);
  ReleaseDC(nullptr, screen);
  return (size.cx * USER_DEFAULT_SCREEN_DPI + dpi_ - 1) / dpi_;
}

// Rounded down, so that a text never outgrows the room that scales with it. Where the face is
// missing, the character set picks another Chinese one.
Look::Owned<HFONT> Look::MakeFont(int height, int weight) const {
  return Owned<HFONT>(CreateFontW(-height * dpi_ / USER_DEFAULT_SCREEN_DPI, 0, 0, 0, weight, FALSE,
                                  FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                                  CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS,
                                  L"Microsoft YaHei"));
}

RECT WorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

}  // namespace suiming::window
