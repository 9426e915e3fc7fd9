/*
 * Plays the ways of leaving the manor and coming back through their menus, from the world map, the
 * return scroll and the rift battlefields to the shrine and the altar. Several tests first try an
 * action without what it needs, read the message, then supply the item or flag and repeat the same
 * taps. What was spent, which map was entered and whether the party is free again are read from
 * the state of the game, field, battle and model.
 */
#include "battle/battle.h"
#include "battle/state.h"
#include "core/ids.h"
#include "core/ui/services.h"
#include "field/field.h"
#include "field/field_test.h"
#include "field/ids.h"
#include "field/state.h"
#include "model/state.h"

namespace field {
namespace {

class Travel : public FieldTest {
 protected:
  void OpenWorldMap() {
    core::InHouse({.title = "冒险大厅"});
    GoOutBTN();
    Frames();
  }
  void OpenRiftList() {
    // GoLieXi shows the list while LargeBattleByte is 2. Without this it answers that no passage
    // exists yet.
    game().LargeBattleByte = 2;
    GoLieXi();
    Frames();
  }
};

TEST_F(Travel, TheWorldMapNeedsATeamAndListsTheOpenMaps) {
  game().MapOpenList[7] = true;
  OpenWorldMap();
  EXPECT_TRUE(CanTap("Mask/Panle/0"));
  EXPECT_FALSE(CanTap("Mask/Panle/1"));
  Tap("Mask/Panle/7");
  Frames(2);
  EXPECT_EQ(game().InMap.MapId, 7);
  EXPECT_TRUE(CanTap("Strip/GoHome"));

  GoHome();
  // With an empty team the attempt has to end before the map panel is built, so Find gives null
  // below.
  model::State().FightTeam.Clear(true);
  OpenWorldMap();
  EXPECT_TRUE(Sees("请设置需要出发的追随者"));
  EXPECT_EQ(Find("Mask/Panle"), nullptr);
}

TEST_F(Travel, TheReturnScrollIsUsedOnlyWhenIdleAndConfirmed) {
  core::Item& scrolls = core::Consumable(ids::kReturnScroll);
  model::SoloRole& member = *model::State().FightTeam.TeamPosList[0].soloRole;
  Enter({Event(Kind::Enemy, {7, 5}, WeakTeam())});
  Tap("Strip/GoHome");
  EXPECT_TRUE(Sees("回城卷轴不足"));
  EXPECT_FALSE(Sees("也能回家")) << "this map has no way home on foot";

  scrolls.Change(1);
  TapCell({7, 5});
  // The scroll must be refused both while the party walks and, once the step has ended, in the
  // short time before the battle opens.
  Tap("Strip/GoHome");
  ASSERT_TRUE(RunUntil([] { return !State().moving; }));
  Tap("Strip/GoHome");  // The enemy's marker is still swelling.
  EXPECT_FALSE(game().DefineDialog->shown());
  ASSERT_TRUE(RunUntil(battle::InBattle));
  Tap("Battle/Escape");

  Tap("Strip/GoHome");
  Tap("Define/Cancel");
  EXPECT_EQ(scrolls.GetValue(), 1);
  // Lowering HpNow to 1 lets the comparison below prove that going home heals.
  member.HpNow = 1;
  Tap("Strip/GoHome");
  Tap("Define/Define");
  EXPECT_EQ(scrolls.GetValue(), 0);
  EXPECT_FALSE(game().field);
  EXPECT_EQ(member.HpNow, member.HP);
  EXPECT_EQ(game().MapEvents->ChildCount(), 0);
  EXPECT_TRUE(Sees("庄园内部") && Sees("（未知）")) << Screen();
}

TEST_F(Travel, WithoutAScrollThePlayerIsToldOfTheWayHomeOnFoot) {
  for (const core::MapEventFuBen& way_home :
       {Event(Kind::Event, {2, 2}, -1), Event(Kind::Teleport, {2, 2}, -1)}) {
    // Messages left from the first round would satisfy the checks of the second.
    core::ClearTip();
    game().PointOutList->DestroyChildren();
    Enter({way_home});
    Tap("Strip/GoHome");
    EXPECT_TRUE(Sees("回城卷轴不足"));
    EXPECT_TRUE(Sees("走到地图上的“返回庄园”也能回家")) << Screen();
    Walk({2, 2});
    Tap("Define/Define");
    EXPECT_FALSE(game().field);
  }
}

TEST_F(Travel, ABattlefieldNeedsThePassageItsRiftAndOneEcho) {
  GoLieXi();
  EXPECT_TRUE(Sees("现在还没有大型世界通道产生。"));
  // Rift 1 is found and rift 0 is not, so the first button stays dead while the second responds.
  State().FindLieXi[1] = true;
  OpenRiftList();
  EXPECT_FALSE(CanTap("Mask/Panle/0"));
  Tap("Mask/Panle/1");
  EXPECT_TRUE(Sees("需要【异界回响】才可以进入"));

  core::Consumable(ids::kOtherWorldEcho).Change(2);
  // A level other than 0 makes it visible that entering resets it.
  game().LargeBattleLevel = 4;
  Tap("Mask/Panle/1");
  Tap("Define/Define");
  Frames(2);
  EXPECT_EQ(core::Consumable(ids::kOtherWorldEcho).GetValue(), 1);
  EXPECT_TRUE(game().yijie && IsFree());
  EXPECT_EQ(battle::State().LargeBattleID, 1);
  EXPECT_EQ(game().LargeBattleLevel, 0);
  EXPECT_TRUE(CanTap("Strip/GoHome"));
}

TEST_F(Travel, EndingTheCampaignAsksFirstAndLetsTheRiftsBeFoundAgain) {
  battle::BattleState& war = battle::State();
  war.AlienWorldLevel = war.DamageAlienWorldLevel = 7;
  State().FindLieXi[0] = true;
  OpenRiftList();
  Tap("EndCampaign");
  Tap("Define/Cancel");
  EXPECT_EQ(game().LargeBattleByte, 2);

  Tap("EndCampaign");
  Tap("Define/Define");
  EXPECT_EQ(game().LargeBattleByte, 0);
  EXPECT_EQ(war.AlienWorldLevel + war.DamageAlienWorldLevel, 0);
  EXPECT_FALSE(State().FindLieXi[0]);
  EXPECT_EQ(Find("EndCampaign"), nullptr);
}

TEST_F(Travel, TheBattlefieldsBossAppearsBehindThePartyAndCanBeFought) {
  game().LargeBattleByte = 2;
  game().yijie = true;
  game().EnemyTeamList.at(WeakTeam()).Type = 0;
  EnterSpecial({Event(Kind::Enemy, {7, 5}, WeakTeam())});
  // With BossNumber at 1 a single victory calls up the boss. It stands on the cell the party came
  // from, so walking back from {7, 5} to {6, 5} starts the fight.
  battle::State().BossNumber = 1;
  Walk({7, 5});
  WinBattle();
  TapText("确定");
  Frames(2);
  Walk({6, 5});
  ASSERT_TRUE(RunUntil(battle::InBattle));
  EXPECT_EQ(battle::State().FightEnemyTeam.EnemyTeamId, battle::GetBossId(game().InMap.MapId));
}

TEST_F(Travel, ThePartyWaitsWhileItsTacticsAreSet) {
  Enter({});
  Tap("Strip/Tactics");
  Tap("AttTactics/More");
  EXPECT_FALSE(IsFree());
  Tap("Out");
  Walk({6, 5});
  EXPECT_EQ(PartyCell(), (Cell{6, 5}));
}

TEST_F(Travel, TheSeaMonsterIsSummonedForOneLure) {
  core::Item& lure = core::Consumable(ids::kSeaMonsterLure);
  OpenRiftList();
  Tap("BattleWar");
  TapText("困难模式");
  // The refusal leaves the menu open, so the same entry can be tapped again once a lure is there.
  EXPECT_TRUE(Sees(lure.ItemName + "不足"));
  lure.Change(1);
  TapText("困难模式");
  EXPECT_EQ(battle::State().FightEnemyTeam.EnemyTeamId, ids::kSeaMonsterHard);
  EXPECT_EQ(lure.GetValue(), 0);
  EXPECT_TRUE(CanTap("Battle/Escape"));
}

using Shrine = FieldTest;

TEST_F(Shrine, APrayerSetsOneMapsWeatherForAStone) {
  // The stone goes with the weather: entry 5 of Weathers needs kFirstPrayerStone + 5. The map, the
  // stone and the player's consent are asked for in turn, and the stone is spent after the last of
  // them.
  core::Item& stone = core::RawItem(ids::kFirstPrayerStone + 5);
  OpenWeatherGod();
  Tap("Weathers/5");
  Tap("QiDao");
  EXPECT_TRUE(Sees("凡人啊，请明确你的请求"));
  Tap("Maps/3");
  EXPECT_TRUE(Sees("凡人啊，你想要将" + game().MapList[3].MapName + "的天气改变为下雪吗？"));
  Tap("QiDao");
  EXPECT_TRUE(Sees("【" + stone.ItemName + "】不足"));
  stone.Change(1);
  Tap("QiDao");
  Tap("Define/Define");
  EXPECT_EQ(game().MapWeatherList[3], core::Weather::Snow);
  EXPECT_EQ(stone.GetValue(), 0);
}

using Altar = FieldTest;

TEST_F(Altar, RaisesTheShownCircleForAuraAndFreesThePartyWhenLeft) {
  Enter({});
  // NoMove holds the party, and closing the altar has to release it.
  game().NoMove = true;
  game().YiJieQiXi = 100;
  battle::State().AlienWorldLevel = 99;
  OpenExoticAltar();
  for (int tap = 0; tap < 3; ++tap) Tap("LevelUpBTN");  // These cost 0, 50 and 100.
  EXPECT_EQ(battle::State().DamageAlienWorldLevel, 2);
  // 100 - 0 - 50 leaves 50, short of the 100 for the third level, so that tap raises nothing.
  EXPECT_EQ(game().YiJieQiXi, 50);
  EXPECT_TRUE(Sees("异界气息不足") && Sees("受伤倍率1080%")) << Screen();

  game().YiJieQiXi = 15000;
  Tap("Circles/Tab1");
  Tap("LevelUpBTN");
  // The price is 50 times the present level: 50 * 99 = 4950 for the step to level 100, which is
  // shown as the highest.
  EXPECT_EQ(game().YiJieQiXi, 15000 - 4950);
  EXPECT_TRUE(Sees("满级") && Sees("伤害倍率110%")) << Screen();
  Tap("ExoticAltar(Clone)/BackGround/Out");
  EXPECT_TRUE(IsFree());
}

}  // namespace
}  // namespace field
