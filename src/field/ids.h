#pragma once

// Rows that only the field names.

namespace ids {

inline constexpr int kSeaMonsterLure = 66;  ///< The consumable that summons the sea monster.
inline constexpr int kSeaMonsterEasy = 194;
inline constexpr int kSeaMonsterHard = 195;
inline constexpr int kSeaMonsterNightmare = 196;

inline constexpr int kDepthTeleporterEvent = 29;
inline constexpr int kBattlefieldCount = 2;

inline constexpr int kWindPeakDungeon = 2;
inline constexpr int kRiftRaidDungeon = 3;
inline constexpr int kWindPeakAchievement = 16;
inline constexpr int kRiftRaidAchievement = 17;

}  // namespace ids
