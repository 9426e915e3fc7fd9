#pragma once

#include <vector>

#include "field/grid.h"

namespace field {

/// The steps, each one cell along one axis, that follow the straight line to `offset`. With
/// `one_step` there is a single step, along the longer axis.
std::vector<Cell> RouteSteps(Cell offset, bool one_step);

}  // namespace field
