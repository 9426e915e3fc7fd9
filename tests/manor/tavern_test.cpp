/*
 * Plays the tavern: recruiting, refreshing offers, the follower grid and revival. Offer puts one
 * follower with known growth in place of the rolled offers, so prices and questions can be
 * predicted, and the tests then compare gold, tokens and roster with the screen. Amounts are often
 * set one below a price and then exactly to it, which pins the limit from both sides.
 */
#include "battle/battle.h"
#include "engine/text.h"
#include "field/field.h"
#include "manor/followers/fight_team.h"
#include "manor/followers/role_roughly.h"
#include "manor/followers_test.h"
#include "manor/state.h"

namespace manor {
namespace {

class Tavern : public FollowersTest {
 protected:
  static Roles& offers() { return model::State().PubRuleList; }

  /// Makes a follower of this grade the only offer.
  static model::RolePtr Offer(int grade, float growth = 1) {
    const model::RolePtr role = Hire(1, grade);
    // Hire puts the follower in the roster; Delete takes it out again, leaving it as an offer.
    // Growths of 1 let ConGrowUp alone decide whether it counts as gifted.
    role->Delete();
    role->StrGrowUp = role->IntGrowUp = role->DexGrowUp = role->TecGrowUp = 1;
    role->ConGrowUp = growth;
    offers() = {role};
    return role;
  }

  void OpenOffers() {
    Tap("Pub");
    Tap("Function");
  }

  void Leave() {
    Tap("BackGround/Cancel");
    TapText("离开");
  }
};

TEST_F(Tavern, ARecruitIsPaidByFeastElseTokenElseGold) {
  struct Case {
    int grade;
    bool feast;
    int tokens, gold_spent, tokens_left;
  };
  // Grade 5 is free with the feast and keeps its token. Grade 4 uses its token, or pays 2500
  // without one, and grade 2 pays 900 although a token is there.
  for (const Case& c : {Case{5, true, 1, 0, 1}, Case{4, false, 1, 0, 0}, Case{4, false, 0, 2500, 0},
                        Case{2, false, 1, 900, 1}}) {
    SCOPED_TRACE(c.grade);
    const model::RolePtr offer = Offer(c.grade);
    // Tokens are numbered from 0 and grades from 1, so grade 4 looks at item 3.
    core::Item& token = core::Consumable(c.grade - 1);
    token.SetValue(c.tokens);
    State().FreeAddRole = c.feast;
    game().Glod = 2500;
    OpenOffers();
    Tap("Offer0");
    Tap("Expel");
    Agree();
    EXPECT_EQ(game().Glod, 2500 - c.gold_spent);
    EXPECT_EQ(token.GetValue(), c.tokens_left);
    EXPECT_EQ(std::ranges::count(roster(), offer), 1);
    EXPECT_EQ(Listed(), roster());
    Tap("Offer0");
    EXPECT_TRUE(Sees("该位置还没有追随者")) << Screen();
    Leave();
  }
}

TEST_F(Tavern, AnOfferThatIsTooDearOrHasLeftIsNotRecruited) {
  Offer(1);
  game().Glod = 399;
  OpenOffers();
  Tap("Offer0");
  Tap("Expel");
  Agree();
  EXPECT_TRUE(Sees("金币不足"));
  EXPECT_EQ(offers().size(), 1u);

  game().Glod = 400;
  // The offers are renewed behind the open detail screen, so the follower it shows has left. With
  // 400 in hand the price is covered, and the departure is what must stop the payment.
  model::NewPubRole();
  Tap("Expel");
  Agree();
  EXPECT_EQ(game().Glod, 400);
  EXPECT_TRUE(roster().empty());
}

TEST_F(Tavern, ATouristHasNoRecruitButtonButCanBeTalkedIntoJoiningAndFighting) {
  while (offers().at(0)->HasProfession()) model::NomalPubRole();
  OpenOffers();
  Tap("Offer0");
  EXPECT_TRUE(Sees("游客"));
  EXPECT_FALSE(CanTap("Expel"));
  EXPECT_FALSE(CanTap("LevelUp"));
  EXPECT_TRUE(Sees("点击右上角的“交谈”即可招募，需要100金币")) << Screen();

  game().Glod = 100;
  Tap("Talk");
  Agree();
  EXPECT_EQ(game().Glod, 0);
  Leave();
  ASSERT_EQ(roster().size(), 1u);
  GoWar(roster()[0]);
  field::GoMap(0, 0);
  field::GoFieldIn();
  Frames(3);
  battle::ToBattle(0);
  ASSERT_TRUE(RunUntil(battle::InBattle));
  // A follower without a profession must also bring a battle to its end, here within a limit of
  // 300.
  EXPECT_TRUE(RunUntil([] { return !battle::InBattle(); }, 300)) << Screen();
}

TEST_F(Tavern, ARefreshCostsGoldAndAsksBeforeDroppingAGiftedOffer) {
  // 3.61 triggers the question while 3.6 further down does not, so the limit itself still passes
  // without asking.
  const model::RolePtr gifted = Offer(4, 3.61F);
  game().Glod = 199;
  OpenOffers();
  Tap("RecruitBTN");
  EXPECT_TRUE(Sees("金币不足"));

  // 400 pays for two refreshes at 200, and cancelling the question costs nothing.
  game().Glod = 400;
  Tap("RecruitBTN");
  Tap("Define/Cancel");
  EXPECT_EQ(offers(), Roles{gifted});
  Tap("RecruitBTN");
  Agree();
  EXPECT_EQ(game().Glod, 200);
  ASSERT_EQ(offers().size(), 3u);
  EXPECT_EQ(Find("Offer2")->Get<RoleUI>()->soloRole(), offers()[2]);

  Offer(4, 3.6F);
  Tap("RecruitBTN");
  EXPECT_EQ(game().Glod, 0);
}

TEST_F(Tavern, TheGridStaysWholeAfterDetailScreensWithFallenFollowersAbout) {
  for (const int level : {9, 3, 1}) Hire(level);
  Fell(Hire(6));
  Offer(1);
  OpenOffers();
  EXPECT_TRUE(Sees("有死亡的追随者"));
  Tap("Offer0");
  Tap("OutBTN");
  Tap("BackGround/Cancel");
  Roles expected = roster();
  // The fallen follower stays in the roster but has no card, so it is taken out of the expected
  // list.
  std::erase(expected, model::State().DieRoleList.at(0));
  EXPECT_EQ(Listed(), expected);

  // Locking moves the last one to the front.
  TapCardOf(expected.back());
  Tap("RoleDetail");
  Tap("BackGround/Lock");
  Tap("OutBTN");
  // Rotating at the last element turns a, b, c into c, a, b.
  std::ranges::rotate(expected, expected.end() - 1);
  EXPECT_EQ(Listed(), expected);
}

TEST_F(Tavern, TheLastOfManyFollowersCanBeReached) {
  for (int i = 0; i < 60; ++i) Hire();
  roster().back()->RoleNickName = "队尾";
  Tap("Pub");
  ScrollToText("队尾");
  TapText("队尾");
  EXPECT_TRUE(CanTap("RoleDetail"));
}

TEST_F(Tavern, ALongNicknameEndsInAnEllipsisOnOneLineAboveThePower) {
  const char* const names[] = {"艾琳", "北境最后的骑士", "北境最后的骑士与他的雪狼"};
  for (const char* name : names) Hire()->RoleNickName = name;
  Tap("Pub");
  const auto ink = [this](const char* name) -> const engine::Text& {
    // The name must be on the open grid. The label belongs to the card, so the returned reference
    // outlives this local list.
    const auto listed = Listed();
    const auto found = std::ranges::find(listed, name, &model::SoloRole::RoleNickName);
    return Card(static_cast<int>(found - listed.begin()))->node().At<engine::Text>("Name");
  };
  // The shortest name gives the height of one name line plus the power line, which the longer
  // names may not exceed.
  const float two_lines = ink(names[0]).PreferredSize().y;
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const engine::Text& label = ink(name);
    EXPECT_FALSE(label.Overflows());
    EXPECT_LE(label.PreferredSize().y, two_lines + 1);
    EXPECT_EQ(label.text.find("<size"), std::string::npos);
    // Comparing both results demands the ellipsis for the longest name and forbids it for the
    // other two.
    EXPECT_EQ(label.text.find("…") != std::string::npos, name == names[2]);
  }
  EXPECT_TRUE(ink(names[2]).text.starts_with("北境最后"));
}

using Revival = FollowersTest;

TEST_F(Revival, IsFreeBelowLevelFiftyAndThenCostsSpiritAndGold) {
  const model::RolePtr young = Hire(49);
  const model::RolePtr old = Hire(50);
  Fell(young);
  Fell(old);
  // Counts the callback, which is expected after a successful revival and not after a refusal: two
  // of each below end in 2.
  int changes = 0;
  const auto revive = [&](const model::RolePtr& role) {
    OpenRoleRoughly(role, [&] { ++changes; });
    TapText("复活");
    Agree();
  };
  Tap("Pub");
  revive(young);
  EXPECT_FALSE(young->Die);

  // Both amounts are one short of 2450. Spirit power is checked first and the dialog stays open,
  // so raising one amount at a time brings up both messages.
  game().Exp = game().Glod = 2449;
  revive(old);
  EXPECT_TRUE(Sees("所需灵力不足"));
  game().Exp = 2450;
  Agree();
  EXPECT_TRUE(Sees("所需金币不足"));
  EXPECT_TRUE(old->Die);
  game().Glod = 2450;
  Agree();
  EXPECT_FALSE(old->Die);
  EXPECT_EQ(game().Exp + game().Glod, 0);
  EXPECT_TRUE(model::State().DieRoleList.empty());
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(CanTap("Function"));
}

}  // namespace
}  // namespace manor
