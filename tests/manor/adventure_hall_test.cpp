/*
 * Forms teams of followers through the hall's picker, by dragging and from saved team cards, and
 * compares the outcome with the formation on screen. SetUp hires five followers, one more than can
 * be deployed, and opens the hall. Shown turns the formation into one cell number per follower, so
 * that a whole state fits in one comparison.
 */
#include "core/hooks.h"
#include "manor/followers_test.h"

namespace manor {
namespace {

class AdventureHall : public FollowersTest {
 protected:
  using Cells = std::vector<int>;

  void SetUp() override {
    FollowersTest::SetUp();
    for (int i = 0; i < 5; ++i) Hire();
    Tap("Adventure");
  }

  /// Taps these cards of the picker.
  void Pick(const std::vector<int>& cards) {
    Tap("Adventure(Clone)/RoleList");
    // A tap toggles: a deployed follower is withdrawn, and another one takes the lowest free cell.
    for (const int index : cards) Tap(Card(index)->node());
    Tap("BackGround/Define");
  }

  /// The cell of each follower of the roster as the formation shows it, or -1.
  Cells Shown() const {
    Cells cells(roster().size(), -1);
    for (int cell = 0; cell < model::kFormationCells; ++cell) {
      if (const engine::Node* card = Find(fmt::format("FightTeam/Cell{}/Role(Clone)", cell))) {
        // A card away from its cell's origin would be a drag that did not settle, so Shown checks
        // this on each call.
        EXPECT_EQ(card->position, engine::Vec2{});
        cells.at(card->Get<RoleUI>()->soloRole()->Number) = cell;
      }
    }
    return cells;
  }

  engine::Vec2 CenterOf(int cell) const {
    return Find(fmt::format("FightTeam/Cell{}", cell))->CanvasRect().center();
  }

  /// A card added in edit mode can be overwritten only once edit mode is entered again.
  void SaveAsNewTeam() {
    TapText("编辑模式");
    Tap("AddTeam");
    TapText("退出编辑");
    TapText("编辑模式");
    Tap("SaveTeam");
    Agree();
    TapText("退出编辑");
  }
};

TEST_F(AdventureHall, ThePickerFillsTheLowestFreeCellsWithAtMostFour) {
  Tap("GoOut");
  EXPECT_TRUE(Sees("请设置需要出发的追随者"));
  Pick({0, 1, 2, 3, 4});
  EXPECT_TRUE(Sees("上阵追随者已满"));
  EXPECT_EQ(Shown(), (Cells{0, 1, 2, 3, -1}));
  // Follower 1 is withdrawn from cell 1, and follower 4 gets that cell.
  Pick({1, 4});
  EXPECT_EQ(Shown(), (Cells{0, -1, 2, 3, 1}));

  // Tapping a free cell opens the picker, where the withdrawn follower has lost its badge.
  Tap("Cell5");
  EXPECT_FALSE(Card(1)->node().At("FightImage").active());
  EXPECT_EQ(Card(2)->node().At<engine::Text>("FightImage/Number").text, "2");
}

TEST_F(AdventureHall, DraggingMovesSwapsOrSnapsBack) {
  Pick({0, 1});
  Drag(CenterOf(0), CenterOf(4));
  EXPECT_EQ(Shown(), (Cells{4, 1, -1, -1, -1}));
  // Dropping on an occupied cell exchanges the two: follower 1 goes to cell 4 and follower 0 to
  // cell 1.
  Drag(CenterOf(1), CenterOf(4));
  const Cells swapped{1, 4, -1, -1, -1};
  EXPECT_EQ(Shown(), swapped);
  for (const engine::Vec2 miss : {engine::Vec2{100, 0}, {480, 0}, {-480, 0}, {0, -200}}) {
    Drag(CenterOf(4), CenterOf(4) + miss);
    EXPECT_EQ(Shown(), swapped);
  }
}

TEST_F(AdventureHall, ASavedTeamKeepsItsNameAndCellsAcrossARestart) {
  Pick({0, 1});
  Drag(CenterOf(0), CenterOf(5));
  SaveAsNewTeam();
  Tap("TeamName");
  Type("先锋");
  // This makes the deployment differ from the saved team: 0 and 1 are withdrawn and 2 is added.
  // GoWar must later bring back the saved pair and take 2 out.
  Pick({0, 1, 2});
  core::GameHooks().Save();

  Restart();
  Tap("Adventure");
  EXPECT_EQ(model::State().TeamList.at(0)->TeamName, "先锋");
  Tap("GoWar");
  EXPECT_EQ(Shown(), (Cells{5, 1, -1, -1, -1}));
  EXPECT_FALSE(roster()[2]->war);

  TapText("编辑模式");
  Tap("DeleteTeam");
  Agree();
  EXPECT_TRUE(model::State().TeamList.empty());
  EXPECT_TRUE(CanTap("AddTeam"));
  // Deleting the saved team leaves its followers deployed.
  EXPECT_TRUE(roster()[0]->war);
}

TEST_F(AdventureHall, ATeamAddedInEditModeDeploysUntilEditModeIsEnteredAgain) {
  Pick({0, 1});
  TapText("编辑模式");
  Tap("AddTeam");
  EXPECT_TRUE(Sees("出战"));
  EXPECT_FALSE(CanTap("SaveTeam") || CanTap("DeleteTeam"));
  EXPECT_TRUE(CanTap("AddTeam"));
  Tap("GoWar");
  // The new team has no members, so deploying it empties the formation.
  EXPECT_EQ(Shown(), (Cells{-1, -1, -1, -1, -1}));

  TapText("退出编辑");
  TapText("编辑模式");
  EXPECT_TRUE(CanTap("SaveTeam") && CanTap("DeleteTeam"));
  EXPECT_FALSE(Sees("出战"));
}

TEST_F(AdventureHall, AnEmptyTeamsLabelsWrapApartFromEachOther) {
  TapText("编辑模式");
  Tap("AddTeam");
  TapText("退出编辑");
  TapText("编辑模式");
  std::vector<engine::Rect> inks;
  for (int number = 0; number < model::kTeamSize; ++number) {
    const engine::Text& label =
        *Find(fmt::format("Team/Member{}/Name", number))->Get<engine::Text>();
    EXPECT_EQ(label.text, "这个位置还没有人");
    EXPECT_FALSE(label.Overflows());
    const engine::Rect local = label.InkRect();
    // InkRect is measured from the label's centre, so adding the node's centre on the canvas makes
    // the labels comparable.
    inks.push_back(
        engine::Rect::Around(local.center() + label.node().CanvasRect().center(), local.size()));
  }
  // At least a character's width apart.
  for (std::size_t left = 0; left + 1 < inks.size(); ++left) {
    EXPECT_GE(inks[left + 1].left() - inks[left].right(), 28) << left;
  }
}

TEST_F(AdventureHall, FallenFollowersAreNeitherDeployedNorOffered) {
  Pick({0, 1});
  SaveAsNewTeam();
  Fell(roster()[0]);
  Tap("GoWar");
  EXPECT_TRUE(Sees("阵亡追随者不能出战。"));
  EXPECT_EQ(Shown(), (Cells{-1, 1, -1, -1, -1}));
  // The fallen follower is passed over at deployment but keeps its place in the saved team.
  EXPECT_EQ(model::State().TeamList.at(0)->TeamPosList.size(), 2u);
  TapText("选择追随者");
  EXPECT_EQ(Listed(), Roles(roster().begin() + 1, roster().end()));
}

}  // namespace
}  // namespace manor
