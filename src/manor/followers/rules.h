#pragma once

// What it takes to recruit, train, revive and dismiss a follower, apart from any screen.

#include <cstdint>
#include <string>

#include "model/kinds.h"

namespace manor {

/// Gold for three new offers.
inline constexpr int kRefreshPrice = 200;
/// The growth rate at which a follower counts as gifted.
inline constexpr float kGiftedGrowth = 3.6F;

/// Gold for an offer of this grade.
int RecruitPrice(int grade);
/// Pays for an offer by feast, token or gold and moves it into the roster. False, with a tip, when
/// the player cannot pay.
bool Recruit(const model::RolePtr& offer);
/// Whether a refresh would throw away an offer with a high growth rate.
bool HasGiftedOffer();

/// Spirit power for the step from `level` to the next.
std::int64_t LevelUpPrice(int level);
/// Spirit power, and as much gold, for reviving a follower of this level.
int RevivalPrice(int level);
/// Pays for a fallen follower and brings it back. False, with a tip, when the player cannot pay.
bool Revive(const model::RolePtr& role);

/// The spirit power that a dismissed follower of this level leaves behind.
std::int64_t FarewellGift(int level);
/// Takes the follower's gift and equipment, and lets it go. Returns the farewell that lists them.
std::string Dismiss(const model::RolePtr& role);

/// Returns a follower to level 1 of its first profession for a Book of Oblivion. False, with a tip,
/// for a story follower whose past cannot be undone.
bool Reset(model::SoloRole& role);

}  // namespace manor
