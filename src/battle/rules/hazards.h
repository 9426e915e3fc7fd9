#pragma once

// What enemies leave on the followers' cells.

#include "battle/rules/fighter.h"

namespace battle {

class EnemyEvent;
class RoleEvent;

/// A delayed strike: a marker that grows on a cell and then hits it, even if its caster has died.
struct SizeGrow {
  /// One frame; false once it has gone off.
  bool Update(Arena& arena, float seconds);
  bool explodes() const { return ES->NoAttBoom; }

  int REPos = 0;  ///< The cell.
  Blow blow;
  int Level = 0;  ///< The caster's.
  const core::EnemySkill* ES = nullptr;
  float BuffValue = 0;
  float size = 0;  ///< From 0 to 1.

 private:
  void Strike(RoleEvent& follower) const;
};

/// A zone that hurts whoever stands in it, or a trap that goes off once. It ends with its caster.
struct GroundEffect {
  /// One frame; false once it is spent.
  bool Update(Arena& arena, float seconds);

  int cell = 0;
  float Value = 0;  ///< Damage per second of a zone, or all the damage of a trap.
  bool Magic = false;
  float Ctime = 0;  ///< Seconds left.
  bool trap = false;
  bool Boom = false;  ///< A trap that hits every follower.
  const EnemyEvent* ee = nullptr;
  float size = 0;  ///< A trap is armed once it has grown to 1.
};

/// The factor on a skill's damage for the status that it preys on.
float PreyFactor(const core::EnemySkill& skill, const RoleEvent& follower);

}  // namespace battle
