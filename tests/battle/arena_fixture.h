#pragma once

#include <memory>

#include "battle/rules/arena.h"
#include "support/game_test.h"

namespace battle {

/// Battles between fighters made up for the test, so that no rule's test depends on the tables.
class ArenaTest : public support::GameTest {
 protected:
  /// A level-30 follower with 1000 HP, 100 energy, no defences and one ranged skill that does
  /// nothing. Its gauge takes 100 seconds, so it acts only when told to.
  model::SoloRole& AddFollower(int cell, model::BaseClass base = model::BaseClass::Priest);
  /// A level-30 enemy with a great deal of HP and no defences, which acts only when told to.
  core::Enemy& AddEnemy(const std::vector<core::EnemySkill>& skills = {});
  static const core::Buff& AddStatus(StatusKind kind, Stacking stacking = Stacking::Replace,
                                     int most_stacks = 0);
  /// A ranged strike of the whole attack, without a wind-up.
  static core::EnemySkill Skill(Aim aim, Area area, bool locked);

  /// Starts the battle afresh; every enemy has an attack of 100.
  void Begin();
  void Run(float seconds);
  /// Makes the first enemy choose a skill, and strike if it needs no wind-up.
  void Prompt();
  /// Makes a follower carry out one action of its first skill.
  void Act(int number = 0);

  RoleEvent& follower(int number = 0) const { return arena->RoleEventList.at(number); }
  EnemyEvent& enemy(int index = 0) const { return arena->EnemyEventList.at(index); }
  /// The HP that each follower has lost, to the nearest point.
  std::vector<int> Wounds() const;
  float EnemyWounds(int index = 0) const { return enemy(index).MaxHp() - enemy(index).HpNow; }
  bool Kept(Feat feat) const { return arena->BatCJ[static_cast<int>(feat)]; }

  model::Team party;
  core::EnemyTeam enemies;
  std::unique_ptr<Arena> arena;
};

}  // namespace battle
