#pragma once

// The equipment that the story hands out. A gift goes to the end of its warehouse, whatever the
// warehouse's limit and the pickup rules say.

#include <cstdint>

#include "model/kinds.h"

namespace story {

/// Not stored: he wears it.
model::PiecePtr MakePlatisShield();
void GivePlatisNecklace();
void GiveKaliyaGloves();
void GiveMirStaff();
/// The pieces of the fire-proof snowman set that the player lacks.
void GiveXueRen();

enum class Greatsword : std::uint8_t { Wise, Bloodthirsty, Valiant };
void GiveGreatsword(Greatsword kind);

}  // namespace story
