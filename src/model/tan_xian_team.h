#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/kinds.h"

namespace model {

/// The expedition screen has this many slots; a full team is 100% efficient.
inline constexpr int kExpeditionSlots = 12;

/// What an expedition's daily haul is drawn from.
struct HaulWindow {
  int tiers = 0;  ///< Templates come from tiers 0 to `tiers` - 1.
  int low = 0;    ///< Lowest level.
  int high = 0;   ///< One above the highest level.
};

/// The expedition team: followers who bring spirit power, gold and equipment once a day.
struct TanXianTeam {
  /// Posts a follower to a free slot. Members stay in slot order.
  void Post(RolePtr role, int slot);
  /// Releases the follower in a slot, if any.
  void Release(int slot);
  /// The follower in a slot, or null.
  RolePtr At(int slot) const;
  /// None while the average power is too low for a haul.
  std::optional<HaulWindow> Haul() const;

  /// Roster number and slot of each member, in one flat list.
  std::vector<std::int16_t> Save() const;
  void Load(const std::vector<std::int16_t>& pairs);

  std::vector<RolePtr> SRList;        ///< The members.
  std::vector<std::uint8_t> PosList;  ///< The slot of each.
  int AllCP = 0;                      ///< Their power when the team was last edited or loaded.
  int AverCP = 0;
};

}  // namespace model
