/*
 * Covers a follower's detail screen: levelling, advancing, renaming, equipment, dismissal and
 * resetting. The fixture opens it from a card in the tavern grid, and tests set Exp, books or
 * protection flags directly in the shared game state before tapping. A refused action leaves its
 * screen or dialogue open, so a test can supply what was missing and tap again.
 */
#include "engine/markup.h"
#include "manor/followers/ids.h"
#include "manor/followers/role_text.h"
#include "manor/followers/rules.h"
#include "manor/followers_test.h"
#include "model/intake.h"
#include "model/level_up.h"

namespace manor {
namespace {

class Details : public FollowersTest {
 protected:
  void Open(const model::RolePtr& role) {
    // A test may call this again after closing the details, which leads back to the tavern and not
    // to the manor where Pub is tapped.
    if (!game().House->shown()) Tap("Pub");
    TapCardOf(role);
    Tap("RoleDetail");
  }

  void Rename(std::string_view name) {
    Tap("RoleDetails(Clone)/BackGround/Name");
    // Twelve presses erase a name of up to 12 characters, enough for the 8 typed below; a longer
    // one would keep its beginning.
    for (int i = 0; i < 12; ++i) Press(engine::Key::kBackspace);
    Type(name);
    Press(engine::Key::kEnter);
  }

  void AskToForget() {
    Tap("Talk");
    TapText("我需要你遗忘一些事情");
  }

  static model::PiecePtr Helmet() {
    // Takes the first head piece in the equipment list, which must contain one.
    const auto row = std::ranges::find(game().EquipmentList, model::PartKind::Head,
                                       [](const auto& each) { return model::PartOf(each); });
    return model::MakePiece(row->EquipmentId, 1, false, true, 0);
  }
};

TEST(FollowerRules, PricesGiftsAndFlames) {
  EXPECT_EQ(LevelUpPrice(10), 125);
  EXPECT_EQ(LevelUpPrice(30), 227);
  EXPECT_EQ(FarewellGift(1), 0);
  EXPECT_EQ(FarewellGift(10), 1010);
  EXPECT_EQ(FarewellGift(30), 3948);
  // The values sit on either side of an edge: no flame below 3.6, and 4.49 still gives Fire4 while
  // 4.5 gives Fire5.
  EXPECT_EQ(FlameSprite(3.59F), "");
  EXPECT_EQ(FlameSprite(3.6F), "Plot/Fire0");
  EXPECT_EQ(FlameSprite(4.49F), "Plot/Fire4");
  EXPECT_EQ(FlameSprite(4.5F), "Plot/Fire5");
}

TEST_F(Details, AWornPieceInTheQuickViewOpensTheDetails) {
  const model::RolePtr role = Hire();
  Tap("Pub");
  TapCardOf(role);
  Tap("Arms");
  EXPECT_TRUE(Sees("驱逐")) << Screen();
  EXPECT_FALSE(CanTap("RoleDetail"));
}

TEST_F(Details, EveryTemplateCanBeShownWithEveryFlame) {
  float growth = 3.6F;
  for (const core::Role& row : game().RoleList) {
    const model::RolePtr role = model::NewRole(row.ID, row.ID % (model::kTopGrade + 1));
    // Growth climbs by 0.1 per template, starting at 3.7 because the addition comes first, and so
    // passes through the flame steps.
    role->StrGrowUp = growth += 0.1F;
    Open(role);
    EXPECT_TRUE(Sees(ProfessionName(*role))) << row.ID;
    Tap("OutBTN");
    // Deleting the follower and leaving the tavern lets the next Open start from a grid without
    // it.
    role->Delete();
    TapText("离开");
  }
}

TEST_F(Details, ALevelCostsSpiritPowerUpToTheWorldLevel) {
  const model::RolePtr role = Hire();
  // 13 is one short of the 14 that reaching level 2 costs. From 100 the payment leaves 86, and the
  // label then names 26 for the next step.
  game().Exp = 13;
  Open(role);
  Tap("LevelUp");
  EXPECT_TRUE(Sees("经验不足"));
  game().Exp = 100;
  Tap("LevelUp");
  EXPECT_EQ(game().Exp, 86);
  EXPECT_TRUE(Sees("等级：2"));
  EXPECT_EQ(Find("ExpObj/Value")->Get<engine::Text>()->text, "26");

  // With the world level at 2 the follower has reached the limit, so the tap is refused although
  // 86 would cover 26.
  game().WordLevel = 2;
  Tap("LevelUp");
  EXPECT_TRUE(Sees("当前等级不可提升"));
  EXPECT_EQ(role->Level, 2);
}

TEST_F(Details, AdvancingSpendsABookAndNoSpiritPower) {
  const model::RolePtr role = Hire(10);
  role->RoleNickName = "<b>甲</b>";
  const core::Profession& next = game().ProfessionList.at(role->Profession().Next.at(0));
  core::Consumable(next.NextItem).SetValue(1);
  // 125 is exactly the price of an ordinary level at 10, so an unchanged amount proves that
  // advancing to 11 did not charge it.
  game().Exp = 125;
  Open(role);
  TapText("进阶");
  EXPECT_TRUE(Sees("你想要将<b>甲</b>由")) << Screen();
  Tap("ChoseSpeak/0");
  Tap("ChoseSpeak/0");
  Agree();
  EXPECT_EQ(game().Exp, 125);
  EXPECT_TRUE(Sees("等级：11"));
  EXPECT_TRUE(Sees(next.ProfessionName));
}

TEST_F(Details, ATypedNameShowsAsTextAndAnEmptyOneRestoresTheOwn) {
  const model::RolePtr role = Hire();
  Open(role);
  Rename("<b>甲</b>");
  EXPECT_TRUE(Sees("<b>甲</b>")) << Screen();
  Tap("Talk");
  // Stripping the markup must give back what was typed, so the player's tags have to survive as
  // plain characters and not act as formatting.
  EXPECT_EQ(engine::StripMarkup(core::Dialogue().speaker()), "<b>甲</b>");
  Tap("ChoseSpeak/2");
  Tap("OutBTN");
  EXPECT_TRUE(Sees("<b>甲</b>\nCP:")) << Screen();

  Open(role);
  Rename("");
  Tap("OutBTN");
  EXPECT_TRUE(Sees(role->RoleName + "\nCP:")) << Screen();
}

TEST_F(Details, SlotsLeadToTheSwapScreenAndTheCard) {
  const model::RolePtr role = Hire();
  const model::PiecePtr helmet = Helmet();
  model::StoreLast(helmet);
  Open(role);
  // The image is looked up at each call, since the swap screen opens and closes between the
  // checks.
  const auto shown = [&] { return Find("Sheet/Head/Image")->Get<engine::Image>()->sprite(); };
  Tap("Sheet/Head");
  Tap("Panle/0/EquipmentUI(Clone)");
  TapText("穿戴");
  EXPECT_EQ(shown(), helmet->Sprite());

  Tap("Sheet/Head");
  TapText("更换");
  TapText("卸下");
  EXPECT_EQ(shown(), "Equipment/Head/-1");
  Tap("Tactics");
  EXPECT_TRUE(CanTap("Skill0/Icon"));
}

TEST_F(Details, ProtectedFollowersCannotBeDismissed) {
  const model::RolePtr role = Hire();
  // Setting three protections at once fixes the order of the messages: story follower, lock,
  // expedition. The test lifts the first two in turn, and the confirmation stays hidden because
  // the refusal comes before the question.
  role->NoDelete = role->Lock = role->TanXian = true;
  Open(role);
  Tap("Expel");
  EXPECT_TRUE(Sees("剧情追随者不可驱逐。"));
  role->NoDelete = false;
  Tap("Expel");
  EXPECT_TRUE(Sees("请先取消锁定后进行该操作。"));
  Tap("BackGround/Lock");
  Agree();
  Tap("Expel");
  EXPECT_TRUE(Sees("该追随者在探险队伍中，不可驱逐。"));
  EXPECT_FALSE(game().DefineDialog->shown());
}

TEST_F(Details, ADismissedFollowerLeavesItsTeamsAGiftAndItsEquipment) {
  const model::RolePtr other = Hire();
  const model::RolePtr role = Hire(2);
  const model::PiecePtr helmet = Helmet();
  role->ChangeEquipment(helmet, model::Slot::Head);
  model::State().FightTeam.Set(0, 0, role, true);
  Open(role);
  Tap("Talk");
  TapText("后会有期");
  Agree();
  EXPECT_TRUE(Sees("经验 x 24\n【" + helmet->EquipmentName)) << Screen();
  TapText("确定");
  EXPECT_EQ(game().Exp, 24);
  EXPECT_EQ(model::State().HeadEquipmentList, model::PieceList{helmet});
  EXPECT_TRUE(model::State().FightTeam.TeamPosList.empty());
  EXPECT_EQ(Listed(), Roles{other});
  // Numbers close up after a dismissal, so the one follower left holds 0.
  EXPECT_EQ(other->Number, 0);
  EXPECT_TRUE(CanTap("Function"));
}

TEST_F(Details, AResetTakesABookAndReturnsToTheFirstProfessionAndItsSkillsUnderTheSameTactics) {
  const model::RolePtr role = Hire(10);
  const int first = role->Professionid;
  const int first_skill = role->Skills.at(2).SkillId;
  const int next = role->Profession().Next.at(0);
  core::Consumable(game().ProfessionList.at(next).NextItem).SetValue(1);
  // This gives the reset something to undo. The assertion ends the test on failure, because the
  // later comparisons with the first profession would then prove nothing.
  ASSERT_TRUE(model::Advance(*role, next));
  // The player's tactics outlast the forgetting.
  role->Skills.at(1).tacvalue = 3;
  role->Skills.at(1).tacvalueadd = 40;
  Open(role);
  AskToForget();
  EXPECT_TRUE(Sees("【遗忘之书】不足"));

  core::Consumable(kBookOfOblivion).SetValue(1);
  // The choices are still open after the refusal, so the same one works once the book is there;
  // the reset then uses it up.
  Tap("ChoseSpeak/0");
  Agree();
  EXPECT_EQ(role->Professionid, first);
  EXPECT_EQ(role->Skills.at(2).SkillId, first_skill);
  EXPECT_EQ(role->Skills.at(1).tacvalue, 3);
  EXPECT_EQ(role->Skills.at(1).tacvalueadd, 40);
  EXPECT_TRUE(Sees("等级：1\n"));
  EXPECT_EQ(core::Consumable(kBookOfOblivion).GetValue(), 0);
}

TEST_F(Details, OnlyTwoStoryFollowersCanBeReset) {
  const model::RolePtr role = Hire(5);
  role->NoDelete = true;
  core::Consumable(kBookOfOblivion).SetValue(1);
  Open(role);
  AskToForget();
  Agree();
  EXPECT_TRUE(Sees("该追随者不能重置"));
  EXPECT_EQ(role->Level, 5);
  // The refusal leaves the confirmation open, so it is cancelled before the question is asked
  // again.
  Tap("Define/Cancel");

  // The exception goes by RoleName: the same follower, still marked NoDelete, is accepted under
  // this name and restarts as profession 7.
  role->RoleName = "米尔·美食";
  AskToForget();
  Agree();
  EXPECT_EQ(role->Professionid, 7);
  EXPECT_EQ(role->Level, 1);
}

}  // namespace
}  // namespace manor
