#pragma once

#include <windows.h>

#include <array>
#include <map>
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

enum class Font { kText, kTitle, kLarge, kSymbol };

// The window's scale, fonts and brushes. The scale is the screen's, unless the window would not
// fit.
class Look {
 public:
  Look();

  int Scaled(int length) const { return MulDiv(length, dpi_, USER_DEFAULT_SCREEN_DPI); }
  RECT Scaled(Rect rect) const;

  HFONT Get(Font font) const { return fonts_.at(static_cast<size_t>(font)).get(); }
  HBRUSH Brush(COLORREF colour) const;

  // Unscaled.
  int TextWidth(std::string_view text) const;

 private:
  struct Deleter {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
  };
  template <typename Handle>
  using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Deleter>;

  Owned<HFONT> MakeFont(int height, int weight) const;

  const int dpi_;
  const std::array<Owned<HFONT>, 4> fonts_;
  mutable std::map<COLORREF, Owned<HBRUSH>> brushes_;
};

// The screen less the task bar.
RECT WorkArea();

}  // namespace suiming::window
