#include "platform/draw/damage.h"

namespace platform {
namespace {

constexpr int kTileSize = 32;
/// How far ahead a command is looked for after others came or went before it.
constexpr std::size_t kLookAhead = 48;
/// Beyond this many areas, walking the list for each costs more than redrawing everything.
constexpr std::size_t kMaxAreas = 64;

/// The screen in square tiles, each either sound or damaged.
class Tiles {
 public:
  explicit Tiles(const Area& screen)
      : screen_(screen), damaged_(TilesFor(screen.right), TilesFor(screen.bottom)) {}

  void Mark(const Area& area) {
    if (area.empty()) return;
    for (int y = area.top / kTileSize; y < TilesFor(area.bottom); ++y) {
      std::uint8_t* row = damaged_.Row(y);
      std::fill(row + area.left / kTileSize, row + TilesFor(area.right), 1);
    }
  }

  /// Runs of damaged tiles, each joined to the one above it when they are equally wide.
  std::vector<Area> Areas() const {
    std::vector<Area> areas;
    for (int y = 0; y < damaged_.height; ++y) {
      const std::uint8_t* row = damaged_.Row(y);
      for (int x = 0; x < damaged_.width; ++x) {
        if (!row[x]) continue;
        const int first = x;
        while (x < damaged_.width && row[x]) ++x;
        Join(areas, screen_.Intersect(
                        {first * kTileSize, y * kTileSize, x * kTileSize, (y + 1) * kTileSize}));
      }
    }
    return areas.size() > kMaxAreas ? std::vector{screen_} : areas;
  }

 private:
  static int TilesFor(int pixels) { return (pixels + kTileSize - 1) / kTileSize; }

  static void Join(std::vector<Area>& areas, const Area& run) {
    const auto above = std::ranges::find_if(areas, [&](const Area& area) {
      return area.bottom == run.top && area.left == run.left && area.right == run.right;
    });
    if (above == areas.end()) {
      areas.push_back(run);
    } else {
      above->bottom = run.bottom;
    }
  }

  Area screen_;
  Grid<std::uint8_t> damaged_;
};

}  // namespace

// Commands are paired in order; a pixel that only paired commands touch can't have changed.
std::vector<Area> FindDamage(const PlacedList& before, const PlacedList& after,
                             const Area& screen) {
  const auto same = [&](std::size_t old_index, std::size_t new_index) {
    return before.bounds[old_index] == after.bounds[new_index] &&
           before.commands[old_index] == after.commands[new_index];
  };
  std::size_t old_end = before.commands.size();
  std::size_t new_end = after.commands.size();
  for (; old_end > 0 && new_end > 0 && same(old_end - 1, new_end - 1); --new_end) --old_end;

  Tiles tiles(screen);
  std::size_t unpaired = 0;
  for (std::size_t index = 0; index < new_end; ++index) {
    const std::size_t limit = std::min(old_end, std::max(unpaired, index) + kLookAhead);
    std::size_t partner = unpaired;
    while (partner < limit && !same(partner, index)) ++partner;
    if (partner >= limit) {
      tiles.Mark(after.bounds[index]);
      continue;
    }
    for (; unpaired < partner; ++unpaired) tiles.Mark(before.bounds[unpaired]);
    ++unpaired;
  }
  for (; unpaired < old_end; ++unpaired) tiles.Mark(before.bounds[unpaired]);
  return tiles.Areas();
}

}  // namespace platform
