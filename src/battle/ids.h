#pragma once

// Rows that the battle's code names.

#include <array>

#include "core/ids.h"

namespace ids {

// Professions.
inline constexpr int kRoamingMage = 22;  ///< Keeps its gauge when it moves.
inline constexpr int kGuardStanceKnight = 23;
inline constexpr int kGuardStanceLord = 51;
inline constexpr int kUnyieldingFighter = 52;  ///< Gains more energy from being hit.

// Enemies.
inline constexpr int kFirstRareEnemy = 106;
inline constexpr int kLastRareEnemy = 111;
inline constexpr std::array kVoidSeaCreatures{171, 174, 175, 176};

// Enemy teams.
inline constexpr std::array kFirstBattlefieldBosses{126, 127, 128, 129, 130, 131};
inline constexpr std::array kSecondBattlefieldBosses{188, 189, 190, 191, 192};
inline constexpr int kVoidSeaTeam = 193;

/// A summoned sea monster: its team, the depth it is fought at and the achievement for beating it.
struct SeaMonster {
  int team;
  int depth;
  int achievement;
};
inline constexpr std::array<SeaMonster, 3> kSeaMonsters{
    {{194, 5, 21}, {195, 10, 22}, {196, 20, 23}}};

// Achievements.
inline constexpr int kAllRareEnemies = 15;
inline constexpr int kRiftDepthTen = 19;
inline constexpr int kRiftDepthTwenty = 20;

/// The status whose icon shows no stack count.
inline constexpr int kUncountedStatus = 56;

}  // namespace ids
