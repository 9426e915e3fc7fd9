#pragma once

// Short cuts for fighting battles without playing up to them.

#include <optional>

#include "core/manage.h"

namespace harness {

/// Replaces the fight team by new followers of `level`, advanced as far as that allows and dressed
/// in ordinary drops: a tank, a healer, an assassin and a mage, or the first `size` of them.
void FormParty(int level, int size = 4);

/// The map on which a team's leader lives, or the first battlefield for one of the other world.
core::Map HomeMapOf(const core::EnemyTeam& team);

struct GridMove {
  int member;
  int from;
  int to;
};

/// The move that an attentive player would now make on the battle grid.
std::optional<GridMove> BestGridMove();
/// Makes that move, if there is one.
void MindTheGrid();

}  // namespace harness
