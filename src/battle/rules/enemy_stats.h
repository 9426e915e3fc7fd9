#pragma once

#include <cstdint>

#include "core/manage.h"

namespace battle {

/// The passage state in which the other world has depths, field bosses and summoned bosses.
inline constexpr int kPassageOpen = 2;
/// The world level of a new game. Above it, every enemy and all loot rise to the world level.
inline constexpr int kFirstWorldLevel = 30;

/// The level of an enemy team whose `EnemyLevel` is `team_level`: 0 means that of the map.
int LevelOnMap(int team_level);

/// How strong an enemy is where the party now stands.
struct EnemyScale {
  static EnemyScale For(int team_level, int slot_level);

  int level = 0;
  int DodgeLevel = 0;   ///< What a follower's level is measured against for its hit chance.
  int QHLevel = 0;      ///< Enhancement: each step is a tenth more attack, technique and HP.
  float Grow2 = 0;      ///< A hundred times this much armour or resistance stops everything.
  float SpeedBase = 0;  ///< Ten times this much speed fills the gauge in a second.
};

/// An enemy's values before statuses.
struct BaseAttribute {
  /// Scales a table row. The speed varies a little, so that like enemies don't strike together.
  static BaseAttribute Roll(const core::Enemy& row, const EnemyScale& scale);

  std::int64_t Hp = 0;
  int Att = 0;
  int Tec = 0;
  float Speed = 0;
  int Armor = 0;
  int Res = 0;
};

}  // namespace battle
