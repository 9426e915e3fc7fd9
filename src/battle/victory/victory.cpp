#include "battle/victory/victory.h"

#include <fmt/core.h>

#include "battle/battle.h"
#include "battle/drops.h"
#include "battle/rules/arena.h"
#include "battle/state.h"
#include "core/hooks.h"
#include "core/ui/services.h"
#include "engine/resources.h"

namespace battle {
namespace {

constexpr int kMostLuck = 100;
constexpr int kMostKillsCounted = 999;
constexpr int kLordBeaten = -1;

void CountInAtlas(int enemy_id) {
  core::EnemyAtlas& entry = core::Game().EnemyAtlasList.at(enemy_id);
  entry.Meet = true;
  if (entry.KillNumber < kMostKillsCounted) ++entry.KillNumber;
}

/// The drops wait for the dungeon's clear.
void ReturnToDungeon(const core::EnemyTeam& team) {
  auto& collected = State().FBMoreDrop;
  collected.insert(collected.end(), team.MoreDropList.begin(), team.MoreDropList.end());
  core::Dialogue().Show();
  core::YingCang(*core::Game().BattleCanvas);
  core::GameHooks().ResumeDungeon();
}

void ShowSpoils(const core::EnemyTeam& team) {
  const core::Manage& game = core::Game();
  std::string loot = GrantLoot(team);
  for (const int id : team.EnemyIDList) {
    core::TickQuests(id, core::ConditionKind::Kill);
    TickDailyTasks(id, core::ConditionKind::Kill);
  }
  if (!game.yijie || game.LargeBattleByte == 0) loot += RollPrayerStone();
  SettleOtherWorld(team);
  core::Dialogue()
      .Open("战斗胜利", std::move(loot))
      .SetPortrait("Battle/Victory")
      .Choice("确定", WinAdd);
}

}  // namespace

void Win(const Arena& arena) {
  core::Manage& game = core::Game();
  const core::EnemyTeam team = State().FightEnemyTeam;
  engine::PlaySound("Sound/Victory");
  if (game.QiYun < kMostLuck) ++game.QiYun;
  TestMapAchievements(arena, team);
  for (const EnemyEvent& enemy : arena.EnemyEventList) {
    if (enemy.ThisEnemt.LZ) game.EnemyList[enemy.EnemyId].LZHPDown = kLordBeaten;
  }
  for (const int id : team.EnemyIDList) CountInAtlas(id);
  if (game.fuben) {
    ReturnToDungeon(team);
  } else {
    ShowSpoils(team);
  }
}

void TickDailyTasks(int id, core::ConditionKind kind) {
  for (core::DayTask& task : core::Game().DailyTask) {
    if (task.WanCheng) continue;
    for (std::size_t k = 0; k < task.DayTaskConditionList.size(); ++k) {
      const core::TaskCondition& condition = task.DayTaskConditionList[k];
      if (condition.TaskType != kind || condition.Id != id) continue;
      int& progress = task.DayTaskConditionValueList.at(k);
      if (progress >= condition.Value) continue;
      ++progress;
      core::NewPoint(fmt::format("{0}　{1}/{2}", condition.MiaoShu, progress, condition.Value), 3);
    }
  }
}

}  // namespace battle
