#include "field/picture/roads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>

namespace field {
namespace {

constexpr std::array<Cell, 8> kNeighbours{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};
constexpr float kUnreached = std::numeric_limits<float>::infinity();

/// Keeps, for every cell, the cheapest way to the roads built so far.
class RoadPlanner {
 public:
  explicit RoadPlanner(const MapLayout& layout)
      : width_(layout.max.x + 3), plots_(std::size_t(width_) * (layout.max.y + 3)) {
    for (int y = 0; y <= layout.max.y; ++y) {
      for (int x = 0; x <= layout.max.x; ++x) At({x, y}).open = layout.IsOpen({x, y});
    }
  }

  float CostToRoad(Cell cell) { return At(cell).cost; }

  /// Builds the road from `site`; it has one cell when no road can be reached.
  Road Connect(Cell site) {
    Road road{site};
    while (At(road.back()).cost > 0 && At(road.back()).cost < kUnreached) {
      road.push_back(At(road.back()).toward_road);
    }
    for (const Cell cell : road) Reach(cell, cell, 0);
    Spread();
    return road;
  }

 private:
  struct Plot {
    bool open = false;
    float cost = kUnreached;
    Cell toward_road;
  };
  struct Visit {
    float cost;
    Cell cell;
    bool operator>(const Visit& other) const { return cost > other.cost; }
  };

  /// The grid has a closed rim, so that every open cell has all its neighbours.
  Plot& At(Cell cell) { return plots_[std::size_t(cell.y + 1) * width_ + cell.x + 1]; }

  /// Roads keep off walls, and wind a little through imagined dips and rises.
  float Toll(Cell cell) {
    const bool cramped =
        std::ranges::any_of(kNeighbours, [&](Cell side) { return !At(cell + side).open; });
    const auto [x, y] = cell.ToVec();
    return (cramped ? 2.2f : 1.2f) + 0.5f * std::sin(x * 0.9f + y * 0.3f) * std::sin(y * 0.8f);
  }

  void Reach(Cell cell, Cell from, float cost) {
    if (cost >= At(cell).cost) return;
    At(cell).cost = cost;
    At(cell).toward_road = from;
    frontier_.push({cost, cell});
  }

  void Spread() {
    while (!frontier_.empty()) {
      const auto [cost, cell] = frontier_.top();
      frontier_.pop();
      if (cost > At(cell).cost) continue;
      const float toll = Toll(cell);
      for (const Cell step : kNeighbours) {
        const bool passable = At(cell + step).open && At(cell + Cell{step.x, 0}).open &&
                              At(cell + Cell{0, step.y}).open;
        if (passable) Reach(cell + step, cell, cost + toll * step.ToVec().Length());
      }
    }
  }

  int width_;
  std::vector<Plot> plots_;
  std::priority_queue<Visit, std::vector<Visit>, std::greater<>> frontier_;
};

}  // namespace

std::vector<Road> PlanRoads(const MapLayout& layout) {
  RoadPlanner planner(layout);
  std::vector<Cell> waiting = layout.sites;
  std::erase_if(waiting, [&](Cell site) { return !layout.IsOpen(site); });
  std::vector<Road> roads;
  while (!waiting.empty()) {
    const auto nearest =
        std::ranges::min_element(waiting, {}, [&](Cell site) { return planner.CostToRoad(site); });
    Road road = planner.Connect(*nearest);
    waiting.erase(nearest);
    if (road.size() > 1) roads.push_back(std::move(road));
  }
  return roads;
}

}  // namespace field
