#pragma once

// The ways into the workshop panel, which opens on the overlay layer.

#include <cstdint>
#include <functional>

#include "engine/controls.h"
#include "model/kinds.h"

namespace storage {

/// The values of `RuneWorkshop::GongNeng`.
enum class WorkshopMode : std::uint8_t {
  Punch = 0,
  Inlay = 1,
  Enchant = 2,
  Swallow = 3,
  LevelUp = 4,
  LevelUpWorn = 5,
  Advance = 6,
  Deposit = 8,
};

/// Opens the panel with the list of pieces that `mode` can work on. `on_close` runs once the player
/// has closed it. The level-up of one given piece and the deposit have openers of their own.
void OpenWorkshop(WorkshopMode mode, engine::Action on_close = {});

/// Opens the level-up of one stored or worn piece.
void OpenLevelUp(model::PiecePtr piece, bool worn, engine::Action on_close);

/// The other side of the deposit, in which a legendary piece is put into the void for a trade code.
struct VoidDeposit {
  /// Whether today's code has been made. The panel then refuses with its own tip.
  std::function<bool()> used_today;
  /// Makes the code. The piece stays with the player.
  std::function<void(const model::SoloEquipment&)> put;
};
void OpenDeposit(VoidDeposit deposit);

}  // namespace storage
