/*
 * Finds a shortest way over the map grid to a wanted object and walks it one straight tap at a
 * time. WayToNearest spreads out from the party's cell through a Survey, which marks the objects
 * once and then records from where each cell was reached. WalkAlong covers only the first stretch,
 * so a way with bends is not finished by one call.
 */
#include "playthrough/walking.h"

#include <algorithm>
#include <array>
#include <deque>
#include <optional>

#include "core/manage.h"
#include "engine/world.h"
#include "field/objects/map_objects.h"
#include "field/party.h"
#include "playthrough/interruptions.h"

namespace playthrough {
namespace {

using field::Cell;

constexpr std::array<Cell, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
/// A cell further away would be off the screen.
constexpr int kLongestStretch = 4;
constexpr float kSecondsToAim = 0.3f;

Cell PartyCell() { return field::NearestCell(core::Game().PlayerRole->position); }

/// What is known of each cell of the map during one search.
class Survey {
 public:
  struct Spot {
    bool wanted = false;
    bool shunned = false;
    std::optional<Cell> reached_from;
  };

  Survey(const MarkerTest& wanted, const MarkerTest& may_cross) {
    for (const engine::Node* marker : core::Game().MapEvents->Children()) {
      Spot* spot = At(field::NearestCell(marker->position));
      if (!spot || !marker->Get<field::MapObject>()) continue;
      // Several objects may share a cell: one wanted object makes it wanted, and one that may not
      // be crossed makes it shunned.
      spot->wanted |= wanted(*marker);
      spot->shunned |= !may_cross(*marker);
    }
  }

  /// Null outside the map.
  Spot* At(Cell cell) {
    const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < width_ && cell.y < height_;
    return inside ? &spots_[cell.y * width_ + cell.x] : nullptr;
  }

 private:
  int width_ = core::Game().InMap.MaxX + 1;
  int height_ = core::Game().InMap.MaxY + 1;
  // Sized from width_ and height_, so it has to stay declared after them.
  std::vector<Spot> spots_ = std::vector<Spot>(width_ * height_);
};

bool IsBlocked(Cell cell) {
  return core::Game().WorldPhysics->PointQuery(cell.ToWorld(), field::kBlockTag) != nullptr;
}

std::vector<Cell> TraceBack(Survey& survey, Cell start, Cell end) {
  std::vector<Cell> way;
  for (Cell cell = end; cell != start; cell = *survey.At(cell)->reached_from) way.push_back(cell);
  std::ranges::reverse(way);
  return way;
}

}  // namespace

std::vector<Cell> WayToNearest(const MarkerTest& wanted, const MarkerTest& may_cross) {
  Survey survey(wanted, may_cross);
  const Cell start = PartyCell();
  survey.At(start)->reached_from = start;
  // Cells leave the queue in order of their distance, so the first wanted cell found is a nearest
  // one.
  for (std::deque<Cell> open{start}; !open.empty(); open.pop_front()) {
    for (const Cell step : kSteps) {
      const Cell next = open.front() + step;
      Survey::Spot* spot = survey.At(next);
      // A wanted cell may be entered even if it is shunned, but not if it is blocked.
      if (!spot || spot->reached_from || (spot->shunned && !spot->wanted) || IsBlocked(next)) {
        continue;
      }
      // An object only answers to a party that walks in.
      if (survey.At(start)->wanted) return {next, start};
      spot->reached_from = open.front();
      if (spot->wanted) return TraceBack(survey, start, next);
      open.push_back(next);
    }
  }
  return {};
}

bool WalkAlong(Hands& hands, const std::vector<Cell>& way) {
  hands.Seconds(kSecondsToAim);
  const Cell start = PartyCell();
  // The way must not be empty, and its first cell has to adjoin the party's.
  const Cell step{way.front().x - start.x, way.front().y - start.y};
  std::optional<engine::Vec2> aim;
  Cell cell = start + step;
  bool arrives = false;
  // Follows the way while it runs straight. From (2, 3), the way (3, 3), (4, 3), (4, 4) has a
  // first stretch of two cells; if (4, 3) is uncovered, the tap goes there and the result is
  // false.
  for (int i = 0; i < std::min<int>(way.size(), kLongestStretch) && way[i] == cell; ++i) {
    const engine::Vec2 point = core::Game().MainCamera->WorldToScreen(cell.ToWorld());
    if (!engine::Current().input().RayCast(point)) {
      // Later cells replace earlier ones, so the farthest uncovered cell of the stretch is tapped.
      aim = point;
      arrives = cell == way.back();
    }
    cell = cell + step;
  }
  if (!aim) throw Stuck("something covers the map");
  hands.TapAt(*aim);
  Settle(hands);
  return arrives;
}

}  // namespace playthrough
