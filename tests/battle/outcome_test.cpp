/*
 * Checks what a finished battle leaves behind: stored HP, kills, loot, experience, achievements
 * and the way out. Most tests enter through Engage, which uses the game's real entry point, then
 * win, lose or flee and look at the global state or the screen. The drop tests call the granting
 * functions directly, without a battle.
 */
#include <gmock/gmock.h>

#include "arena_fixture.h"
#include "battle/battle.h"
#include "battle/drops.h"
#include "battle/state.h"
#include "battle/victory/victory.h"
#include "core/hooks.h"
#include "core/ui/services.h"
#include "model/state.h"

namespace battle {
namespace {

using core::DropKind;
using testing::HasSubstr;

class Outcome : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    core::GameHooks().GoHome = [this] { ++trips_home; };
    // Everyone starts at half of 1000 HP, so that HP gained, lost or restored can be told apart.
    for (const int cell : {0, 1, 2}) AddFollower(cell).HpNow = 500;
    AddEnemy();
  }

  // The battle lives in State().arena, not in the fixture's own arena, so follower() and enemy()
  // can't be used after this. The party is copied but shares its roles, which is how StoredHp sees
  // the results.
  Arena& Engage() {
    model::State().FightTeam = party;
    ToBattleAdd(enemies);
    return *State().arena;
  }
  void SlayAll() {
    for (EnemyEvent& each : State().arena->EnemyEventList) each.Damage({1e12f, 0}, {});
    // Gives the battle time to notice its end and act on it.
    Seconds(1);
  }
  void WinOne() {
    Engage();
    SlayAll();
    // The victory screen must be confirmed before another battle can begin.
    TapText("确定");
  }
  void LoseOne() {
    for (RoleEvent& each : State().arena->RoleEventList) each.Damage({1e9f, 0}, {});
    Seconds(1);
  }
  float StoredHp(int number) const { return party.TeamPosList[number].soloRole->HpNow; }

  int trips_home = 0;
};

int Count(std::string_view text, std::string_view part) {
  int count = 0;
  for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST_F(Outcome, VictoryWritesHpBackCountsKillsAndClearsTheMarker) {
  core::Manage& game = core::Game();
  const std::int16_t id = enemies.EnemyIDList[0];
  enemies.EnemyIDList.push_back(id);  // Without a slot: it doesn't fight, but counts.
  // Above 100 a rate also carries an amount: 105 is a sure drop of 5.
  enemies.MoreDropList = {{DropKind::RawItem, 1, 105}};
  core::DayTask& task = game.DailyTask.emplace_back();
  task.DayTaskConditionList = {{core::ConditionKind::Kill, id, 100, 1, "狩猎"}};
  task.DayTaskConditionValueList = {0};
  Arena& running = Engage();
  State().EventObj = game.MapEvents->AddChild("Marker");
  running.RoleEventList[0].HpNow = 320;
  running.RoleEventList[1].HpNow = 700;
  running.RoleEventList[2].Damage({1e9f, 0}, {});
  SlayAll();

  // Losses are written back but gains aren't: 320 is stored, 700 stays at the 500 brought in, and
  // the fallen follower gets 1.
  EXPECT_THAT((std::array{StoredHp(0), StoredHp(1), StoredHp(2)}),
              testing::ElementsAre(320, 500, 1));
  EXPECT_TRUE(Sees("战斗胜利") && Sees("狩猎　1/1")) << Screen();
  EXPECT_EQ(core::RawItem(1).GetValue(), 5);
  // The enemy without a slot counts here, making 2 kills, while the task stops at its goal of 1.
  EXPECT_EQ(game.EnemyAtlasList[id].KillNumber, 2);
  EXPECT_EQ(task.DayTaskConditionValueList[0], 1);
  TapText("确定");
  EXPECT_FALSE(State().EventObj || core::IsShown(*game.BattleCanvas));
}

TEST_F(Outcome, TheWinningBlowStealsNoLife) {
  party.TeamPosList[0].soloRole->Suck = 100;
  party.TeamPosList[0].soloRole->Skills[0].d = 50;
  Arena& running = Engage();
  RoleEvent& striker = running.RoleEventList[0];
  striker.HpNow = 100;
  running.EnemyEventList[0].HpNow = 1;
  // Called by hand instead of through Act, which works on the fixture's arena.
  striker.ai = striker.AI();
  EXPECT_FALSE(striker.ActionStar());
  EXPECT_EQ(striker.HpNow, 100);
}

TEST_F(Outcome, ADungeonVictoryOnlyCollectsTheDrops) {
  int resumed = 0;
  core::GameHooks().ResumeDungeon = [&] { ++resumed; };
  core::Game().fuben = true;
  enemies.MoreDropList = {{DropKind::RawItem, 1, 105}};
  Engage();
  Tap("Battle/Escape");
  EXPECT_TRUE(InBattle() && Sees("副本战斗不可逃跑"));
  // There is no confirmation here: the dungeon resumes by itself, and the drop waits in FBMoreDrop
  // without reaching the player.
  SlayAll();
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(State().FBMoreDrop.size(), 1);
  EXPECT_EQ(core::RawItem(1).GetValue(), 0);
}

TEST_F(Outcome, RetreatCostsATenthOfWhatIsLeft) {
  Arena& running = Engage();
  running.RoleEventList[0].HpNow = 300;
  running.RoleEventList[1].HpNow = 900;
  running.RoleEventList[2].HpNow = 0;
  Tap("Battle/Escape");
  EXPECT_FALSE(InBattle());
  // A tenth off 300 leaves 270. For the second follower 900 becomes 810, but no more than the 500
  // it came with is stored, and 0 is raised to 1.
  EXPECT_THAT((std::array{StoredHp(0), StoredHp(1), StoredHp(2)}),
              testing::ElementsAre(270, 500, 1));
  const core::EnemyAtlas& entry = core::Game().EnemyAtlasList.back();
  EXPECT_TRUE(entry.Meet && entry.KillNumber == 0);
}

TEST_F(Outcome, AWipeSendsEveryoneToTheAltarOnce) {
  Engage();
  LoseOne();
  EXPECT_TRUE(Sees("您的追随者已经全部阵亡了！"));
  // Three followers fell, yet the trip home happens once.
  EXPECT_EQ(trips_home, 1);
  EXPECT_EQ(model::State().DieRoleList.size(), 3);
  EXPECT_TRUE(model::State().FightTeam.TeamPosList.empty());
}

TEST_F(Outcome, AFieldLordSparesThePartyAndKeepsItsWounds) {
  // Nothing is added to EnemyList after this, so the reference stays valid through both battles.
  core::Enemy& lord = core::Game().EnemyList.back();
  lord.LZ = true;
  Engage().EnemyEventList[0].Damage({300, 0}, {});
  LoseOne();
  EXPECT_TRUE(model::State().DieRoleList.empty());
  EXPECT_EQ(StoredHp(0), 1000);
  // A second battle with the same row starts with the 300 HP already missing.
  const EnemyEvent& again = Engage().EnemyEventList[0];
  EXPECT_EQ(again.MaxHp() - again.HpNow, 300);
  SlayAll();
  EXPECT_EQ(lord.LZHPDown, -1);
}

TEST_F(Outcome, QueuedFieldEventsWaitForTheBattle) {
  int met = 0;
  core::Game().field = true;
  core::Game().FieldEventList.emplace_back([&] { ++met; });
  Engage();
  core::OverSpeak();
  SlayAll();
  // Winning alone doesn't release the event; closing the victory screen does.
  EXPECT_EQ(met, 0);
  TapText("确定");
  EXPECT_EQ(met, 1);
}

TEST_F(Outcome, OtherWorldVictoriesBringTheBossAndOpenTheNextDepth) {
  core::Manage& game = core::Game();
  std::vector<int> placed;
  core::GameHooks().PlaceEnemyMarker = [&](int team, std::string_view) { placed.push_back(team); };
  game.yijie = true;
  game.LargeBattleByte = kPassageOpen;
  game.LargeBattleLevel = 7;
  State().BossNumber = 2;
  for (int wins = 0; wins < 3; ++wins) WinOne();
  // Three wins place the boss exactly once.
  EXPECT_THAT(placed, testing::ElementsAre(127));
  enemies.Type = static_cast<int>(TeamKind::BattlefieldBoss);
  WinOne();
  // Beating the boss raises the depth from 7 to 8.
  EXPECT_EQ(State().LargeBattleLevelNow, 8);

  BattleBoss(195);
  EXPECT_EQ(game.LargeBattleLevel, 10);
  Tap("Battle/Escape");
  EXPECT_TRUE(Sees("首领战不可逃跑"));
  SlayAll();
  EXPECT_TRUE(!game.yijie && game.LargeBattleLevel == 0 && game.CollectionList[22].Have);
  EXPECT_EQ(StoredHp(0), 1000);
}

TEST_F(Outcome, MapAchievementsTestTheirConditions) {
  Begin();
  // Ten seconds of fighting with three followers decide the first two rows below: a party of 3
  // passes a limit of 3 but not 2, and 10 seconds pass a limit of 11 but not 9.
  Run(10);
  arena->Break(Feat::AvoidedTraps);
  for (const auto& member : party.TeamPosList) member.soloRole->Professionid = 1;
  core::Game().InMap.CollectList = {1};
  core::Collection& row = core::Game().CollectionList[1];
  row.Type = 2;
  row.TargetID = 0;
  // For each class of challenge: a value that is met, and one that is not.
  const std::array<int, 3> cases[] = {{0, 3, 2}, {1, 11, 9}, {2, 0, 1},
                                      {3, 1, 2}, {4, 0, 1},  {5, 1, 0}};
  for (const auto& [challenge, met, unmet] : cases) {
    row.Class = challenge;
    // The unmet value goes first, so a row that is granted too easily is caught before the met
    // value is tried.
    for (const int value : {unmet, met}) {
      row.Have = false;
      row.Value = value;
      TestMapAchievements(*arena, enemies);
      EXPECT_EQ(row.Have, value == met) << challenge;
    }
  }
  row.Have = false;
  // The loop ended on a met condition, so the different team is the only thing that can withhold
  // the achievement now.
  row.TargetID = 9;
  TestMapAchievements(*arena, enemies);
  EXPECT_FALSE(row.Have);
}

TEST_F(Outcome, SpiritPowerIsDoubledByTheBonusAndStoppedByTheCap) {
  core::Manage& game = core::Game();
  game.Exp = game.ExpCap();
  // Allows a single bonus, which the first grant uses up, so the order of the three grants
  // matters.
  game.MaxHuoQu = 1;
  EXPECT_THAT(GrantLoot(enemies), HasSubstr("剩余： 0次)"));
  // The bonus doubles 17.5 to 35 and pays even at the cap. Both figures may vary by a fifth.
  EXPECT_NEAR(game.Exp - game.ExpCap(), 35, 7);
  game.Exp = game.ExpCap();
  EXPECT_THAT(GrantLoot(enemies), HasSubstr("经验x0（已达到现阶段经验上限，金币获取量增加）"));
  // Below the cap and without the bonus, the plain amount is granted.
  game.Exp = 0;
  EXPECT_THAT(GrantLoot(enemies), HasSubstr("（正常获取经验）"));
  EXPECT_NEAR(game.Exp, 17.5, 3.5);
}

TEST_F(Outcome, PityGivesAnEarlierPieceOnlyWhenNoneDropped) {
  const core::MoeDrop never{DropKind::Piece, 1, 0};
  const core::MoeDrop sure{DropKind::FinePiece, 1, 100};
  const core::MoeDrop pity{DropKind::PityPiece, 0, 100};
  const struct {
    std::vector<core::MoeDrop> drops;
    int in_victory, in_dungeon;
  } cases[] = {{{never, pity}, 1, 1},
               {{sure, pity}, 1, 1},
               {{pity, never}, 0, 0},
               {{never, never, pity, pity, pity}, 2, 1}};
  for (const auto& [drops, in_victory, in_dungeon] : cases) {
    EXPECT_EQ(Count(GrantDrops(drops, 10, DropSource::Victory), "\n"), in_victory);
    EXPECT_EQ(Count(GrantDrops(drops, 10, DropSource::DungeonClear), "\n"), in_dungeon);
  }
}

TEST_F(Outcome, GoodsReachThePlayer) {
  core::Manage& game = core::Game();
  const std::vector<core::MoeDrop> drops{{DropKind::Consumable, 5, 100},
                                         {DropKind::Recipe, 3, 100},
                                         {DropKind::Reputation, 2, 160},
                                         {DropKind::Rune, 4, 100},
                                         {DropKind::Crystal, 0, 100}};
  // Without a server connection the crystal is lost, and the text says so.
  EXPECT_THAT(GrantDrops(drops, 10, DropSource::Victory), HasSubstr("【魔晶消失了】x1"));
  EXPECT_EQ(core::Consumable(5).GetValue(), 1);
  EXPECT_TRUE(game.FormulaHaveList[3]);
  // A rate of 160 is a sure gain of 60.
  EXPECT_EQ(game.PrestigeList[2].Value, 60);
  EXPECT_EQ(core::Rune(4).GetValue(), 1);

  int crystals_asked = 0;
  // The hook receives what is spent, so a gain arrives as a negative number and the sign is turned
  // round.
  core::GameHooks().ChangeShuiJing = [&](int spent) { crystals_asked -= spent; };
  game.serverok = true;
  GrantDrops(drops, 10, DropSource::Victory);
  GrantDrops(drops, 10, DropSource::DungeonClear);
  // Two grants ask for one crystal, because clearing a dungeon gives none.
  EXPECT_EQ(crystals_asked, 1);
  // Two after three grants in all, so one of them withheld its rune.
  EXPECT_EQ(core::Rune(4).GetValue(), 2);
}

TEST_F(Outcome, ADailyDropUsesItsEarlierRollOnceADay) {
  core::DayDrop& daily = core::Game().DayDropList.at(0);
  const std::vector<core::MoeDrop> thrice(3, {DropKind::Daily, 0, 0});
  daily.MoreDropList = {DropKind::RawItem, 1, 60};
  // The roll must be below the rate of 60: 60 fails and 59 succeeds.
  for (const auto& [roll, held] : {std::pair{60, 0}, {59, 1}}) {
    // Has to be reset, since the first pass has already used up the day's drop.
    daily.Have = false;
    daily.HaveValue = roll;
    // Three daily entries in one list still produce a single message and at most one item.
    EXPECT_EQ(Count(GrantDrops(thrice, 10, DropSource::Victory), "请明日再来"), 1);
    EXPECT_EQ(core::RawItem(1).GetValue(), held);
  }
}

}  // namespace
}  // namespace battle
