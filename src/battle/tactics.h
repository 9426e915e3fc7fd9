#pragma once

#include "engine/node.h"
#include "model/kinds.h"

namespace battle {

/// Opens one follower's tactics panel under `parent`, a node at the canvas's centre.
void OpenTactics(engine::Node& parent, model::RolePtr role);

/// Opens the fight team's tactics panel over the field or a dungeon page.
void TacBTN();

}  // namespace battle
