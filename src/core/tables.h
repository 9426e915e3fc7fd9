#pragma once

#include <vector>

#include "core/records/drops.h"
#include "core/records/enemies.h"
#include "core/records/equipment.h"
#include "core/records/followers.h"
#include "core/records/items.h"
#include "core/records/maps.h"
#include "core/records/quests.h"

namespace core {

/// The game's data. A row's id is its position. Some rows also carry the player's progress.
struct Tables {
  std::vector<Role> RoleList;
  std::vector<Role> NomalRoleList;  ///< The normal recruits of `RoleList`.
  std::vector<Role> RareRoleList;   ///< Its rare recruits.
  std::vector<Role> NoRoleList;     ///< Its tourists.
  std::vector<Profession> ProfessionList;
  std::vector<Skill> SkillList;
  std::vector<Buff> BuffList;

  std::vector<Affix> AffixList;
  std::vector<Suit> SuitList;
  std::vector<Echo> EchoList;
  std::vector<Equipment> EquipmentList;
  std::vector<int> QHStoneList;  ///< Enhancement fragments held, per template.

  std::vector<Item> RawItemList;
  std::vector<Item> ExpendItemList;  ///< Consumables.
  std::vector<Item> RuneItemList;
  std::vector<Item> BossItemList;
  std::vector<Prestige> PrestigeList;
  std::vector<Collection> CollectionList;
  std::vector<DayDrop> DayDropList;

  std::vector<Enemy> EnemyList;
  std::vector<EnemyAtlas> EnemyAtlasList;  ///< One per enemy.
  std::vector<EnemyTeam> EnemyTeamList;
  std::vector<EnemyTeamTemplate> EnemyTeamTemplateList;
  std::vector<EnemySkill> EnemySkillList;

  std::vector<Map> MapList;
  std::vector<bool> MapOpenList;  ///< Whether the world map lists each map.
  std::vector<TasK> TaskList;
  std::vector<SoloNPC> NPCList;
};

// Each of these replaces its lists in the game, progress included, or throws engine::ResourceError.

void RoleJsonLoad();
void ProfessionJsonLoad();
void SkillJsonLoad();
void BuffJsonLoad();
/// Also starts every quest's progress afresh.
void TaskJsonLoad();
void AffixJsonLoad();
void SuitJsonLoad();
void EquipmentJsonLoad();
void NPCJsonLoad();
/// Enemies with their atlas entries, teams, formations and skills.
void EnemyJsonLoad();
void MapJsonLoad();
void PrestigeJsonLoad();
void RawItemJsonLoad();
void ExpendItemJsonLoad();
void RuneItemJsonLoad();
void BossItemJsonLoad();
void CollectionItemJsonLoad();
void EchoJsonLoad();
void DayDropJsonLoad();

// Recipes are read anew on each use.

std::vector<Formula> FormulaJsonLoad();
std::vector<Formula> TailorFormulaJsonLoad();
std::vector<Formula> InscriptionJsonLoad();

}  // namespace core
