/*
 * Turns the state of the quests and the needs of the party into a fresh list of errands on each
 * call. Quests not yet taken go through `Begin`, those in progress through `Pursue`, and party
 * members through `FindBook`; each adds to the shared list by way of an `Agenda`, which stamps its
 * name and urgency on every errand. Causes that have to wait, or whose quarry has no source,
 * simply add nothing, so the list can be empty.
 */
#include "playthrough/errands.h"

#include <fmt/core.h>

#include <algorithm>

#include "playthrough/directions.h"
#include "playthrough/gear.h"
#include "playthrough/party.h"

namespace playthrough {
namespace {

using core::ConditionKind;
using core::QuestState;
using Kind = Quarry::Kind;

/// The buildings wait until the manor's first troubles are over.
constexpr int kTimeToRebuild = 9;
/// The stage of the tower's quest at which its master has moved in.
constexpr int kInscriberJoined = 4;
/// The stage of the main story that waits for the tower's quest.
constexpr int kAwakening = 38;

// Whether a team is formidable is judged on the given map, but all teams of the game are searched.
// One ordinary team that yields the enemy is enough to make this false.
bool IsOnlyHeldByBosses(Quarry quarry, const core::Map& map) {
  const auto ordinary_source = [&](const core::EnemyTeam& team) {
    return YieldOf(team, quarry) > 0 && !IsFormidable(team, map);
  };
  return quarry.kind == Kind::Enemy &&
         std::ranges::none_of(core::Game().EnemyTeamList, ordinary_source);
}

/// Collects the errands of one cause under its name.
class Agenda {
 public:
  // Keeps a reference to the list, which must outlive the agenda.
  Agenda(std::vector<Errand>& errands, std::string name, bool urgent)
      : errands_(errands), name_(std::move(name)), urgent_(urgent) {}

  /// Does nothing while the quarry is out of reach.
  void Seek(Quarry quarry, int battle_level = 0) {
    const std::optional<Source> source = BestSource(quarry, PartyLevel());
    if (!source) return;
    // The battle's level is capped by the world level. With a source of level 5 and a battle of
    // 12, a world level of 10 gives 10 and one of 20 gives 12.
    const int level = std::max(source->level, std::min<int>(battle_level, core::Game().WordLevel));
    Add({.kind = Errand::Kind::Seek,
         .quarry = quarry,
         .map = source->map,
         .level = level,
         .hard =
             battle_level > 0 || IsOnlyHeldByBosses(quarry, core::Game().MapList[source->map])});
  }
  void Receive(int npc) { Add({.kind = Errand::Kind::Receive, .npc = npc}); }
  void Inspect(std::string building) {
    Add({.kind = Errand::Kind::Inspect, .building = std::move(building)});
  }

 private:
  void Add(Errand errand) {
    errand.name = name_;
    errand.urgent = urgent_;
    errands_.push_back(std::move(errand));
  }

  std::vector<Errand>& errands_;
  std::string name_;
  bool urgent_;
};

// Relies on the order of `QuestId`: the side quests must stay in one unbroken run from
// `kGuardQuest` to `kKnightQuest`.
bool SideQuestsAreDone() {
  for (int quest = kGuardQuest; quest <= kKnightQuest; ++quest) {
    if (!IsDone(quest)) return false;
  }
  return true;
}

/// Goes for the materials that a stage lacks; false when it lacks none.
bool Gather(Agenda& agenda, const core::TaskStage& stage) {
  bool lacking = false;
  for (const core::TaskCondition& goal : stage.TaskConditionList) {
    if (goal.TaskType != ConditionKind::Hold) continue;
    if (core::RawItem(goal.Id).GetValue() >= goal.Value) continue;
    agenda.Seek({Kind::Raw, goal.Id});
    // Set even if `Seek` found no source, so that the stage isn't pursued further while its
    // materials are missing.
    lacking = true;
  }
  return lacking;
}

void Pursue(Agenda& agenda, const core::SoloTask& quest) {
  const int id = quest.task->TaskId;
  const core::TaskStage& stage = quest.Stage();
  // These two stages hold the main story back until the other quests have caught up; meanwhile it
  // adds no errand.
  if (id == kMainQuest && quest.StageNumber == kAwakening && !IsDone(kTowerQuest)) return;
  if (id == kMainQuest && quest.StageNumber == kFirstRitual && !SideQuestsAreDone()) return;
  if (Gather(agenda, stage)) return;
  if (const std::optional<Direction> direction = DirectionFor(id, quest.StageNumber)) {
    return agenda.Seek({Kind::Event, direction->event}, direction->battle_level);
  }
  for (std::size_t i = 0; i < stage.TaskConditionList.size(); ++i) {
    const core::TaskCondition& goal = stage.TaskConditionList[i];
    if (goal.TaskType == ConditionKind::Talk && goal.Id >= 0) agenda.Receive(goal.Id);
    // `ItemValue` runs parallel to the conditions: with 3 of 5 done the goal is still sought, with
    // 5 it is skipped. Talks are handled above this check, so they don't depend on the count.
    if (quest.ItemValue.at(i) >= goal.Value) continue;
    if (goal.TaskType == ConditionKind::Kill) agenda.Seek({Kind::Enemy, goal.Id});
    if (goal.TaskType == ConditionKind::Plot) agenda.Seek({Kind::Plot, goal.Id});
    if (goal.TaskType == ConditionKind::Dungeon) {
      agenda.Seek({Kind::Event, EntranceOf(goal.Id).value()}, core::Game().WordLevel);
    }
  }
}

// The tracker has to be in the party itself; having one at home isn't enough.
bool CanFollowTheThief() {
  const auto tracks = [](const model::RolePtr& role) { return role->Professionid == kTracker; };
  return IsDone(kGourmetQuest) && core::Game().Glod >= kThiefsBait &&
         std::ranges::any_of(Party(), tracks);
}

void Begin(Agenda& agenda, int quest) {
  if (core::MainStory().StageNumber < kTimeToRebuild) return;
  if (quest == kTowerQuest) return agenda.Inspect("Inscription");
  // Until the inscriber has joined, the workshop's quest falls through to `OfferOf`, which has no
  // row for it, so nothing is added.
  if (quest == kWorkshopQuest && core::Quest(kTowerQuest).StageNumber >= kInscriberJoined) {
    return agenda.Inspect("RuneWorkshop");
  }
  // The sword has to be found and worn by a member before it makes sense to go to the event where
  // the quest is offered.
  if (quest == kRainbowQuest && !PartyShowsRainbowSword()) {
    return agenda.Seek({Kind::Piece, kRainbowSword});
  }
  if (quest == kThiefQuest && !CanFollowTheThief()) return;
  if (const std::optional<int> event = OfferOf(quest)) agenda.Seek({Kind::Event, *event});
}

/// Goes for the materials of the follower's next book, or else for the book itself.
void FindBook(Agenda& agenda, const model::SoloRole& role) {
  // The check for an empty list of careers protects the call of `front` below.
  if (!NeedsAdvancing(role) || OpenCareer(role) || Careers(role).empty()) return;
  const int book = BookOf(Careers(role).front());
  const std::optional<core::Formula> recipe = KnownRecipeFor(book);
  if (!recipe) return agenda.Seek({Kind::Consumable, book});
  for (const core::UseRawItem& cost : recipe->UseItemList) {
    // A negative `RawID` marks an entry without a material. Once nothing is lacking no errand is
    // added, and the book is left to the chores to copy.
    if (cost.RawID >= 0 && core::RawItem(cost.RawID).GetValue() < cost.Value) {
      agenda.Seek({Kind::Raw, cost.RawID});
    }
  }
}

}  // namespace

std::vector<Errand> OpenErrands() {
  std::vector<Errand> errands;
  for (const core::SoloTask& quest : core::Game().SoloTaskList) {
    const int id = quest.task->TaskId;
    if (quest.State == QuestState::NotTaken) {
      Agenda agenda(errands, fmt::format("the start of quest {}", id), false);
      Begin(agenda, id);
    } else if (quest.State == QuestState::InProgress) {
      // The stage is part of the name, so an errand put off after a defeat is free again as soon
      // as the quest reaches its next stage. All errands of one stage share the name and are put
      // off together.
      Agenda agenda(errands, fmt::format("quest {} stage {}", id, quest.StageNumber),
                    id == kMainQuest);
      Pursue(agenda, quest);
    }
  }
  for (const model::RolePtr& member : Party()) {
    Agenda agenda(errands, "a book for " + member->GetRoleName(), true);
    FindBook(agenda, *member);
  }
  return errands;
}

}  // namespace playthrough
