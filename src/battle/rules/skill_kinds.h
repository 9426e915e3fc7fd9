#pragma once

// The meanings of the numbers in the skill tables and the tactics.

#include <cstdint>

#include "core/manage.h"

namespace battle {

/// A skill's `tacvalue`.
enum class Priority : std::uint8_t { High, Normal, Low, Never };

/// A follower's `AttTactics`.
enum class AttackTactic : std::uint8_t { Random, LowestHp, LowestShare, HighestHp, HighestMaxHp };

/// A follower's `ReplayTactics`.
enum class HealTactic : std::uint8_t {
  Random,
  LowestHp,
  Taunter,
  Self,
  HighestMaxHp,
  LowestShare,
  LowestHpAndShield,
};

/// A skill's `TacTypes`: what its threshold `tacvalueadd` is compared with.
enum class CastCondition : std::uint8_t {
  Always,
  StatusUpkeep,
  EnemyCount,
  AllyHp,
  LowestHp,
  MarkedTarget,
  TargetStacks,
  Energy,
  AllyShield,
  LowestShield,
  EnergyOrMissingStatus,
};

/// The threshold at which `StatusUpkeep` no longer looks at the status.
inline constexpr int kUpkeepAlways = 6;

/// A follower skill's `BuffTar`.
enum class Receiver : std::uint8_t { Self, Ally, AllAllies, Enemy, AllEnemies, Struck, Aura };

/// A follower skill's `MoreType`; `BuffAddition` and `BuffAdditionValue` are its parameters.
enum class Boost : std::uint8_t {
  AgainstStatusKind = 1,
  PerStack = 2,
  ConsumeStacks = 3,
  Detonate = 4,
  PerEnergy = 5,
  Repeat = 7,
  CritOverflow = 8,
  CriticalHeal = 9,
  SpendAllEnergy = 11,
  ExtendStatus = 12,
};

/// The `BuffAddition` of a repeating skill.
enum class RepeatRule : std::int16_t { RisingCost, ByChance, AfterCritical };

/// An enemy's `Type`; `DamageBoom` is its parameter.
enum class Special : std::uint8_t {
  None,
  ReflectPhysical,
  SplashPhysical,
  Enrage,  ///< Its death enrages the others.
  ReflectMagic,
  SplashMagic,
  EntryStatus,
  Decoy,  ///< Followers must attack it.
};

/// An enemy skill's `AttTar`. From `FixedCell` on, it names a cell.
enum class Aim : std::uint8_t {
  TopThreat,
  SecondThreat,
  LowestThreat,
  Nearest,
  Farthest,
  RandomFollower,
  RandomCell,
  EachCell,
  FixedCell,
};

/// An enemy skill's `AttSize`.
enum class Area : std::uint8_t {
  Single,
  Row,
  Column,
  Cross,
  Revive,  ///< Without a wind-up: the block around the target.
  All,
  TwoCells,
  ThreeCells,
  FourCells,
  Bounce,
};

/// An enemy skill's `MoreAtt`.
enum class Twist : std::uint8_t {
  None,
  Revenge,    ///< Based on the largest hit taken instead of the attack.
  Coverable,  ///< The follower in front of the target takes it.
};

inline CastCondition ConditionOf(const core::Skill& skill) {
  return static_cast<CastCondition>(skill.TacTypes);
}
inline Receiver ReceiverOf(const core::Skill& skill) {
  return static_cast<Receiver>(skill.BuffTar);
}
inline Boost BoostOf(const core::Skill& skill) { return static_cast<Boost>(skill.MoreType); }

inline Aim AimOf(const core::EnemySkill& skill) { return static_cast<Aim>(skill.AttTar); }
inline Area AreaOf(const core::EnemySkill& skill) { return static_cast<Area>(skill.AttSize); }
inline Twist TwistOf(const core::EnemySkill& skill) { return static_cast<Twist>(skill.MoreAtt); }
inline bool DealsDamage(const core::EnemySkill& skill) { return skill.DAdd + skill.PAdd > 0; }
inline bool WindsUp(const core::EnemySkill& skill) { return skill.PowerTime > 0; }

/// `percent` as a factor.
constexpr float Percent(int percent) { return static_cast<float>(percent) / 100; }

}  // namespace battle
