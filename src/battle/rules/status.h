#pragma once

#include <cstdint>
#include <vector>

#include "core/manage.h"

namespace battle {

/// A status row's `BuffType`.
enum class StatusKind : std::uint8_t {
  Dot = 0,
  Bleed = 1,
  Burn = 2,
  Poison = 3,
  DelayedDamage = 4,  ///< Does nothing until a skill sets it off.
  ResDown = 5,
  ArmorDown = 6,
  DamageDown = 7,
  Slow = 8,
  TecDown = 9,
  Freeze = 10,
  Stun = 11,
  Regeneration = 12,
  ResUp = 13,
  ArmorUp = 14,
  DamageUp = 15,
  Haste = 16,
  TauntArmor = 18,
  TauntRes = 19,
  TecUp = 20,
  DodgeUp = 21,
  HitUp = 22,
  DodgeDown = 23,
  HitDown = 24,
  TakenUp = 25,
  TakenDown = 26,
  Immunity = 27,  ///< Blocks as many hits as its value.
  CritUp = 28,
  FlatGuard = 29,
  ManaUp = 30,
  GuardStance = 31,
  HealingDown = 33,
  TauntEnergy = 34,
  Wound = 35,
  PhysicalUp = 36,
  MagicUp = 37,
  EnergyUp = 39,
};

inline StatusKind KindOf(const core::Buff& row) { return static_cast<StatusKind>(row.BuffType); }
constexpr bool HurtsOverTime(StatusKind kind) { return kind <= StatusKind::Poison; }
/// Whether armour or resistance weakens the status as it is applied.
constexpr bool IsDamage(StatusKind kind) { return kind <= StatusKind::DelayedDamage; }
constexpr bool Holds(StatusKind kind) {
  return kind == StatusKind::Freeze || kind == StatusKind::Stun;
}

/// A status row's `AddType`: what another application does.
enum class Stacking : std::uint8_t {
  Replace = 0,
  OwnTimers = 1,
  SharedTimer = 2,
  Transform = 3,  ///< As Replace; an enemy also changes its picture.
};

/// One stack of a status.
struct SoloBuff {
  float Value = 0;
  float ContinuTime = 0;  ///< Seconds left.
};

/// One status on one fighter, with its stacks.
struct Status {
  explicit Status(const core::Buff& row);

  /// Adds a stack by the stacking type.
  void NewBuff(SoloBuff stack);
  /// Sums the stacks into `value`, which also restores spent immunity charges.
  void BuffUpDate();
  /// Makes every stack last longer.
  void BuffTimeAdd(float seconds);
  /// Lets time pass; false once the status has run out.
  bool RunDown(float seconds);
  /// The damage that the status would still deal.
  float RemainingDamage() const;

  bool Stacks() const { return AddType == Stacking::OwnTimers || AddType == Stacking::SharedTimer; }
  int StackCount() const { return static_cast<int>(SoloBuffList.size()); }

  int BuffID;
  StatusKind BuffType;
  Stacking AddType;
  bool Magic;
  int AddValue;                        ///< The most stacks on an enemy; 0 for no limit.
  std::vector<SoloBuff> SoloBuffList;  ///< Oldest first.
  float value = 0;
  int ren = -1;       ///< On an enemy: the follower who applied it last, or -1.
  bool aura = false;  ///< On a follower: it burns the enemies as well as its bearer.
};

}  // namespace battle
