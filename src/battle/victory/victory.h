#pragma once

// What a won battle brings.

#include <cstdint>
#include <string>

#include "core/manage.h"

namespace battle {

class Arena;

/// An enemy team's `Type`.
enum class TeamKind : std::uint8_t { Ordinary = 0, BattlefieldBoss = 2, SummonedBoss = 4 };
inline TeamKind KindOf(const core::EnemyTeam& team) { return static_cast<TeamKind>(team.Type); }

/// Grants and counts everything, then shows the victory dialog or resumes the dungeon.
void Win(const Arena& arena);

/// Grants the achievements of the current map whose conditions this victory meets.
void TestMapAchievements(const Arena& arena, const core::EnemyTeam& team);
/// Announces and grants an achievement, unless it is held.
void GrantAchievement(int id);

/// Grants gold, spirit power and drops, and returns the loot text.
std::string GrantLoot(const core::EnemyTeam& team);
/// Rarely grants the prayer stone of the current weather, and returns its loot line.
std::string RollPrayerStone();

/// Field bosses, the depth record and summoned bosses.
void SettleOtherWorld(const core::EnemyTeam& team);

}  // namespace battle
