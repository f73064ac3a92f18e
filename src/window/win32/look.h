#pragma once

#include <windows.h>

#include <memory>
#include <string_view>
#include <type_traits>

#include "window/layout.h"

namespace suiming::window {

inline constexpr COLORREF kStripColour = RGB(226, 237, 250);
inline constexpr COLORREF kHoverColour = RGB(203, 222, 245);
inline constexpr COLORREF kAccentColour = RGB(0, 95, 184);
inline constexpr COLORREF kPageColour = RGB(255, 255, 255);
inline constexpr COLORREF kEdgeColour = RGB(200, 208, 218);
inline constexpr COLORREF kTextColour = RGB(0, 0, 0);
inline constexpr COLORREF kHintColour = RGB(105, 112, 122);

enum class Font { kText, kTitle, kLarge };

// The window's scale and fonts. The scale is the screen's, unless the window would not fit on it.
class Look {
 public:
  Look();

  int Scaled(int length) const { return MulDiv(length, dpi_, USER_DEFAULT_SCREEN_DPI); }
  RECT Scaled(Rect rect) const;

  HFONT Get(Font font) const;

  // Unscaled.
  int TextWidth(std::string_view text) const;

 private:
  struct FontDeleter {
    void operator()(HFONT font) const { DeleteObject(font); }
  };
  using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

  OwnedFont MakeFont(int height, int weight) const;

  const int dpi_;
  const OwnedFont text_;
  const OwnedFont title_;
  const OwnedFont large_;
};

// The screen less the task bar.
RECT WorkArea();

// A brush of the device context's own, which needs no deleting.
HBRUSH BrushOf(HDC dc, COLORREF colour);

}  // namespace suiming::window
