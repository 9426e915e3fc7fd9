#pragma once

#include <cstdint>
#include <vector>

#include "core/manage.h"
#include "model/kinds.h"

namespace model {

using IdPool = std::vector<std::int16_t>;

/// The affixes that a piece's random ones are drawn from. An id that stands twice counts twice.
IdPool PublicPoint(PartKind part, int type);

/// The template of a battle's drop on `map`, or -1 for no drop. `weight` is the enemy team's
/// `MoreDropWight`, which favours the special pieces.
int ChoseEquipmentID(const core::Map& map, int weight);

/// The template of one piece of an expedition's haul, from tiers 0 to `tiers` - 1.
int ChoseHaulEquipmentID(int tiers);

/// Every template that the two choices above can give.
IdPool DroppableTemplates();

}  // namespace model
