/*
 * Tests followers from recruitment to advancement: random growth, roster order, offers, worn
 * equipment, saving, teams, expeditions and levelling. NewRole enters a follower in the shared
 * State(), where the roster and team tests look for the effects of later calls. The level-up tests
 * start from the fixture's fixed Follower() and drive the dialogue by tapping its texts.
 */
#include <gmock/gmock.h>

#include "core/ui/services.h"
#include "model/ids.h"
#include "model/level_up.h"
#include "model/roster.h"
#include "model/rules_test.h"

namespace model {
namespace {

using testing::ElementsAre;
using Followers = RulesTest;

TEST_F(Followers, GrowthIsTheMeanOfTheGradesPoolAndTheTemplate) {
  game().RoleList[2].Dex = 9;
  // A single name in the list makes the pick certain.
  game().RoleList[2].NameList = {"艾琳"};
  float strength = 0;
  float agility = 0;
  for (int i = 0; i < 50; ++i) {
    const RolePtr role = NewRole(2, kTopGrade);
    ASSERT_EQ(role->GetRoleName(), "艾琳");
    // Adding a fiftieth per follower turns the sums into means, since a single growth is random.
    strength += role->StrGrowUp / 50;
    agility += role->DexGrowUp / 50;
  }
  EXPECT_NEAR(strength, 2.8, 0.1);
  // The template's Dex of 9 lifts the mean by 4.6 - 2.8 = 1.8 over strength, whose template value
  // is left alone.
  EXPECT_NEAR(agility, 4.6, 0.15);
}

TEST_F(Followers, TheRosterPutsLockedFollowersFirstThenTheStrong) {
  const RolePtr weak = NewRole(0, 0);
  const RolePtr strong = NewRole(0, 5);
  // The strong one was recruited last and still comes first, so NewRole does not simply append.
  EXPECT_THAT(State().SoloRoleList, ElementsAre(strong, weak));
  weak->Lock = true;
  weak->SetCP();
  RoleSort();
  // Number follows the new order: the locked follower gets 0 and passes the stronger one.
  EXPECT_EQ(std::pair(int{weak->Number}, int{strong->Number}), std::pair(0, 1));
}

TEST_F(Followers, OnlyTheCountdownOffersTheTopGrade) {
  ModelState& state = State();
  SetNextRole();
  const RolePtr promised = state.NextRole;
  // At 2 the next NewPubRole hands over the promised follower. The 30 ordinary offers before it
  // must neither show a top grade nor use the promise up.
  state.NextRoleNumber = 2;
  for (int i = 0; i < 30; ++i) {
    NomalPubRole();
    ASSERT_EQ(state.PubRuleList.size(), 3U);
    for (const RolePtr& offer : state.PubRuleList) ASSERT_LT(offer->Grade, kTopGrade);
  }
  NewPubRole();
  // The very same object appears in the third place; NextRole is then another follower and the
  // countdown is back at 3 or more.
  EXPECT_EQ(state.PubRuleList[2], promised);
  EXPECT_NE(state.NextRole, promised);
  EXPECT_GE(state.NextRoleNumber, 3);
}

TEST_F(Followers, AUniqueRingIsWornOnlyOnceAndAPieceOnlyInItsSlot) {
  const RolePtr role = NewRole(0, 0);
  SaveEquipment ring = Record(6, 10);
  ring.BasePointList = {MakeAffix(ids::kUniqueLabel, 5)};
  EXPECT_TRUE(role->ChangeEquipment(LoadPiece(ring), Slot::RingLeft));
  // The two rings come from separate loads, so the clash is not a matter of one object being worn
  // twice.
  EXPECT_FALSE(role->ChangeEquipment(LoadPiece(ring), Slot::RingRight));
  // Replacing the ring in its own slot is allowed, because the old one leaves it.
  EXPECT_TRUE(role->ChangeEquipment(LoadPiece(ring), Slot::RingLeft));
  // The call returns true although the weapon slot stays empty, so the slots themselves are
  // checked below.
  EXPECT_TRUE(role->ChangeEquipment(LoadPiece(ring), Slot::Arms));
  EXPECT_TRUE(role->RingRightEquipment->IsEmpty() && role->ArmsEquipment->IsEmpty());
}

TEST_F(Followers, LoadRestoresWhatWasSavedAndCatchesTampering) {
  const RolePtr role = NewRole(0, 3);
  role->Level = 35;
  role->Skills[1].tacvalueadd = 3;
  role->ChangeEquipment(MakePiece(1, 20, true, true, 0), Slot::Body);
  RoleSave record = role->Save();

  const RolePtr loaded = LoadRole(record, 19);
  // Comparing the JSON covers the whole record at once, including the skill and the worn piece.
  EXPECT_EQ(engine::ToJson(loaded->Save()), engine::ToJson(record));
  EXPECT_EQ(loaded->CP, role->CP);
  EXPECT_EQ(loaded->ArmsEquipment->Part, PartKind::Arms) << "an empty slot keeps its part";
  // With 18 the level 35 is lowered to 30, while 19 leaves it alone.
  EXPECT_EQ(LoadRole(record, 18)->Level, 30);
  EXPECT_FALSE(game().zuobi);

  // Changing agility's growth alone also clears strength's. This load sets zuobi, so the mark has
  // to be checked for the good records first.
  record.DexGrow = 5.3F;
  EXPECT_EQ(LoadRole(record)->StrGrowUp, 0);
  EXPECT_TRUE(game().zuobi);
}

TEST_F(Followers, TeamsKeepTheDeployedMarkAndLoseTheDismissed) {
  const RolePtr first = NewRole(0, 0);
  const RolePtr second = NewRole(1, 0);
  Team& fight = State().FightTeam;
  // A first argument of kTeamSize is out of range and leaves the team empty.
  fight.Set(kTeamSize, 0, first, true);
  EXPECT_TRUE(fight.TeamPosList.empty());
  fight.Set(2, 0, first, true);
  // Takes over the first follower's place, and the first one's war mark goes with it.
  fight.Set(0, 4, second, true);
  EXPECT_EQ(std::pair(first->war, second->war), std::pair(false, true));

  const TeamPtr saved = State().TeamList.emplace_back(std::make_shared<Team>());
  saved->Load(fight.Save(), false);
  EXPECT_EQ(saved->TeamPosList.at(0).soloRole, second);
  // Deletion has to reach the fighting team, the saved team and the roster, or a team would keep a
  // follower who is gone.
  second->Delete();
  EXPECT_TRUE(fight.TeamPosList.empty() && saved->TeamPosList.empty());
  EXPECT_THAT(State().SoloRoleList, ElementsAre(first));
}

TEST_F(Followers, TheExpeditionsHaulGrowsWithItsAveragePower) {
  const RolePtr member = NewRole(0, 0);
  TanXianTeam team;
  // The numbers form pairs of follower and place. The pair with follower -1 is dropped, so Save
  // returns just 0 and 3.
  team.Load({0, 3, -1, 2});
  EXPECT_THAT(team.Save(), ElementsAre(0, 3));
  EXPECT_TRUE(member->TanXian);
  EXPECT_EQ(team.AverCP, member->CP);
  team.Release(3);
  EXPECT_FALSE(member->TanXian);
  EXPECT_FALSE(team.Haul());

  using Window = std::tuple<int, int, int>;
  const std::tuple<int, int, Window> cases[] = {{300, 40, {1, 4, 6}},    {1000, 10, {1, 10, 13}},
                                                {1000, 40, {1, 12, 20}}, {1250, 30, {2, 15, 25}},
                                                {3000, 30, {3, 27, 33}}, {6000, 45, {4, 45, 48}}};
  for (const auto& [power, world, expected] : cases) {
    // The team is empty by now, so the average is set by hand. World level bounds the window:
    // power 1000 gives 12 to 20 at level 40 but 10 to 13 at level 10.
    team.AverCP = power;
    game().WordLevel = static_cast<std::int16_t>(world);
    const HaulWindow haul = team.Haul().value();
    EXPECT_EQ(Window(haul.tiers, haul.low, haul.high), expected) << power;
  }
}

TEST_F(Followers, LevelUpStopsAtTheCaps) {
  const RolePtr role = Follower();
  role->Level = 9;
  role->HpNow = 1;
  EXPECT_TRUE(LevelUp(role, {}));
  EXPECT_EQ(role->HpNow, role->HP);
  EXPECT_FALSE(LevelUp(role, {}));
  EXPECT_TRUE(Sees("当前职业还未开放更高阶职业"));
  // With the world level reached, the same call gives another message, so this cap is answered
  // before the missing next profession.
  game().WordLevel = 10;
  EXPECT_FALSE(LevelUp(role, {}));
  EXPECT_TRUE(Sees("该追随者已经达到最高等级"));
  EXPECT_EQ(role->Level, 10);
}

TEST_F(Followers, AnAdvanceIsChosenConfirmedAndPaidWithABook) {
  constexpr int kBook = 5;
  game().ProfessionList[0].Next = {7, 8, 10};
  game().ProfessionList[10] = {
      .ID = 10, .ProfessionName = "贤者", .Skills = {2, 1, 0}, .Level = 3, .NextItem = kBook};
  const RolePtr role = Follower();
  role->Skills[0].tacvalue = 3;
  int refreshed = 0;
  // This only opens the dialogue, hence false; the callback runs later, once the advance is
  // confirmed and paid.
  EXPECT_FALSE(LevelUp(role, [&] { ++refreshed; }));
  for (const char* choice : {"其他...", "贤者", "返回", "其他...", "贤者", "转职"}) TapText(choice);
  Tap("Define/Define");
  EXPECT_TRUE(Sees("道具不足，转职失败。"));
  EXPECT_EQ(role->Professionid, 0);

  // The refused attempt keeps the choice, so the second one starts directly at the button for the
  // advance.
  core::Consumable(kBook).Change(1);
  TapText("转职");
  Tap("Define/Define");
  EXPECT_EQ(std::tuple(role->Professionid, role->Level, refreshed), std::tuple(10, 11, 1));
  // The new profession lists the skills in reverse, so mend takes slash's first place, and the
  // tacvalue of 3 is not carried over.
  EXPECT_EQ(
      std::tuple(role->Skills[0].SkillId, role->Skills[0].tacvalue, role->Skills[0].tacvalueadd),
      std::tuple(kMend, 1, 100));
  EXPECT_EQ(core::Consumable(kBook).GetValue(), 0);
  EXPECT_FALSE(core::Dialogue().shown());
}

}  // namespace
}  // namespace model
