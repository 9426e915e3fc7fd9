#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace online {

inline constexpr int kBlackShopSlots = 10;
inline constexpr int kRedemptionSlots = 24;

struct OnlineState {
  // Saved.
  /// Whether each slot of the black market is still on sale.
  std::vector<bool> BlackShopBool = std::vector<bool>(kBlackShopSlots, true);
  int BlackShopNumber = 0;  ///< The newest black-market offer seen.
  /// The redemption codes that have been used.
  std::vector<bool> DuiHuanMaHave = std::vector<bool>(kRedemptionSlots);
  bool IsCopy = false;  ///< Today's trade code has been made.
  int copyeuipx = 0;    ///< The feedback code of the last trade code; 0: none.
  /// Two bytes of the save that are only carried from load to save.
  std::uint8_t m = 0, d = 0;

  /// The save file that holds this game. Any other is somebody's progress and is never overwritten.
  std::string own_save_file;
  /// What the game was when it was last saved or loaded, or began; none before it has begun.
  std::optional<std::size_t> saved_progress;
};

OnlineState& State();

}  // namespace online
