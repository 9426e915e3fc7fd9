/*
 * Builds a record of the running game and turns it into JSON. Fields that mirror live ones are
 * copied through the walks in mirrored.h; followers, pieces, quests and enemies are converted one
 * by one. The result starts from an empty record each time, which the appending steps rely on.
 */
#include <algorithm>

#include "model/roster.h"
#include "online/save/mirrored.h"
#include "online/save/save.h"

namespace online {
namespace {

/// The records of a list of followers, pieces or teams.
template <class Pointer>
auto SaveEach(const std::vector<Pointer>& list) {
  // The `front()` inside `decltype` is not evaluated, so an empty list is fine and gives no
  // records.
  std::vector<decltype(list.front()->Save())> records;
  records.reserve(list.size());
  for (const Pointer& entry : list) records.push_back(entry->Save());
  return records;
}

void GatherMirrored(SaveLoad& record) {
  ForEachValue(record, [](auto& saved, const auto& live) { saved = live; });
  ForEachList(record,
              [](auto& saved, const auto& live) { saved.assign(live.begin(), live.end()); });
  // Columns and item counts are appended, not assigned: a record that already held entries would
  // end up with both sets.
  ForEachColumn(record, [](auto& saved, const auto& rows, auto member) {
    for (const auto& row : rows) saved.push_back(row.*member);
  });
  ForEachItemTable(record, [](auto& saved, const auto& items) {
    for (const core::Item& item : items) saved.push_back(item.GetValue());
  });
}

void GatherFollowers(SaveLoad& record) {
  const model::ModelState& state = model::State();
  // Comes before any follower or team is saved, so that all of them are written with the same
  // numbering. On loading, team members are checked against the size of the saved roster.
  model::RenumberRoster();
  record.RoleSaveList = SaveEach(state.SoloRoleList);
  record.PubRoleSaveList = SaveEach(state.PubRuleList);
  if (state.NextRole) record.NextRole = state.NextRole->Save();
  record.FightTeam = state.FightTeam.Save();
  record.TeamList = SaveEach(state.TeamList);
  record.TanXianTeam = state.TXTeam.Save();
}

/// A little more than the record's JSON takes, nearly all of which is pieces.
std::size_t ExpectedSize(const SaveLoad& record) {
  constexpr std::size_t kBytesPerPiece = 1800;
  constexpr std::size_t kOtherBytes = 200'000;
  // Counts each slot of a follower, filled or not. With 100 pieces in all, the estimate is 100 *
  // 1800 + 200,000 = 380,000 bytes.
  std::size_t pieces = record.RoleSaveList.size() * std::size(model::kAllSlots);
  for (const SavedWarehouse& warehouse : kSavedWarehouses)
    pieces += (record.*warehouse.pieces).size();
  return pieces * kBytesPerPiece + kOtherBytes;
}

}  // namespace

SaveLoad GatherSave() {
  const core::Manage& game = core::Game();
  SaveLoad record;
  record.BanBen = core::Manage::BanBenNow;
  // `LoadSaved` compares this with the current `SaveTapID` and refuses the file if they differ.
  record.TapID = game.SaveTapID;
  record.PlayerID = game.PlayerID;
  GatherMirrored(record);
  GatherFollowers(record);
  for (const SavedWarehouse& warehouse : kSavedWarehouses) {
    record.*warehouse.pieces = SaveEach(model::FindSEL(warehouse.part));
  }
  for (const core::SoloTask& quest : game.SoloTaskList) record.TaskSaveList.push_back(quest.Save());
  for (const core::Item& item : game.BossItemList) {
    // Only possession is kept: a count of 5 is saved as 1.
    record.BossItemValueList.push_back(item.GetValue() >= 1 ? 1 : 0);
  }
  for (const core::Enemy& enemy : game.EnemyList) {
    // Enemies without `LZ` leave no gap. If only rows 2 and 5 have it, their values become entries
    // 0 and 1, so the order of the table gives each entry its meaning.
    if (enemy.LZ) record.EnemyHpList.push_back(enemy.LZHPDown);
  }
  return record;
}

std::string SaveAdd() { return SaveAdd(GatherSave()); }

std::string SaveAdd(const SaveLoad& record) {
  return engine::ToJson(record, engine::JsonStyle::kPretty, ExpectedSize(record));
}

}  // namespace online
