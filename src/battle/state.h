#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/manage.h"
#include "engine/node.h"

namespace battle {

class Arena;
class BattleScreen;

struct BattleState {
  // Saved.
  std::int16_t LargeBattleID = 0;          ///< The other-world battlefield being played.
  std::int16_t LargeBattleLevelNow = 0;    ///< The deepest rift depth that may be chosen.
  std::int16_t AlienWorldLevel = 0;        ///< Level of the amplification circle.
  std::int16_t DamageAlienWorldLevel = 0;  ///< Level of the protection circle.

  /// Wins on an other-world battlefield before its boss appears.
  std::int8_t BossNumber = 10;
  /// The marker whose touch started the battle; `WinAdd` destroys it.
  engine::Handle<engine::Node> EventObj;
  /// The drops that the running dungeon's victories have collected for its clear.
  std::vector<core::MoeDrop> FBMoreDrop;

  /// The enemies of the running battle, or of the last one.
  core::EnemyTeam FightEnemyTeam;
  /// The running battle, or null.
  std::shared_ptr<Arena> arena;
  engine::Handle<BattleScreen> screen;
};

BattleState& State();

}  // namespace battle
