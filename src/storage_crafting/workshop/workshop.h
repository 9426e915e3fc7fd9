#pragma once

// The ways into the workshop panel, which opens on the overlay layer.

#include <cstdint>
#include <functional>

#include "engine/controls.h"
#include "model/kinds.h"

namespace storage {

/// The quest that finds the workshop a craftsman.
inline constexpr int kWorkshopQuest = 6;

enum class WorkshopMode : std::uint8_t { Punch, Inlay, Enchant, Swallow, LevelUp, Advance };

/// Opens the panel with the list of pieces that `mode` can work on. `on_close` runs once the player
/// has closed it.
void OpenWorkshop(WorkshopMode mode, engine::Action on_close = {});

/// Opens the level-up of one stored or worn piece. Its wearer is the opener's to re-derive.
void OpenLevelUp(model::PiecePtr piece, engine::Action on_close);

/// The other side of the deposit, in which a legendary piece is put into the void for a trade code.
struct VoidDeposit {
  /// Whether today's code has been made. The panel then refuses with its own tip.
  std::function<bool()> used_today;
  /// Makes the code. The piece stays with the player.
  std::function<void(const model::SoloEquipment&)> put;
};
void OpenDeposit(VoidDeposit deposit);

}  // namespace storage
