/*
 * Turns JSON from outside into a record, or into a reason for refusing it. The version is read
 * first, then the whole record, then the presence of the essential keys, and last the values,
 * which are checked against each other and against the game's tables. Those tables must therefore
 * be loaded before parsing. The checks share a `Checker`, which keeps the first problem and skips
 * most of the work after it.
 */
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string_view>
#include <utility>

#include "engine/numeric.h"
#include "model/checks.h"
#include "model/tan_xian_team.h"
#include "online/save/save.h"

namespace online {
namespace {

using model::OutOfRange;
using model::Problem;

constexpr int kMostOffers = 3;
constexpr int kMostDailyTasks = 5;
constexpr int kLastPassage = 2;
constexpr int kLastBattlefield = 1;
constexpr int kLastNextDayBonus = 6;
// As the upper bound of an `int` or a narrower field this can't be exceeded, so only the lower
// bound has an effect.
constexpr int kUnbounded = std::numeric_limits<int>::max();
/// Far above anything that play reaches, and low enough for every 64-bit sum to stay in range.
constexpr std::int64_t kVast = std::int64_t{1} << 60;

/// Remembers the first problem that it is shown.
class Checker {
 public:
  // An empty `problem` means that the check passed, so results can be handed over without testing
  // them first.
  void Note(std::string_view key, const Problem& problem) {
    if (problem && !first_) first_ = fmt::format("{}: {}", key, *problem);
  }

  void Require(std::string_view key, bool holds, const char* problem) {
    if (!holds) Note(key, problem);
  }

  void Range(std::string_view key, std::int64_t value, std::int64_t lowest, std::int64_t highest) {
    // `OutOfRange` is given the key itself, so the text does not go through `Note`, which would
    // put the key in front again.
    if (!first_ && (value < lowest || value > highest)) first_ = OutOfRange(key, value);
  }

  template <class List>
  void Ranges(std::string_view key, const List& values, std::int64_t lowest, std::int64_t highest) {
    // The cast lets enums such as `core::Weather` and narrow unsigned types share one signed
    // comparison.
    for (const auto value : values) Range(key, static_cast<std::int64_t>(value), lowest, highest);
  }

  template <class List, class Check>
  void Each(std::string_view key, const List& list, Check check) {
    // Stops at the first problem, also one noted under an earlier key. A problem in the fourth
    // entry of `TeamList` is reported as "TeamList[3]: ...".
    for (std::size_t i = 0; i < list.size() && !first_; ++i) {
      if (const Problem problem = check(list[i])) Note(fmt::format("{}[{}]", key, i), problem);
    }
  }

  const Problem& first() const { return first_; }

 private:
  Problem first_;
};

Problem CheckQuest(const core::TaskSave& quest) {
  if (quest.stageNumber < 0) return OutOfRange("stageNumber", quest.stageNumber);
  if (quest.state > core::QuestState::Done)
    return OutOfRange("state", static_cast<int>(quest.state));
  return {};
}

Problem CheckExpedition(const std::vector<std::int16_t>& pairs, std::ptrdiff_t roster_size) {
  // The list is flat, member then slot: {4, 0, 7, 1} puts member 4 in slot 0 and member 7 in slot
  // 1. This check also keeps `pairs[i + 1]` below within bounds.
  if (pairs.size() % 2 != 0) return "a member has no slot";
  std::set<int> members;
  std::set<int> slots;
  for (std::size_t i = 0; i < pairs.size(); i += 2) {
    const int number = pairs[i];
    const int slot = pairs[i + 1];
    // A negative member marks an unused pair, whose slot is not looked at.
    if (number < 0) continue;
    // Members are positions in the saved roster, so with 5 followers the highest is 4.
    if (number >= roster_size) return OutOfRange("member", number);
    if (slot < 0 || slot >= model::kExpeditionSlots) return OutOfRange("slot", slot);
    // Neither a member nor a slot may appear twice: {4, 0, 4, 1} and {4, 0, 7, 0} are both
    // refused.
    if (!members.insert(number).second || !slots.insert(slot).second) return "an entry is repeated";
  }
  return {};
}

/// Whether a reward's `Value`, where it names something, names something that exists.
bool IsKnownReward(const core::TaskReward& reward) {
  switch (reward.Type) {
    case 2:
      return engine::InRange(core::Game().RawItemList, reward.Value);
    case 3:
      return engine::InRange(core::Game().ExpendItemList, reward.Value);
    case 5:
      return reward.Value >= 0 && reward.Value <= kLastNextDayBonus;
    case 6:
      return engine::InRange(core::Game().PrestigeList, reward.Value);
    default:
      // For the other types `Value` is not used as an index here, so any number passes.
      return true;
  }
}

Problem CheckDailyTask(const core::DayTask& task) {
  for (std::size_t i = 0; i < task.DayTaskConditionList.size(); ++i) {
    const core::TaskCondition& condition = task.DayTaskConditionList[i];
    if (condition.TaskType != core::ConditionKind::Hold) {
      // Counters are matched by the condition's own position. With conditions Hold, other, Hold,
      // the second needs a counter at index 1, so two counters are enough for all three.
      if (i >= task.DayTaskConditionValueList.size()) return "a condition has no counter";
    } else if (!engine::InRange(core::Game().RawItemList, condition.Id)) {
      // A `Hold` condition needs no counter, but its `Id` must be a row of the raw item table.
      return OutOfRange("Id", condition.Id);
    }
  }
  if (!std::ranges::all_of(task.DayTaskRewardList, IsKnownReward)) return "a reward is unknown";
  return {};
}

void CheckFollowers(Checker& check, const SaveLoad& record) {
  const auto check_team = [&record](const model::TeamSave& team) {
    // Uses the roster in the record, not the one in the running game, which the record is about to
    // replace.
    return model::CheckTeam(team, record.RoleSaveList.size());
  };
  check.Each("RoleSaveList", record.RoleSaveList, model::CheckRole);
  check.Each("PubRoleSaveList", record.PubRoleSaveList, model::CheckRole);
  check.Require("PubRoleSaveList", record.PubRoleSaveList.size() <= kMostOffers, "too many offers");
  // Having no next follower is valid, so an absent one skips the checks that a real one must pass.
  if (!model::IsAbsent(record.NextRole)) check.Note("NextRole", model::CheckRole(record.NextRole));
  check.Note("FightTeam", check_team(record.FightTeam));
  check.Each("TeamList", record.TeamList, check_team);
  check.Note("TanXianTeam", CheckExpedition(record.TanXianTeam, std::ssize(record.RoleSaveList)));
}

void CheckPossessions(Checker& check, const SaveLoad& record) {
  for (const SavedWarehouse& warehouse : kSavedWarehouses) {
    check.Each(warehouse.key, record.*warehouse.pieces, model::CheckPiece);
  }
  check.Ranges("RawItemValueList", record.RawItemValueList, 0, core::Item::kMaxCount);
  check.Ranges("ExpendItemValueList", record.ExpendItemValueList, 0, core::Item::kMaxCount);
  check.Ranges("RuneItemValueList", record.RuneItemValueList, 0, core::Item::kMaxCount);
  // Negative experience is accepted; only the distance from zero is limited.
  check.Range("Exp", record.Exp, -kVast, kVast);
  check.Ranges("QHStoneList", record.QHStoneList, 0, kUnbounded);
}

/// Only the pieces that loading keeps matter; the others are rolled afresh or never given.
void CheckDayDrops(Checker& check, const SaveLoad& record) {
  const std::vector<core::DayDrop>& drops = core::Game().DayDropList;
  // Each entry of `DayDoprList` needs a roll at the same index; extra rolls do no harm.
  check.Require("DayDoprValueList", record.DayDoprValueList.size() >= record.DayDoprList.size(),
                "shorter than DayDoprList");
  // The shorter length bounds the loop, since the save and the table may have different numbers of
  // drops.
  for (std::size_t i = 0; i < std::min(drops.size(), record.DayDoprEquipList.size()); ++i) {
    const core::SaveEquipment& piece = record.DayDoprEquipList[i];
    // A saved piece counts only if the table still offers a piece with the same ID in that row.
    if (drops[i].MoreDropList.IsPiece() && piece.ID == drops[i].MoreDropList.DropId) {
      check.Note(fmt::format("DayDoprEquipList[{}]", i), model::CheckPiece(piece));
    }
  }
}

void CheckProgress(Checker& check, const SaveLoad& record) {
  check.Each("TaskSaveList", record.TaskSaveList, CheckQuest);
  check.Each("DailyTask", record.DailyTask, CheckDailyTask);
  check.Require("DailyTask", record.DailyTask.size() <= kMostDailyTasks, "too many tasks");
  // A year is read together with the month and day at its index: 12 years with 12 months but 10
  // days are refused.
  check.Require("CollectionYearList",
                record.CollectionYearList.size() <=
                    std::min(record.CollectionMoonList.size(), record.CollectionDayList.size()),
                "a year has no month or day");
  check.Ranges("PreValueList", record.PreValueList, 0, core::Prestige::kMaxValue);
  check.Ranges("MapWeatherList", record.MapWeatherList, 0, static_cast<int>(core::Weather::Snow));
  check.Ranges("EnemyHpList", record.EnemyHpList, -kVast, kVast);
  check.Range("MapHour", record.MapHour, 0, core::kHoursPerDay - 1);
  // Months count from 0, so 11 is the last.
  check.Range("Month", record.Month, 0, 11);
  check.Range("Day", record.Day, 0, 31);
  check.Range("LargeBattleByte", record.LargeBattleByte, 0, kLastPassage);
  check.Range("LargeBattleID", record.LargeBattleID, 0, kLastBattlefield);
  check.Range("LargeBattleLevelNow", record.LargeBattleLevelNow, 0, kUnbounded);
  check.Range("LieXiShenDu", record.LieXiShenDu, 0, kUnbounded);
}

Problem CheckSave(const SaveLoad& record) {
  Checker check;
  // The order decides which problem is reported when there are several.
  CheckFollowers(check, record);
  CheckPossessions(check, record);
  CheckDayDrops(check, record);
  CheckProgress(check, record);
  return check.first();
}

/// Keys that every save has written, of this version and of each older one that loading upgrades.
/// Older saves may lack others, but a record without these holds no game, and applying it would
/// put an empty one in place of the player's.
constexpr std::string_view kKeysOfEverySave[] = {"BanBen", "RoleSaveList", "TaskSaveList"};

/// A key that is null reads as a missing one, and no save writes null.
Problem CheckKeysOfEverySave(engine::JsonValue root) {
  // Looks at the JSON, not at the record, where a missing key can't be told from one that holds
  // the default value.
  for (const std::string_view key : kKeysOfEverySave) {
    bool found = false;
    for (std::size_t i = 0, count = root.MemberCount(); i < count && !found; ++i) {
      found = root.MemberName(i) == key && !root.MemberValue(i).IsNull();
    }
    if (!found) return fmt::format("{}: missing", key);
  }
  return {};
}

/// Read on its own, since a later version may have changed the other fields.
struct Version {
  int BanBen = 0;
  JSON_FIELDS(BanBen)
};

}  // namespace

ParsedSave ParseSave(std::string json) {
  try {
    const engine::JsonDocument document(std::move(json));
    // Without `BanBen` this is 0 and passes the version test; `CheckKeysOfEverySave` then refuses
    // the record.
    const int version = engine::FromJson<Version>(document.root()).BanBen;
    if (version > core::Manage::BanBenNow) {
      // `newer` lets the callers tell the player that the save is from a later version instead of
      // damaged.
      return {.problem = *OutOfRange("BanBen", version), .newer = true};
    }
    auto record = engine::FromJson<SaveLoad>(document.root());
    // Comes before `CheckSave`, because empty lists would pass the checks on their entries.
    if (const Problem problem = CheckKeysOfEverySave(document.root())) return {.problem = *problem};
    if (const Problem problem = CheckSave(record)) return {.problem = *problem};
    return {.record = std::move(record)};
  } catch (const engine::JsonError& error) {
    // Only JSON errors become a refusal; other exceptions reach the caller.
    return {.problem = error.what()};
  }
}

}  // namespace online
