/*
 * Drives the battle view and the tactics panel by taps and passing frames, then reads the outcome
 * from the texts on screen, the rectangles of nodes and the model. The battle tests build a party
 * and enemies through the fixture, store the party in `model::State().FightTeam` and then call
 * `ToBattleAdd`, in that order. The panel tests open the panel with `TacBTN` and check the fields
 * that its dials write into the followers. Both kinds work on the shared state of the game and the
 * model.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>

#include "arena_fixture.h"
#include "battle/battle.h"
#include "battle/screen/effects.h"
#include "battle/state.h"
#include "battle/tactic_texts.h"
#include "battle/tactics.h"
#include "core/ui/dialogue_box.h"
#include "harness/fighting.h"
#include "model/state.h"

namespace battle {
namespace {

using BattleView = ArenaTest;
using TacticsPanel = support::GameTest;

TEST_F(BattleView, TapsSelectSwapAndMoveAndTheFormationKeepsIt) {
  AddFollower(0);
  AddFollower(4);
  AddEnemy();
  model::State().FightTeam = party;
  ToBattleAdd(enemies);
  // Returns where the first and the second member stand after the taps, read from the model and
  // not from the view, so a swap that was merely drawn would fail.
  const auto tap_cells = [&](std::initializer_list<int> cells) {
    for (const int cell : cells) TapAt(Find("Cell" + std::to_string(cell))->CanvasRect().center());
    const auto& members = model::State().FightTeam.TeamPosList;
    return std::pair(members[0].pos, members[1].pos);
  };
  // The three calls build on each other. Here the tap on the empty cell 2 has nothing to move, and
  // the second tap on 0 drops the selection, so the last tap on 2 leaves both in place.
  EXPECT_EQ(tap_cells({2, 0, 0, 2}), std::pair(0, 4));
  EXPECT_EQ(tap_cells({0, 4}), std::pair(4, 0));
  // Member 0 stands on 4 by now and moves to the free cell 5. The move ends the selection, so the
  // tap on 3 does nothing.
  EXPECT_EQ(tap_cells({4, 5, 3}), std::pair(5, 0));
  EXPECT_TRUE(CanTap("Cell5/RoleEvent(Clone)"));
}

TEST_F(BattleView, ShowsTheWindUpItsCellAndTheDamage) {
  core::EnemySkill skill = Skill(Aim::Nearest, Area::Single, false);
  skill.EnemySkillName = "巨石投掷";
  skill.PowerTime = 1;
  AddFollower(0);
  AddEnemy({skill});
  model::State().FightTeam = party;
  ToBattleAdd(enemies, true);
  EnemyEvent& thrower = State().arena->EnemyEventList[0];
  thrower.Att = 123;
  // With a full gauge the enemy begins its skill without a wait, which lets the times below count
  // from the wind-up.
  thrower.gauge = 1;
  Seconds(0.5f);
  EXPECT_TRUE(Sees("巨石投掷") && Sees("快躲开")) << Screen();
  // Together 1.3 seconds, past the wind-up of 1: the blow of 123 takes the follower from 1000 to
  // 877, and the warning is gone.
  Seconds(0.8f);
  EXPECT_TRUE(Sees("-123") && Sees("877") && !Sees("快躲开")) << Screen();
}

TEST_F(BattleView, AFollowersSkillNameLeavesItsNumberBadgeInViewAndStaysInItsCell) {
  model::SoloSkill& skill = AddFollower(0).Skills[0];
  skill.SkillName = "淬毒之刃";
  skill.d = 100;
  AddEnemy();
  model::State().FightTeam = party;
  ToBattleAdd(enemies, true);
  State().arena->RoleEventList[0].gauge = 1;
  const engine::Node& badge = *Find("Cell0/RoleEvent(Clone)/FightNumber");
  const engine::Rect cell = Find("Cell0")->CanvasRect();
  // The floating texts that are neither numbers nor a miss are skill names.
  const auto skill_name = [this]() -> std::optional<engine::SeenText> {
    for (const engine::SeenText& text : Texts()) {
      if (text.node->GetInParents<Effects>() &&
          text.text.find_first_of("+-0123456789") == std::string::npos && text.text != "未命中") {
        return text;
      }
    }
    return std::nullopt;
  };
  ASSERT_TRUE(RunUntil([&] { return skill_name().has_value(); })) << Screen();
  int frames_covered = 0;
  int frames_outside = 0;  // over the warning of the cell in front, say
  // The text is looked up anew for each frame, because it moves and then vanishes. The frames are
  // counted, so that a bad layout gives one failure with its extent and not one per frame.
  for (int frame = 0; frame < 20 && skill_name(); ++frame) {
    const engine::Rect name = skill_name()->rect;
    frames_covered += name.Overlaps(badge.CanvasRect()) ? 1 : 0;
    // The y axis points up, so a name whose top is greater than the cell's sticks out above it.
    // Sideways overflow isn't counted.
    frames_outside += cell.top() < name.top() || name.bottom() < cell.bottom() ? 1 : 0;
    Frames(1);
  }
  EXPECT_EQ(frames_covered, 0);
  EXPECT_EQ(frames_outside, 0);
}

TEST_F(TacticsPanel, WritesEachMoveIntoTheFollowerShownAndHoldsTheParty) {
  TacBTN();
  EXPECT_FALSE(Find("SkillTacSetField(Clone)")) << "an empty team has no tactics";
  harness::FormParty(1);
  core::Game().field = true;
  const auto& members = model::State().FightTeam.TeamPosList;
  model::SoloRole& healer = *members[1].soloRole;
  healer.Skills[0].TacTypes = static_cast<int>(CastCondition::Energy);
  healer.Skills[0].tacvalueadd = 30000;
  TacBTN();
  EXPECT_TRUE(core::Game().NoMove);

  Tap("Member1");
  EXPECT_EQ(healer.Skills[0].tacvalueadd, 30000) << "showing a value doesn't change it";
  Tap("Skill0/Condition/Less");
  // The step starts from the value as the dial limits it: 30000 counts as `Mp`, and one less gives
  // `Mp - 1`, not 29999.
  EXPECT_EQ(healer.Skills[0].tacvalueadd, healer.Mp - 1);
  Tap("ReplayTactics/Slider");
  Tap("ReplayTactics/Less");
  EXPECT_EQ(healer.ReplayTactics, 2);
  EXPECT_TRUE(Sees("优先治疗敌方仇恨目标（无仇恨目标则随机）"));
  for (int taps = 0; taps < 4; ++taps) Tap("Skill2/Priority/More");
  EXPECT_EQ(healer.Skills[2].tacvalue, 3);
  // The first member's value stays, since the dials write to the member chosen by the last tab
  // tapped.
  EXPECT_EQ(members[0].soloRole->ReplayTactics, 0);
  TapText("关闭");
  EXPECT_FALSE(core::Game().NoMove);
}

TEST_F(TacticsPanel, StepButtonsAreFingerSizedAndClearOfTheirSlider) {
  harness::FormParty(1);
  core::Game().field = true;
  TacBTN();
  for (const char* dial : {"AttTactics", "ReplayTactics"}) {
    ASSERT_TRUE(Find(std::string(dial) + "/Slider")) << dial;
    const engine::Rect slider = Find(std::string(dial) + "/Slider")->CanvasRect();
    for (const char* step : {"/Less", "/More"}) {
      SCOPED_TRACE(std::string(dial) + step);
      ASSERT_TRUE(Find(std::string(dial) + step));
      const engine::Rect button = Find(std::string(dial) + step)->CanvasRect();
      EXPECT_GE(std::min(button.w, button.h), 96);
      EXPECT_FALSE(button.Overlaps(slider));
    }
  }
}

TEST_F(TacticsPanel, LiesOverADungeonsPage) {
  harness::FormParty(1);
  core::Game().fuben = true;
  core::Dialogue().Open("巢穴", "洞口").Choice("调整战术", TacBTN);
  Frames();
  TapText("调整战术");
  Tap("AttTactics/More");
  TapText("关闭");
  EXPECT_EQ(model::State().FightTeam.TeamPosList[0].soloRole->AttTactics, 1);
  // The dialogue must outlive the panel above it and take taps again once that closes.
  EXPECT_TRUE(CanTap("ChoseSpeak/0"));
}

TEST_F(TacticsPanel, WordsTheEndsOfEachCondition) {
  model::SoloRole role;
  role.Mp = 120;
  using enum CastCondition;
  // The texts expected at 0 and at `ConditionMaximum`. The two ends don't mean the same for each
  // condition: 0 is "always" for `EnemyCount` but "never" for `AllyHp`. For `Energy` the upper end
  // is the role's `Mp`, here 120.
  const struct {
    CastCondition condition;
    const char *lowest, *highest;
  } cases[] = {{StatusUpkeep, "状态消失时释放", "总是释放"},
               {EnemyCount, "总是释放", "从不释放"},
               {AllyHp, "从不释放", "总是释放"},
               {MarkedTarget, "拥有加成状态时释放", "总是释放"},
               {Energy, "总是释放", "能量值高于120时释放"},
               {EnergyOrMissingStatus, "总是释放", "状态消失后释放"}};
  for (const auto& [condition, lowest, highest] : cases) {
    model::SoloSkill skill;
    skill.TacTypes = static_cast<int>(condition);
    EXPECT_EQ(ConditionText(role, skill, 0), lowest);
    EXPECT_EQ(ConditionText(role, skill, ConditionMaximum(role, skill)), highest);
  }
}

}  // namespace
}  // namespace battle
