#pragma once

// The player's edits of the fight team.

#include "model/kinds.h"

namespace manor {

/// Takes a member out of the fight team, or puts another follower into its first free cell.
void GoWar(const model::RolePtr& role);
/// Exchanges whoever stands in two cells of the formation.
void SwapCells(int first, int second);
/// Makes a saved team the fight team, without its fallen members.
void Deploy(const model::Team& saved);

}  // namespace manor
