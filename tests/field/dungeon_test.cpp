/*
 * Plays a scripted two-page dungeon from its entrance to each way out: clear, leaving, a wipe, a
 * panel opened from a page, and a choice with requirements. EnterDungeon plants the script and the
 * loot and walks the party in, Choose picks a line of the current page, and the checks then read
 * the shared game and battle state. Two teleports wait on the same cell, so every case can tell
 * whether the dungeon still holds back the events behind it or has released exactly one.
 */
#include <fmt/core.h>

#include "battle/battle.h"
#include "battle/state.h"
#include "core/ui/services.h"
#include "field/field_test.h"
#include "field/ids.h"
#include "field/map_data.h"
#include "field/state.h"
#include "model/state.h"

namespace field {
namespace {

constexpr int kLoot = 3;

class Dungeon : public FieldTest {
 protected:
  // Every choice carries the weak enemy team, though only a battle needs it. Pages count from 0,
  // so a next_page of 1 leads to 深处.
  static FuBenContent Choice(std::string label, Outcome outcome, int next_page = 0) {
    return {outcome,
            static_cast<std::int16_t>(WeakTeam()),
            {},
            static_cast<std::int16_t>(next_page),
            std::move(label)};
  }

  /// Walks into a dungeon of a fight and an exit, on a cell that also holds two teleports home.
  void EnterDungeon(std::vector<FuBenContentNeed> needs_of_detour = {},
                    Outcome outcome_of_detour = Outcome::NextPage) {
    FuBenContent detour = Choice("绕路", outcome_of_detour, 1);
    detour.NeedList = std::move(needs_of_detour);
    const FuBen script{
        ids::kWindPeakDungeon,
        "山洞",
        {{"洞口", {Choice("战斗", Outcome::Battle, 1), detour}},
         {"深处", {Choice("通关", Outcome::Clear), Choice("离开", Outcome::Leave)}}}};
    // The script has to be in place before the party steps on the cell, because the walk below
    // opens the dungeon.
    machine().texts["Plot/FuBen2"] = engine::ToJson(script);
    game().EnemyTeamList.at(WeakTeam()).MoreDropList = {{core::DropKind::RawItem, kLoot, 150}};
    // The dungeon comes first in the list, so it opens first and leaves two events waiting. With a
    // single teleport, going on to one event would look the same as going on to all.
    Enter({Event(Kind::Dungeon, {6, 5}, script.FuBenId), Event(Kind::Teleport, {6, 5}, kTown),
           Event(Kind::Teleport, {6, 5}, kTown)});
    Walk({6, 5});
  }

  void Choose(std::string_view label) {
    // Waits for the page's first choice to become tappable, since pages don't appear at once. A
    // failed ASSERT leaves only this function, and the test goes on.
    ASSERT_TRUE(RunUntil([this] { return CanTap("ChoseSpeak/0"); })) << Screen();
    TapText(label);
  }

  /// The first teleport asks its question and the second still waits.
  void ExpectExactlyTheNextEvent() {
    EXPECT_FALSE(game().fuben);
    EXPECT_FALSE(core::Dialogue().shown());
    EXPECT_TRUE(Sees("是要返回城镇吗？"));
    EXPECT_EQ(game().FieldEventList.size(), 1u);
  }
};

TEST_F(Dungeon, TheClearGrantsTheLootOfItsBattlesAndCountsEverywhere) {
  constexpr int kWindPeakStage = 30;
  core::MainStory().SetStage(kWindPeakStage);
  // Fills the stage's kill goals beforehand, so that the dungeon's clear is what completes the
  // stage and moves it from 30 to 31.
  for (const core::TaskCondition& goal : core::MainStory().Stage().TaskConditionList) {
    if (goal.TaskType != core::ConditionKind::Kill) continue;
    for (int kill = 0; kill < goal.Value; ++kill) core::TickQuests(goal.Id, goal.TaskType);
  }
  core::DayTask& daily = game().DailyTask.emplace_back();
  daily.DayTaskConditionList = {
      {core::ConditionKind::Dungeon, ids::kWindPeakDungeon, 0, 2, "山洞"}};
  daily.DayTaskConditionValueList = {0};

  EnterDungeon();
  Choose("战斗");
  WinBattle();
  // The loot of a won battle is held back until the dungeon is cleared.
  EXPECT_EQ(core::RawItem(kLoot).GetValue(), 0);
  Choose("通关");
  EXPECT_TRUE(Sees(fmt::format("【{}】x50", core::RawItem(kLoot).ItemName))) << Screen();
  EXPECT_EQ(core::RawItem(kLoot).GetValue(), 50);
  // Clearing this dungeon must unlock its own achievement and not another dungeon's.
  EXPECT_TRUE(game().CollectionList.at(ids::kWindPeakAchievement).Have);
  EXPECT_FALSE(game().CollectionList.at(ids::kRiftRaidAchievement).Have);
  EXPECT_EQ(core::MainStory().StageNumber, kWindPeakStage + 1);
  EXPECT_EQ(daily.DayTaskConditionValueList[0], 1);
  Choose("确定");
  ExpectExactlyTheNextEvent();
}

TEST_F(Dungeon, LeavingLosesTheLootAndOnlyThenGoesOnToOneEvent) {
  EnterDungeon();
  Choose("战斗");
  WinBattle();
  Choose("离开");
  // Cancelling keeps the dungeon open, the party locked and both teleports waiting. The same
  // choice must then work a second time.
  Tap("Define/Cancel");
  EXPECT_TRUE(game().fuben);
  EXPECT_TRUE(game().NoMove);
  EXPECT_EQ(game().FieldEventList.size(), 2u);

  Choose("离开");
  Tap("Define/Define");
  ExpectExactlyTheNextEvent();
  // The battle's drops are discarded, not merely left ungranted, so a later dungeon can't pay them
  // out.
  EXPECT_TRUE(battle::State().FBMoreDrop.empty());
  EXPECT_EQ(core::RawItem(kLoot).GetValue(), 0);
}

TEST_F(Dungeon, AWipeEndsAtHomeWithNothingLeftOpen) {
  EnterDungeon();
  model::SoloRole& member = *model::State().FightTeam.TeamPosList[0].soloRole;
  member.HpNow = 1;
  // Undoes the feeble enemies of SetUp, and with 1 health left the follower can't survive.
  for (core::Enemy& enemy : game().EnemyList) enemy.Hp = enemy.Att = 10'000;
  Choose("战斗");
  ASSERT_TRUE(RunUntil([] { return !game().field; }, 300));
  EXPECT_TRUE(Sees("全部阵亡")) << Screen();
  Tap("Define/Define");
  Seconds(2);
  EXPECT_FALSE(game().fuben);
  EXPECT_FALSE(game().DefineDialog->shown());
  EXPECT_FALSE(core::Dialogue().shown());
  EXPECT_TRUE(core::IsShown(*game().MainCanvas));
  // A fresh map shows that no lock from the lost dungeon is left behind, as the party must be free
  // to walk at once.
  Enter({});
  EXPECT_TRUE(IsFree());
}

TEST_F(Dungeon, APanelOpenedFromAPageCanBeUsedAndReturnsToThatPage) {
  for (const Outcome panel : {Outcome::Tactics, Outcome::Advance}) {
    // Closes the page that the previous round left open.
    core::Dialogue().Close();
    EnterDungeon({}, panel);
    Choose("绕路");
    // As when the workshop asks before it spends something.
    core::Confirm("确定吗？", [] {});
    Tap("Define/Cancel");
    Tap(panel == Outcome::Tactics ? "Out" : "Back");
    EXPECT_TRUE(CanTap("ChoseSpeak/1")) << Screen();
    // The detour names page 1 as its next page, yet a panel returns to page 0, where it was
    // opened.
    EXPECT_EQ(core::Dialogue().text(), "洞口");
    EXPECT_TRUE(game().NoMove);
    EXPECT_EQ(game().FieldEventList.size(), 2u);
  }
}

TEST_F(Dungeon, AGatedChoiceNeedsEveryAttributeFromTheRightProfession) {
  model::SoloRole& member = *model::State().FightTeam.TeamPosList[0].soloRole;
  member.Dex = 50;
  member.Con = 10;
  // A requirement packs the profession and the attribute into one number: profession 3 with
  // attribute 2 gives 32.
  const auto need = [&](int profession_offset, int attribute, int value) {
    const int profession = static_cast<int>(member.Base()) + profession_offset;
    return FuBenContentNeed{static_cast<std::int16_t>(profession * 10 + attribute),
                            static_cast<std::int16_t>(value)};
  };
  const struct {
    std::vector<FuBenContentNeed> needs;
    // Meeting the values exactly, 50 and 10, is enough, and a single point short on one of them
    // refuses the choice. Another profession is refused even at 1, although the member has 50.
    bool allowed;
  } cases[] = {{{need(0, 2, 50), need(0, 4, 10)}, true},
               {{need(0, 2, 50), need(0, 4, 11)}, false},
               {{need(1, 2, 1)}, false},
               {{need(0, 5, 0)}, false}};
  for (const auto& [needs, allowed] : cases) {
    core::Dialogue().Close();
    EnterDungeon(needs);
    Choose("绕路");
    EXPECT_EQ(Sees("能力值不足"), !allowed);
    // Gives an allowed choice time to turn the page, and a refused one time to show that it
    // doesn't.
    Seconds(2);
    EXPECT_EQ(core::Dialogue().text(), allowed ? "深处" : "洞口");
  }
}

}  // namespace
}  // namespace field
