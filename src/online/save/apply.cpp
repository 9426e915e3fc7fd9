#include <algorithm>
#include <utility>

#include "engine/random.h"
#include "engine/resources.h"
#include "model/intake.h"
#include "model/roster.h"
#include "online/save/mirrored.h"
#include "online/save/save.h"

namespace online {
namespace {

/// Up to this version the cheat flag was raised in error, and the other world worked differently.
constexpr int kLastPardonedVersion = 24;

/// The main story's stage when the beast king has fallen. Before it there is little fame to win.
constexpr int kBeastKingStage = 27;
constexpr int kBeastKingAchievement = 2;
constexpr int kMostEarlyFame = 1000;
constexpr int kCheatersFame = -9999;

constexpr int kInscriptionQuest = 4;
constexpr int kInscriptionStage = 4;
constexpr int kRuneCombiningStage = 10;
constexpr int kFirstInscriptions = 19;

/// Saves from before the second tier of daily tasks hold this many.
constexpr std::size_t kOldDailyTaskCount = 3;

void CopyCounts(const auto& saved, std::vector<core::Item>& items) {
  for (std::size_t i = 0; i < std::min(saved.size(), items.size()); ++i)
    items[i].SetValue(saved[i]);
}

/// An entry that the record lacks keeps the game's value; one that the game lacks is ignored.
void ApplyMirrored(SaveLoad& record) {
  ForEachValue(record, [](auto& saved, auto& live) { live = std::move(saved); });
  ForEachList(record, [](const auto& saved, auto& live) {
    std::copy_n(saved.begin(), std::min(saved.size(), live.size()), live.begin());
  });
  ForEachColumn(record, [](const auto& saved, auto& rows, auto member) {
    for (std::size_t i = 0; i < std::min(saved.size(), rows.size()); ++i)
      rows[i].*member = saved[i];
  });
  ForEachItemTable(record, [](const auto& saved, auto& items) { CopyCounts(saved, items); });
  CopyCounts(record.BossItemValueList, core::Game().BossItemList);
}

void ApplyFieldLords(const std::vector<std::int64_t>& lost_hp) {
  auto next = lost_hp.begin();
  for (core::Enemy& enemy : core::Game().EnemyList) {
    if (enemy.LZ && next != lost_hp.end()) enemy.LZHPDown = *next++;
  }
}

void ApplyQuests(const std::vector<core::TaskSave>& saved) {
  core::TaskJsonLoad();
  std::vector<core::SoloTask>& quests = core::Game().SoloTaskList;
  for (std::size_t i = 0; i < std::min(saved.size(), quests.size()); ++i) quests[i].Load(saved[i]);
}

std::int16_t WorldLevelAt(int main_stage) {
  if (main_stage >= 53) return 45;
  if (main_stage >= 50) return 40;
  return main_stage >= 44 ? 35 : 30;
}

void ApplyFollowers(SaveLoad& record) {
  model::ModelState& state = model::State();
  const auto load = [&record](model::RoleSave& role) {
    return model::LoadRole(std::move(role), record.BanBen);
  };
  state.SoloRoleList.clear();
  state.DieRoleList.clear();
  for (model::RoleSave& saved : record.RoleSaveList) {
    const model::RolePtr& role = state.SoloRoleList.emplace_back(load(saved));
    if (role->Die) state.DieRoleList.push_back(role);
  }
  model::RenumberRoster();
  state.PubRuleList.clear();
  for (model::RoleSave& offer : record.PubRoleSaveList) state.PubRuleList.push_back(load(offer));
  if (model::IsAbsent(record.NextRole)) {
    model::SetNextRole();
  } else {
    state.NextRole = load(record.NextRole);
  }
}

void ApplyTeams(const SaveLoad& record) {
  model::ModelState& state = model::State();
  state.FightTeam.Load(record.FightTeam, true);
  state.TeamList.clear();
  for (const model::TeamSave& saved : record.TeamList) {
    state.TeamList.emplace_back(std::make_shared<model::Team>())->Load(saved, false);
  }
  state.TXTeam.Load(record.TanXianTeam);
}

/// A piece goes to the warehouse of its part, whichever list it was saved in.
void ApplyWarehouses(SaveLoad& record) {
  for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
  for (const SavedWarehouse& warehouse : kSavedWarehouses) {
    for (core::SaveEquipment& piece : record.*warehouse.pieces) {
      model::StoreLast(model::LoadPiece(std::move(piece), record.BanBen));
    }
  }
}

/// Drops that are new since the save, or give another piece now, are rolled afresh.
void RenewDayDrops(const SaveLoad& record) {
  std::vector<core::DayDrop>& drops = core::Game().DayDropList;
  for (std::size_t i = 0; i < drops.size(); ++i) {
    if (i >= record.DayDoprList.size()) {
      model::ResetDayDrop(drops[i]);
    } else if (i >= record.DayDoprEquipList.size() ||
               drops[i].SE.ID != drops[i].MoreDropList.DropId) {
      model::RollDayDropPiece(drops[i], core::Game().WordLevel);
    }
  }
}

void GrantWhatQuestsUnlocked() {
  core::Manage& game = core::Game();
  const int stage = core::Quest(kInscriptionQuest).StageNumber;
  if (stage >= kInscriptionStage)
    std::fill_n(game.InscriptionHaveList.begin(), kFirstInscriptions, true);
  if (stage >= kRuneCombiningStage)
    game.RuneJewelryHaveList.assign(game.RuneJewelryHaveList.size(), true);
  if (core::MainStory().StageNumber >= kBeastKingStage) {
    game.CollectionList.at(kBeastKingAchievement).SetHave();
  }
}

void PunishImpossibleFame() {
  core::Manage& game = core::Game();
  if (core::MainStory().StageNumber >= kBeastKingStage || game.MingWang <= kMostEarlyFame) return;
  game.zuobi = true;
  game.MingWang = kCheatersFame;
}

void AddSecondTierDailyTasks() {
  std::vector<core::DayTask>& tasks = core::Game().DailyTask;
  if (tasks.size() != kOldDailyTaskCount) return;
  const auto table = engine::LoadRecord<core::DayTaskJsonList>("DayTasksTwo");
  for (const auto* choices : {&table.allDayTasksNomal, &table.allDayTasksBoss}) {
    core::DayTask& task = tasks.emplace_back(engine::RandomEntry(*choices));
    task.DayTaskConditionValueList.assign(task.DayTaskConditionList.size(), 0);
  }
}

}  // namespace

void LoadSet(SaveLoad record) {
  core::Manage& game = core::Game();
  if (record.BanBen <= kLastPardonedVersion) {
    record.zuobi = false;
    record.LargeBattleByte = 0;
  }
  if (game.PlayerID == -1) game.PlayerID = record.PlayerID;
  core::NewWeather();  // For the maps that the record has none for.
  record.FindLieXi.resize(field::State().FindLieXi.size());
  ApplyMirrored(record);
  ApplyFieldLords(record.EnemyHpList);
  ApplyQuests(record.TaskSaveList);
  // Before the pieces: legendary ones take the world level.
  game.WordLevel = WorldLevelAt(core::MainStory().StageNumber);
  ApplyFollowers(record);
  ApplyTeams(record);
  ApplyWarehouses(record);
  RenewDayDrops(record);
  PunishImpossibleFame();
  GrantWhatQuestsUnlocked();
  AddSecondTierDailyTasks();
  core::SetTimeEvent();
  core::HideWeather();
  game.star = true;
}

}  // namespace online
