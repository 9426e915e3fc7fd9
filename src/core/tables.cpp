/*
 * Fills the game's shared tables from named records and resets the lists that run parallel to
 * them. Rows are found by position, so a companion list such as MapOpenList must be resized
 * whenever its table is replaced. Recipes take another path: they are returned to the caller and
 * not stored in the game.
 */
#include "core/tables.h"

#include "core/manage.h"
#include "engine/resources.h"

namespace core {
namespace {

using engine::LoadRecord;

// Returns copies, so a later change to a row of RoleList does not show in the lists by type.
// RoleList must be loaded first.
std::vector<Role> RolesOfType(int type) {
  std::vector<Role> roles;
  for (const Role& role : Game().RoleList) {
    if (role.RoleType == type) roles.push_back(role);
  }
  return roles;
}

// The count of an Item is not among its JSON fields, so freshly loaded rows hold none.
std::vector<Item> LoadItems(std::string_view path) {
  return LoadRecord<ItemJsonList>(path).allItems;
}

std::vector<Formula> LoadFormulas(std::string_view path) {
  return LoadRecord<FormulaJsonList>(path).allFormulas;
}

}  // namespace

void RoleJsonLoad() {
  Manage& game = Game();
  game.RoleList = LoadRecord<RoleJsonList>("Roles").allRoles;
  game.NomalRoleList = RolesOfType(0);
  game.RareRoleList = RolesOfType(1);
  game.NoRoleList = RolesOfType(2);
}

void ProfessionJsonLoad() {
  Game().ProfessionList = LoadRecord<ProfessionJsonList>("Professions").allProfessions;
}

void SkillJsonLoad() { Game().SkillList = LoadRecord<SkillJsonList>("Skills").allSkills; }
void BuffJsonLoad() { Game().BuffList = LoadRecord<BuffJsonList>("Buffs").allBuffs; }

void TaskJsonLoad() {
  Manage& game = Game();
  game.TaskList = LoadRecord<TaskJsonList>("Tasks").allTasks;
  // These entries point into SoloTaskList, so they must go before the quests they point to.
  game.YiJieShouTask.clear();
  game.SoloTaskList.clear();
  for (const TasK& row : game.TaskList) {
    SoloTask& quest = game.SoloTaskList.emplace_back();
    // The quest keeps a pointer to its row; TaskList must not be reallocated or replaced without
    // rebuilding the quests.
    quest.task = &row;
    // Sizes the counters for the first stage and leaves the quest untaken. Since stage 0 never
    // calls Take, no pointer to a quest is listed while SoloTaskList is still growing. A quest
    // without stages becomes Done at once.
    quest.SetStage(0);
  }
}

void AffixJsonLoad() { Game().AffixList = LoadRecord<AffixJsonList>("Affixs").allAffixs; }
void SuitJsonLoad() { Game().SuitList = LoadRecord<SuitJsonList>("Suits").allSuits; }

void EquipmentJsonLoad() {
  Manage& game = Game();
  game.EquipmentList = LoadRecord<EquipmentJsonList>("Equipments").allEquipments;
  // One counter per equipment row, at the same index, starting with no fragments.
  game.QHStoneList.assign(game.EquipmentList.size(), 0);
}

void NPCJsonLoad() { Game().NPCList = LoadRecord<NPCJsonList>("NPCs").allNPCs; }

void EnemyJsonLoad() {
  Manage& game = Game();
  game.EnemyList = LoadRecord<EnemyJsonList>("Enemys").allEnemys;
  game.EnemyAtlasList.assign(game.EnemyList.size(), {});
  // One record holds both the teams and their templates, so it is read once and each list is moved
  // out.
  auto teams = LoadRecord<EnemyTeamJsonList>("EnemyTeams");
  game.EnemyTeamList = std::move(teams.allEnemyTeams);
  game.EnemyTeamTemplateList = std::move(teams.allEnemyTeamTemplates);
  game.EnemySkillList = LoadRecord<EnemySkillJsonList>("EnemySkills").allEnemySkills;
}

void MapJsonLoad() {
  Manage& game = Game();
  game.MapList = LoadRecord<MapJsonList>("Maps").allMaps;
  game.MapOpenList.assign(game.MapList.size(), false);
  // A new game lists just the first map; the check keeps front() from being called on an empty
  // list.
  if (!game.MapOpenList.empty()) game.MapOpenList.front() = true;
}

void PrestigeJsonLoad() {
  // Value is a JSON field of Prestige, so the starting reputation comes from the record.
  Game().PrestigeList = LoadRecord<PrestigeJsonList>("Prestiges").allPrestiges;
}

void RawItemJsonLoad() { Game().RawItemList = LoadItems("RawItems"); }
void ExpendItemJsonLoad() { Game().ExpendItemList = LoadItems("ExpendItems"); }
void RuneItemJsonLoad() { Game().RuneItemList = LoadItems("RuneItems"); }
void BossItemJsonLoad() { Game().BossItemList = LoadItems("BossItems"); }

void CollectionItemJsonLoad() {
  Game().CollectionList = LoadRecord<CollectionJsonList>("Collections").allCollections;
}

void EchoJsonLoad() { Game().EchoList = LoadRecord<EchoJsonList>("Echos").allEchos; }
void DayDropJsonLoad() { Game().DayDropList = LoadRecord<DayDropJsonList>("DayDrops").allDayDrops; }

std::vector<Formula> FormulaJsonLoad() { return LoadFormulas("Formulas"); }
std::vector<Formula> TailorFormulaJsonLoad() { return LoadFormulas("TailorFormulas"); }
std::vector<Formula> InscriptionJsonLoad() { return LoadFormulas("Inscriptions"); }

}  // namespace core
