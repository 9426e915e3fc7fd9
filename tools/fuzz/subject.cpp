/*
 * Sets up a running game for the fuzzers and drives it after it has taken odd input. The
 * constructor fills in the options, starts the game and only then makes up progress, because the
 * number of story stages is read from the loaded game. Play, ShowPossessions and Fight each use
 * the state in another way, and report a fault by throwing.
 */
#include "fuzz/subject.h"

#include "battle/battle.h"
#include "core/ui/building_panel.h"
#include "harness/fighting.h"
#include "manor/followers/role_details.h"
#include "model/solo_role.h"
#include "model/state.h"
#include "monkey/made_up_game.h"
#include "monkey/monkey.h"
#include "online/save/save.h"
#include "storage_crafting/storage/equipment_details.h"

namespace fuzz {

void Require(bool holds, std::string_view fault) {
  if (!holds) throw monkey::Fault(std::string(fault));
}

Subject::Subject(Mutator& mutator, int earliest_stage) : mutator_(mutator) {
  using namespace std::chrono_literals;
  // Drawn from the mutator, so that the mutator's seed also settles the game's. Launch reads the
  // options, so they are set before Start.
  options.seed = mutator.Below(1 << 30);
  options.account = "fuzz";
  options.date = 2027y / 6 / 10;
  options.settings.server_port = 0;
  Start();
  const auto stages = static_cast<int>(core::MainStory().task->TaskStageList.size());
  monkey::MakeUpProgress(mutator.random().Int(earliest_stage, stages), mutator.random());
}

void Subject::RequireSoundSave() {
  const online::ParsedSave parsed = online::ParseSave(online::SaveAdd());
  Require(parsed.record.has_value(), "the game's own save is refused: " + parsed.problem);
}

void Subject::Play(int actions) {
  monkey::Monkey monkey(*this, mutator_.random());
  // The monkey draws from the mutator's own source, so its actions also depend on every draw made
  // before.
  for (int i = 0; i < actions; ++i) monkey.Act();
  RequireSoundSave();
}

void Subject::ShowPossessions() {
  for (const model::PartKind part : model::kAllParts) {
    for (const model::PiecePtr& piece : model::FindSEL(part)) Show(piece);
  }
  for (const model::RolePtr& role : model::State().SoloRoleList) {
    engine::Node& house = core::InHouse({});
    manor::kRoleDetails.Instantiate(house).Set(role, [] {});
    Frames();
    core::OutHouse();
    for (const model::Slot slot : model::kAllSlots) {
      if (!role->Worn(slot)->IsEmpty()) Show(role->Worn(slot));
    }
  }
  // Looked at after the last panel, so that it covers all that was shown. Only the first missing
  // name is reported.
  const auto& missing = engine::Current().missing_resources();
  if (!missing.empty()) throw monkey::Fault("missing resource " + *missing.begin());
}

void Subject::Show(const model::PiecePtr& piece) {
  storage::kEquipmentDetails.Instantiate(core::InHouse({})).SetCK(piece, [] {});
  Frames();
  core::OutHouse();
}

void Subject::Fight() {
  constexpr float kLongestFight = 20;
  const core::EnemyTeam team = mutator_.AnyOf(core::Game().EnemyTeamList);
  // The party does not walk to the enemy, so the map is set by hand before the battle begins.
  core::Game().InMap = harness::HomeMapOf(team);
  battle::ToBattleAdd(team);
  // The result is ignored: a battle still going on at the limit is no fault.
  RunUntil([] { return !battle::InBattle(); }, kLongestFight);
  RequireSoundSave();
}

}  // namespace fuzz
