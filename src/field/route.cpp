/*
 * Spreads the steps of the shorter axis evenly among those of the longer one; on a tie, y leads.
 */
#include "field/route.h"

#include <cstdlib>

namespace field {

std::vector<Cell> RouteSteps(Cell offset, bool one_step) {
  if (offset == Cell{}) return {};
  const Cell x_step{offset.x < 0 ? -1 : 1, 0};
  const Cell y_step{0, offset.y < 0 ? -1 : 1};
  const bool x_leads = std::abs(offset.x) > std::abs(offset.y);
  const Cell lead_step = x_leads ? x_step : y_step;
  const Cell side_step = x_leads ? y_step : x_step;
  if (one_step) return {lead_step};

  int lead = std::abs(x_leads ? offset.x : offset.y);
  int side = std::abs(x_leads ? offset.y : offset.x);
  // The side steps cut the leading axis into runs of this length.
  const float run = static_cast<float>(lead) / static_cast<float>(side + 1);
  std::vector<Cell> steps;
  while (lead + side > 0) {
    // Four cells ahead and one aside make `run` 2. The ratio starts at 4, then 3, and at 2 the
    // side step is due: two steps ahead, one aside, two ahead.
    const bool leading = side == 0 || static_cast<float>(lead) / static_cast<float>(side) > run;
    steps.push_back(leading ? lead_step : side_step);
    --(leading ? lead : side);
  }
  return steps;
}

}  // namespace field
