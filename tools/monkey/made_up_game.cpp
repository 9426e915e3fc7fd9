/*
 * Writes progress straight into the game's global state: goods first, then followers and pieces,
 * then maps and quests. Amounts and chances grow with the story stage, and the rest is drawn from
 * the caller's generator. The draws must keep their order for a seed to give the same game again.
 */
#include "monkey/made_up_game.h"

#include "core/manage.h"
#include "field/state.h"
#include "harness/fighting.h"
#include "model/intake.h"
#include "model/roster.h"
#include "model/state.h"

namespace monkey {
namespace {

/// The stage from which the other world is open, and fame may pass a thousand.
constexpr int kMiddleOfStory = 27;
// Story stages can go beyond this, so the party's level is capped; a stage below 1 gives level 1.
constexpr int kHighestLevel = 45;

// The list must not be empty. Int leaves out its upper bound, so the size itself is never drawn.
template <class List>
int AnyIndex(const List& list, engine::Random& random) {
  return random.Int(0, static_cast<int>(list.size()));
}

void GrantGoods(int stage, engine::Random& random) {
  core::Manage& game = core::Game();
  game.Glod = game.Wood = game.Iron = stage * stage * 20;
  game.Exp = std::int64_t{stage} * stage * 30;
  // The steps keep fame below a thousand until the middle: stage 26 gives 780, stage 27 gives
  // 5400.
  game.MingWang = stage * (stage < kMiddleOfStory ? 30 : 200);
  game.YiJieQiXi = stage * 200;
  for (auto* table : {&game.RawItemList, &game.ExpendItemList, &game.RuneItemList}) {
    for (core::Item& item : *table) item.SetValue(random.Int(0, stage * 2));
  }
  for (auto* recipes : {&game.FormulaHaveList, &game.TailorFormulaHaveList,
                        &game.InscriptionHaveList, &game.RuneJewelryHaveList}) {
    // The chance is stage in 27: a third of the recipes at stage 9, all of them from stage 27.
    for (auto&& owned : *recipes) owned = random.Int(0, kMiddleOfStory) < stage;
  }
  for (core::Prestige& faction : game.PrestigeList) faction.ChangeValue(random.Int(0, stage * 800));
}

void GrantFollowersAndPieces(int stage, engine::Random& random) {
  const int level = std::clamp(stage, 1, kHighestLevel);
  harness::FormParty(level);
  for (int i = 0; i < stage / 2; ++i) {
    model::NewRole(AnyIndex(core::Game().RoleList, random), random.Int(0, 6));
  }
  constexpr int kResonancePerMille = 300;
  for (int i = 0; i < stage * 8; ++i) {
    model::StoreLast(model::MakePiece(AnyIndex(core::Game().EquipmentList, random),
                                      random.Int(1, level + 1), false, false, kResonancePerMille));
  }
}

void OpenTheWorld(int stage, engine::Random& random) {
  core::Manage& game = core::Game();
  for (std::size_t map = 0; map < game.MapList.size(); ++map) {
    if (game.MapList[map].MapLevel <= stage) game.MapOpenList[map] = true;
  }
  for (core::EnemyAtlas& entry : game.EnemyAtlasList) entry.Meet = random.Int(0, 54) < stage;
  for (core::SoloTask& quest : game.SoloTaskList) {
    // The main story gets exactly the asked stage, while side quests start by chance and at any of
    // their stages.
    if (&quest == &core::MainStory()) {
      quest.SetStage(stage);
    } else if (random.Int(0, kMiddleOfStory) < stage) {
      quest.SetStage(AnyIndex(quest.task->TaskStageList, random));
    }
  }
  if (stage >= kMiddleOfStory) {
    game.LargeBattleByte = 2;
    field::State().FindLieXi[0] = field::State().FindLieXi[1] = true;
  }
}

}  // namespace

void MakeUpProgress(int story_stage, engine::Random& random) {
  GrantGoods(story_stage, random);
  GrantFollowersAndPieces(story_stage, random);
  OpenTheWorld(story_stage, random);
}

}  // namespace monkey
