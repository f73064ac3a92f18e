#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "window/element.h"

// Turns rows and grids into rectangles, in pixels at 96 DPI.
namespace suiming::window {

inline constexpr int kLineHeight = 24;  // Of every control of one line.
inline constexpr int kTabWidth = 64;
inline constexpr int kTabCaptionsHeight = 26;
inline constexpr int kTabPadding = 10;  // Round the content of a tab.

struct Size {
  int width = 0, height = 0;
};

struct Placement {
  const Element* element;
  Rect rect;
};

class Layout {
 public:
  // `textWidth` measures one line in the interface's font.
  explicit Layout(std::function<int(std::string_view)> textWidth)
      : textWidth_(std::move(textWidth)) {}

  // The least room in which nothing is clipped.
  Size Measure(const Element& element) const;

  // Whatever can be seen, in reading order. The contents of tabs are left for a call of their own.
  std::vector<Placement> Arrange(const Element& element, Rect room) const;

 private:
  struct Track;
  struct Tracks;

  Size NaturalSize(const Element& element) const;
  Size MeasureTabs(const Element& tabs) const;
  int Widest(const std::vector<std::string_view>& lines) const;
  Tracks TracksOf(const Element& grid) const;
  void Place(const Element& element, Rect cell, std::vector<Placement>& placed) const;
  void PlaceCells(const Element& grid, Rect room, std::vector<Placement>& placed) const;

  std::function<int(std::string_view)> textWidth_;
};

}  // namespace suiming::window
