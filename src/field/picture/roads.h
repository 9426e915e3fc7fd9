#pragma once

#include <vector>

#include "field/picture/map_layout.h"

namespace field {

/// Neighbouring cells from a site to where its road joins the others.
using Road = std::vector<Cell>;

/// Roads that join the map's sites around its blocking areas, nearest site first. Sites that can't
/// be walked to from the first get a network of their own.
std::vector<Road> PlanRoads(const MapLayout& layout);

}  // namespace field
