#pragma once

// The dust in an enchant slot and the level that it gives the affix in the slot's place.

#include <array>

#include "model/solo_equipment.h"

namespace model {

/// The least dust of each affix level, from the lowest to the top: each level needs twice the dust
/// of the one before.
inline constexpr std::array kLeastDust = {0, 10, 30, 70, 150, 310, 630, 1270, 2550, 5110, 10230};
static_assert(std::ssize(kLeastDust) == kTopAffixLevel - kLowestAffixLevel + 1);
/// The most dust that one feed offers.
inline constexpr int kLargestFeed = 100;
/// The most that a slot holds: the last, largest feed, from one dust short of the top.
inline constexpr int kMostDust = kLeastDust.back() - 1 + kLargestFeed;

/// The affix level, -5 to 5, that an amount of dust gives.
int DustLevel(int dust);
/// The least dust that takes an affix to `level`.
int LeastDustOf(int level);
/// The dust from `level` to the next one; 0 at the top.
int DustWidth(int level);

/// How far an amount of dust takes an affix.
struct DustProgress {
  int level = kLowestAffixLevel;
  int fed = 0;     ///< Dust towards the next level.
  int needed = 0;  ///< 0 at the top level.
};
DustProgress ProgressOf(int dust);

/// Whether a piece's `SlotPointList` holds dust: enchant gear, and pieces of legendary templates,
/// whose slots never take runes.
bool HoldsDust(SocketKind kind, const core::Equipment& row);
bool HoldsDust(const SoloEquipment& piece);

}  // namespace model
