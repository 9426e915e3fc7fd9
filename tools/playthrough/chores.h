#pragma once

// What a player does in the manor between two outings.

#include "playthrough/hands.h"

namespace playthrough {

/// Revives the fallen, recruits, forms the team, copies the books that it needs and trains it.
void DoChores(Hands& hands);

/// Hears a visitor of the council hall out.
void Receive(Hands& hands, int npc);

}  // namespace playthrough
