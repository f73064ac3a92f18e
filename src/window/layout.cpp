#include "window/layout.h"

#include <algorithm>

#include "toolkit/text.h"

namespace suiming::window {
namespace {

constexpr int kGap = 6;
constexpr int kBlockGap = 10;  // Between whole groups of controls that stand side by side.
constexpr int kTextLineHeight = 17;
constexpr int kBoxPadding = 9;
constexpr int kBoxTitleHeight = 20;
constexpr int kCheckMarkWidth = 28;  // Generous: the mark keeps its size when the window shrinks.

bool StretchesAcross(const Element& element) {
  if (element.bounds.width != 0) return false;
  switch (element.kind) {
    case Kind::kSpace:
    case Kind::kBox:
    case Kind::kTabs:
    case Kind::kEdit:
    case Kind::kPassword:
    case Kind::kTextArea:
    case Kind::kList: return true;
    default: return std::ranges::any_of(element.children, StretchesAcross);
  }
}

bool StretchesDown(const Element& element) {
  if (element.bounds.height != 0) return false;
  switch (element.kind) {
    case Kind::kTabs:
    case Kind::kTextArea:
    case Kind::kList: return true;
    default: return std::ranges::any_of(element.children, StretchesDown);
  }
}

int GapAcross(const Element& grid) {
  const auto isBlock = [](const Element& cell) { return !cell.children.empty(); };
  return std::ranges::all_of(grid.children, isBlock) ? kBlockGap : kGap;
}

}  // namespace

// A column or a row of a grid.
struct Layout::Track {
  int size = 0;
  int weight = 0;  // 0 when it does not stretch.

  void Hold(int least, bool stretches, int share) {
    size = std::max(size, least);
    if (stretches) weight = std::max(weight, share);
  }

  static int Span(const std::vector<Track>& tracks, int gap) {
    int span = 0;
    for (const Track& track : tracks) span += track.size + gap;
    return std::max(span - gap, 0);
  }

  // The tracks that stretch get sizes in the ratio of their weights, but none less than it needs.
  static void Stretch(std::vector<Track>& tracks, int gap, int span) {
    int room = span - Span(tracks, gap);
    int weights = 0;
    for (const Track& track : tracks) {
      room += track.weight != 0 ? track.size : 0;
      weights += track.weight;
    }
    for (Track& track : tracks) {
      if (track.weight == 0 || track.size * weights <= room * track.weight) continue;
      track.weight = 0;
      return Stretch(tracks, gap, span);
    }
    for (Track& track : tracks) {
      if (track.weight == 0) continue;
      track.size = room * track.weight / weights;
      room -= track.size;
      weights -= track.weight;
    }
  }
};

struct Layout::Tracks {
  std::vector<Track> columns;
  std::vector<Track> rows;
};

Size Layout::Measure(const Element& element) const {
  const Size natural = NaturalSize(element);
  return {element.bounds.width != 0 ? element.bounds.width : natural.width,
          element.bounds.height != 0 ? element.bounds.height : natural.height};
}

std::vector<Placement> Layout::Arrange(const Element& element, Rect room) const {
  std::vector<Placement> placed;
  Place(element, room, placed);
  return placed;
}

Size Layout::NaturalSize(const Element& element) const {
  switch (element.kind) {
    case Kind::kGrid: {
      const Tracks tracks = TracksOf(element);
      return {Track::Span(tracks.columns, GapAcross(element)), Track::Span(tracks.rows, kGap)};
    }
    case Kind::kBox: {
      const Size content = Measure(element.children.front());
      return {content.width + 2 * kBoxPadding, content.height + kBoxTitleHeight + kBoxPadding};
    }
    case Kind::kTabs:
    case Kind::kStack: return MeasureTabs(element);
    case Kind::kLabel:
    case Kind::kHint: {
      const auto lines = Split(element.text, kLineBreak);
      const int height = static_cast<int>(lines.size()) * kTextLineHeight;
      return {Widest(lines), std::max(height, kLineHeight)};
    }
    case Kind::kCheck: return {textWidth_(element.text) + kCheckMarkWidth, kLineHeight};
    case Kind::kCombo:
      return {Widest({element.items.begin(), element.items.end()}) + 32, kLineHeight};
    case Kind::kButton: return {std::max(textWidth_(element.text) + 24, 64), kLineHeight};
    case Kind::kEdit:
    case Kind::kPassword: return {40, kLineHeight};
    case Kind::kTextArea: return {80, 2 * kTextLineHeight + 8};
    case Kind::kList: return {120, 4 * kLineHeight};
    default: return {};
  }
}

Size Layout::MeasureTabs(const Element& tabs) const {
  Size largest;
  for (const Element& content : tabs.children) {
    const Size size = Measure(content);
    largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
  }
  return {
      std::max(largest.width + 2 * kTabPadding, static_cast<int>(tabs.items.size()) * kTabWidth),
      largest.height + 2 * kTabPadding + (tabs.items.empty() ? 0 : kTabCaptionsHeight)};
}

int Layout::Widest(const std::vector<std::string_view>& lines) const {
  int widest = 0;
  for (const std::string_view line : lines) widest = std::max(widest, textWidth_(line));
  return widest;
}

Layout::Tracks Layout::TracksOf(const Element& grid) const {
  Tracks tracks{.columns = std::vector<Track>(grid.gridColumns)};
  for (size_t index = 0; index < grid.children.size(); ++index) {
    const Element& cell = grid.children[index];
    const size_t column = index % grid.gridColumns;
    if (column == 0) tracks.rows.emplace_back();
    const Size size = Measure(cell);
    tracks.columns[column].Hold(size.width, StretchesAcross(cell), cell.weight);
    tracks.rows.back().Hold(size.height, StretchesDown(cell), cell.weight);
  }
  return tracks;
}

void Layout::Place(const Element& element, Rect cell, std::vector<Placement>& placed) const {
  switch (element.kind) {
    case Kind::kSpace: return;
    case Kind::kGrid: return PlaceCells(element, cell, placed);
    case Kind::kCanvas:
      for (const Element& child : element.children) Place(child, child.bounds, placed);
      return;
    case Kind::kBox:
      placed.push_back({&element, cell});
      return Place(element.children.front(),
                   {cell.x + kBoxPadding, cell.y + kBoxTitleHeight, cell.width - 2 * kBoxPadding,
                    cell.height - kBoxTitleHeight - kBoxPadding},
                   placed);
    default: {
      const Size size = Measure(element);
      if (!StretchesAcross(element)) cell.width = size.width;
      if (!StretchesDown(element)) cell.height = size.height;
      placed.push_back({&element, cell});
    }
  }
}

void Layout::PlaceCells(const Element& grid, Rect room, std::vector<Placement>& placed) const {
  Tracks tracks = TracksOf(grid);
  const int gap = GapAcross(grid);
  Track::Stretch(tracks.columns, gap, room.width);
  Track::Stretch(tracks.rows, kGap, room.height);

  auto cell = grid.children.begin();
  int y = room.y;
  for (const Track& row : tracks.rows) {
    int x = room.x;
    for (const Track& column : tracks.columns) {
      if (cell == grid.children.end()) return;
      Place(*cell++, {x, y, column.size, row.size}, placed);
      x += column.size + gap;
    }
    y += row.size + kGap;
  }
}

}  // namespace suiming::window
