#pragma once

namespace atlas {

/// Opens the atlas: what the player has learnt of enemies, maps, achievements and factions, and
/// the help. It changes nothing in the game.
void InAtlas();

}  // namespace atlas
