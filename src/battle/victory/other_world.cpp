// What victories change in the other world.

#include "battle/battle.h"
#include "battle/ids.h"
#include "battle/rules/arena.h"
#include "battle/rules/enemy_stats.h"
#include "battle/state.h"
#include "battle/victory/victory.h"
#include "core/hooks.h"
#include "core/ui/tips.h"
#include "engine/random.h"
#include "model/state.h"

namespace battle {
namespace {

/// `BossNumber` once the battlefield's boss has appeared.
constexpr std::int8_t kBossHasAppeared = 99;

// The void-sea season. Months count from 0.
constexpr int kSeasonYear = 2023;
constexpr int kLastVoidSeaMonth = 8;
constexpr int kLastDepthRaceMonth = 6;
constexpr int kVoidSeaPercent = 80;
constexpr int kDepthRaceBattlefield = 1;

void CountDownToFieldBoss() {
  std::int8_t& wins_left = State().BossNumber;
  if (--wins_left > 0) return;
  wins_left = kBossHasAppeared;
  const int team = GetBossId(core::Game().InMap.MapId);
  if (team < 0) return;
  core::GameHooks().PlaceEnemyMarker(team, "Plot/1");
  core::NewPoint("一个强大的生物出现在了你身边", 3);
}

/// One of the void-sea creatures.
std::int16_t GetXuHaiBoss() {
  return static_cast<std::int16_t>(engine::RandomEntry(ids::kVoidSeaCreatures));
}

void SummonVoidSeaCreature() {
  core::Game().EnemyTeamList.at(ids::kVoidSeaTeam).EnemyIDList.at(0) = GetXuHaiBoss();
  core::GameHooks().PlaceEnemyMarker(ids::kVoidSeaTeam, "Plot/2");
  core::NewPoint("一个强大的虚无母海生物出现在了你身边", 3);
}

void RecordDepth() {
  const core::Manage& game = core::Game();
  BattleState& state = State();
  if (game.LargeBattleLevel >= state.LargeBattleLevelNow) {
    state.LargeBattleLevelNow = static_cast<std::int16_t>(game.LargeBattleLevel + 1);
  }
  if (game.NoTime || game.Year != kSeasonYear || game.Month > kLastVoidSeaMonth) return;
  if (engine::Chance(kVoidSeaPercent)) SummonVoidSeaCreature();
  if (game.Month > kLastDepthRaceMonth || state.LargeBattleID != kDepthRaceBattlefield) return;
  if (game.LargeBattleLevel >= 10) GrantAchievement(ids::kRiftDepthTen);
  if (game.LargeBattleLevel >= 20) GrantAchievement(ids::kRiftDepthTwenty);
}

void ReturnFromSummonedBoss(int team) {
  core::Game().LargeBattleLevel = 0;
  core::Game().yijie = false;
  for (const ids::SeaMonster& monster : ids::kSeaMonsters) {
    if (monster.team == team) GrantAchievement(monster.achievement);
  }
  for (const model::TeamPos& member : model::State().FightTeam.TeamPosList) {
    member.soloRole->Die = false;
    member.soloRole->HpNow = static_cast<float>(member.soloRole->HP);
  }
}

}  // namespace

void SettleOtherWorld(const core::EnemyTeam& team) {
  const core::Manage& game = core::Game();
  if (!game.yijie) return;
  // A summoned boss is fought from home whatever the passage's state, so its defeat must always
  // end the stay; otherwise every later enemy would keep the boss's depth.
  if (KindOf(team) == TeamKind::SummonedBoss) {
    ReturnFromSummonedBoss(team.EnemyTeamId);
  } else if (game.LargeBattleByte == kPassageOpen) {
    if (KindOf(team) == TeamKind::Ordinary) CountDownToFieldBoss();
    if (KindOf(team) == TeamKind::BattlefieldBoss) RecordDepth();
  }
}

int GetBossId(int battlefield) {
  const auto at_depth = [](const auto& teams) {
    return teams[static_cast<std::size_t>(core::Game().LargeBattleLevel) % teams.size()];
  };
  if (battlefield == 0) return at_depth(ids::kFirstBattlefieldBosses);
  if (battlefield == 1) return at_depth(ids::kSecondBattlefieldBosses);
  return -1;
}

void ClearLargeBattle() {
  core::Manage& game = core::Game();
  BattleState& state = State();
  game.LargeBattleByte = 0;
  state.AlienWorldLevel = state.DamageAlienWorldLevel = 0;
  if (!InBattle()) return;
  for (const EnemyEvent& enemy : state.arena->EnemyEventList) {
    if (enemy.ThisEnemt.LZ) game.EnemyList[enemy.EnemyId].LZHPDown = 0;
  }
}

}  // namespace battle
