/*
 * Checks how a tap becomes a route and how the party walks it, including stops at obstacles, a
 * change of target in mid step, the time a step takes and the name shown in the HUD. RouteSteps is
 * tested by itself as a plain function, while the other tests run a field map and let frames pass.
 */
#include "engine/text.h"
#include "field/field.h"
#include "field/field_test.h"
#include "field/route.h"
#include "field/state.h"
#include "model/state.h"

namespace field {
namespace {

std::string Spelled(const std::vector<Cell>& steps) {
  std::string letters;
  // The step's -1 or 1, raised by 1, picks the letter: {-1, 0} reads index 0, W, and {0, 1} reads
  // index 2, N.
  for (const Cell step : steps) letters += step.x ? "W E"[step.x + 1] : "S N"[step.y + 1];
  return letters;
}

TEST(Route, FollowsTheStraightLine) {
  // The minor steps are spread along the line: {4, 1} puts its one step north between two pairs
  // east. On a tie, as in {2, 2}, north comes first. With one_step set the result is a single step
  // along the longer side.
  const struct {
    Cell offset;
    bool one_step;
    std::string steps;
  } cases[] = {{{4, 1}, false, "EENEE"}, {{1, 4}, false, "NNENN"}, {{2, 2}, false, "NENE"},
               {{-3, 0}, false, "WWW"},  {{-1, -2}, false, "SWS"}, {{0, 0}, false, ""},
               {{3, 3}, true, "N"},      {{-5, 2}, true, "W"},     {{0, 0}, true, ""}};
  for (const auto& [offset, one_step, steps] : cases) {
    EXPECT_EQ(Spelled(RouteSteps(offset, one_step)), steps) << offset.x << "," << offset.y;
  }
}

using Walking = FieldTest;

TEST_F(Walking, StopsAtTheEdgeAndBeforeABlockingArea) {
  Enter({Event(Kind::Block, {8, 6}, 3, 3)});
  Walk({9, 5});
  // The 3 by 3 block around {8, 6} covers x 7 to 9 and y 5 to 7, so the party halts at x 6, while
  // row 4 leads past it.
  EXPECT_EQ(PartyCell(), (Cell{6, 5}));
  Walk({6, 4});
  Walk({10, 4});
  Walk({14, 4});
  EXPECT_EQ(PartyCell(), (Cell{12, 4}));
  Walk({12, 1});
  Walk({12, -2});
  EXPECT_EQ(PartyCell(), (Cell{12, 0}));
  EXPECT_TRUE(IsFree());
}

TEST_F(Walking, ATapInMidStepFinishesTheStepAndTurns) {
  Enter({});
  TapCell({9, 5});
  Frames(4);
  TapCell({6, 8});
  // The step to {6, 5} is completed first, and from there three steps north remain.
  EXPECT_EQ(State().RouteList->ChildCount(), 3);
  ASSERT_TRUE(RunUntil(IsFree));
  EXPECT_EQ(game().PlayerRole->position, (Cell{6, 8}.ToWorld()));
}

TEST_F(Walking, HasteShortensTheStep) {
  const auto seconds_for_four_steps = [this] {
    Enter({});
    const double start = engine::Current().time();
    Walk({9, 5});
    return engine::Current().time() - start;
  };
  model::SoloRole& member = *model::State().FightTeam.TeamPosList[0].soloRole;
  member.FieldSpeed = 0;
  EXPECT_NEAR(seconds_for_four_steps(), 2.15, 0.15);
  member.FieldSpeed = 150;
  game().WordLevel = 10;
  EXPECT_NEAR(seconds_for_four_steps(), 1.15, 0.15);
}

TEST_F(Walking, ALongFrameDoesNotTouchTheCellBeyondTheTarget) {
  Enter({Event(Kind::Resource, {7, 5}, -4, 100)});
  TapCell({6, 5});
  // This single frame lasts longer than a step, and the surplus must not carry the party onto {7,
  // 5}, where it would pick up the resource.
  engine::Current().Step(0.9f);
  ASSERT_TRUE(RunUntil(IsFree));
  EXPECT_EQ(game().MapEvents->ChildCount(), 1);
}

TEST_F(Walking, TapsOnTheHudOrAtHomeStartNoRoute) {
  Enter({});
  Tap("Strip/GoHome");
  EXPECT_FALSE(State().moving);
  GoHome();
  TapCell({7, 5});
  EXPECT_FALSE(State().moving);
}

TEST_F(Walking, TheHudShowsALongNameOnOneLine) {
  model::SoloRole& member = *model::State().FightTeam.TeamPosList.at(0).soloRole;
  member.RoleNickName = "霜岚古堡的守望者<b>";
  Enter({});
  Seconds(0.5f);
  const auto& name = Find("Strip/Members/0/Name")->Get<engine::Text>();
  ASSERT_NE(name, nullptr);
  EXPECT_FALSE(name->Overflows());
  EXPECT_LE(name->PreferredSize().y, name->node().size.y) << name->text;
  EXPECT_TRUE(name->text.starts_with("霜岚古堡") && name->text.ends_with("…")) << name->text;

  // The HUD follows the model while the field runs, so the new name appears without entering the
  // map again.
  member.RoleNickName = "铁拳";
  Seconds(0.5f);
  EXPECT_EQ(name->text, "铁拳");
}

}  // namespace
}  // namespace field
