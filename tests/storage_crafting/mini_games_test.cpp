// The forge and the sewing mini-game.

#include <gmock/gmock.h>

#include <functional>

#include "core/ids.h"
#include "engine/frame_limit.h"
#include "storage_crafting/crafting/crafted_piece.h"
#include "storage_crafting/crafting/tailor_shop.h"
#include "storage_crafting/crafting/works_top.h"
#include "storage_crafting/pieces.h"
#include "support/game_test.h"

namespace storage::test {
namespace {

using enum ForgeAction;
using testing::Each;
using testing::ElementsAre;

constexpr int kTarget = 500;
// For a forged piece the fifth field holds the target temperature, where an item recipe has its
// yield.
const core::Formula kRecipe{0, 0, kDragonFang, "", kTarget, {{ids::kGold, 60}}};

const model::PieceList& Weapons() { return model::FindSEL(model::PartKind::Arms); }

/// A run in mid-course, with the bar `distance` short of the band's centre.
ForgeRun RunAt(float distance, bool forging_day = false) {
  // A positive distance means a press that comes too early. The temperature starts at 515, and a
  // turn without heating takes it down by 100, hence the many 415s in the table below.
  ForgeRun run(kTarget, forging_day);
  run.star = true;
  run.bar = run.band - distance;
  run.HpNow = run.MpNow = run.Level = 50;
  run.PinZhi = 100;
  run.WenDu = kTarget + 15;
  return run;
}

class ForgeTest : public support::GameTest {
 protected:
  // Opens the panel directly, without the workshop, so the recipe's 60 gold isn't charged.
  void OpenForge() { kWorkTop.Instantiate(*core::Game().MiniGame).Set(kRecipe); }
  // Null once the panel has closed; run() dereferences it and may be used only while the forge is
  // open.
  static WorksTop* forge() { return kWorkTop.FindIn(*core::Game().MiniGame); }
  static ForgeRun& run() { return forge()->run(); }

  static bool Offered(ForgeAction action) { return std::ranges::count(run().actions, action) > 0; }
  // Buttons are named by their place in the current deal, so look the name up again after each
  // turn. The action must be on offer, or the name fits no button.
  static std::string ButtonOf(ForgeAction action) {
    return "Action" +
           std::to_string(std::ranges::find(run().actions, action) - run().actions.begin());
  }
  /// Presses in the frame in which the bar is nearest to the band's centre.
  void PressInTime(ForgeAction action) {
    // The bar moves by speed times frame time each frame. Once the rest is at most half such a
    // step, no later frame comes nearer: with steps of 0.02 it presses at 0.01 or less before the
    // centre. `star` keeps it from pressing while no turn runs.
    ASSERT_TRUE(RunUntil([] {
      return run().star && run().band - run().bar <= run().speed * harness::kFrameTime / 2;
    }));
    Tap(ButtonOf(action));
  }
  void SkipToEdging() {
    // Lets the opening countdown run out, as presses don't count before that.
    Seconds(5.2f);
    run().Stage = ForgeStage::Edging;
    // Setting the stage doesn't deal new actions; without this the buttons would still be those of
    // the stage before.
    run().LayOut();
  }
};

TEST_F(ForgeTest, EachActionPaysAndYieldsByItsDistanceFromTheBand) {
  constexpr float kCentre = 0, kHit = 0.04f, kMiss = 0.2f;
  struct Case {
    ForgeAction action;
    float distance;
    /// Stamina, spirit (with the turn's 10), level, quality and temperature afterwards.
    std::array<int, 5> after;
  };
  // Strong fire that hits, for example: spirit 50 + 10 - 20 = 40 and temperature 515 + 120 - 100 =
  // 535. On a miss it costs 10 more spirit and a further point of stamina, and adds no heat.
  const Case cases[] = {
      {Rest, kCentre, {50, 70, 50, 100, 415}},      {Rest, kMiss, {50, 60, 50, 95, 415}},
      {StrongFire, kHit, {49, 40, 50, 100, 535}},   {StrongFire, kMiss, {48, 30, 50, 100, 415}},
      {LowFire, kCentre, {49, 55, 50, 100, 430}},   {Reagent, kHit, {50, 60, 50, 106, 415}},
      {Exquisite, kCentre, {49, 55, 50, 105, 415}}, {Exquisite, kMiss, {46, 50, 50, 100, 415}},
      {Steady, kHit, {48, 50, 56, 100, 415}},       {Bad, kHit, {45, 50, 50, 97, 415}},
      {Poor, kMiss, {45, 50, 40, 100, 415}},        {Quench, kCentre, {49, 50, 50, 125, 20}},
      {Quench, kMiss, {48, 40, 50, 80, 20}},        {LastQuench, kMiss, {48, 40, 50, 100, 20}},
      {Lightning, kCentre, {49, 35, 50, 130, 415}}, {Lightning, kHit, {49, 10, 50, 118, 415}},
      {Infuse, kHit, {49, 10, 62, 103, 415}},       {Infuse, kMiss, {48, 10, 45, 95, 415}},
      {CoarseGrind, kHit, {49, 50, 50, 103, 415}},  {FineGrind, 0.06f, {49, 50, 50, 101, 415}},
      {FineGrind, kMiss, {49, 60, 50, 90, 415}},    {ToForging, kMiss, {50, 60, 50, 97, 415}},
  };
  // Exp belongs to the game and not to the run, so its costs add up over all the cases, though
  // each starts with a new run.
  core::Game().Exp = 1000;
  for (const Case& c : cases) {
    ForgeRun run = RunAt(c.distance);
    run.Press(c.action);
    EXPECT_EQ((std::array{run.HpNow, run.MpNow, run.Level, run.PinZhi, run.WenDu}), c.after)
        << "action " << static_cast<int>(c.action) << " at " << c.distance;
  }
  EXPECT_EQ(core::Game().Exp, 980) << "one quench and one infusion hit";

  // Too little for an infusion, which is then refused even at the band's centre.
  core::Game().Exp = 10;
  EXPECT_THAT(RunAt(0).Press(Infuse).tips, ElementsAre(testing::HasSubstr("灵力不足")));
}

TEST_F(ForgeTest, AStageOffersOnlyTheWayOnOnceSpiritOrHeatIsGone) {
  ForgeRun run = RunAt(0);
  // Too little spirit to go on heating. The order of the actions matters: the way on is the
  // fourth, where the careful smith below looks for it.
  run.MpNow = 14;
  run.LayOut();
  EXPECT_THAT(run.actions, ElementsAre(Rest, Rest, Rest, ToForging));
  run.Press(ToForging);
  EXPECT_EQ(run.StageNumber, 29);
  EXPECT_FALSE(run.star);
  EXPECT_THAT(run.actions, testing::UnorderedElementsAre(Exquisite, Steady, Bad, Poor));
  // Just under the 100 degrees that forging needs.
  run.WenDu = 99;
  run.LayOut();
  EXPECT_THAT(run.actions, ElementsAre(Rest, Rest, Rest, ToQuenching));
  run.Stage = ForgeStage::Quenching;
  run.LayOut();
  EXPECT_THAT(run.actions, ElementsAre(LastQuench, Rest, Rest, ToEdging));
}

TEST_F(ForgeTest, ATimeoutCostsLevelAndQualityExceptOnTheForgingDay) {
  for (const bool forging_day : {false, true}) {
    ForgeRun run = RunAt(0, forging_day);
    // The bar starts at the band's centre, and a whole second without a press takes it past the
    // end. The turn is lost and the bar starts again from 0.
    run.Advance(1);
    EXPECT_EQ(run.Level, forging_day ? 50 : 45);
    EXPECT_EQ(run.PinZhi, forging_day ? 100 : 95);
    EXPECT_EQ(run.HpNow, 50);
    EXPECT_EQ(run.bar, 0);
  }
}

TEST_F(ForgeTest, WorkmanshipSetsLevelAffixesAndSlots) {
  struct Case {
    Workmanship work;
    int level, affix_level, slots;
  };
  // The first number sets the affixes, the second the level and slots. The piece gets that
  // percentage of level 40, rounded down: 99 gives 39.6 and so 39, 39 gives 15.6 and so 15.
  for (const Case& c : {Case{{299, 100}, 40, 4, 4}, Case{{320, 99}, 39, 5, 3},
                        Case{{-20, 39}, 15, -15, 0}, Case{{320, 100}, 40, 5, 4}}) {
    // Checked before each delivery: the first three pieces each fall short in affixes or slots,
    // and only the last, with affixes at 5 and four slots, earns the entry.
    EXPECT_FALSE(core::Game().CollectionList[10].Have);
    DeliverWork(kSword, c.work, 40);
    EXPECT_EQ(Weapons().back()->EquipmentLevel, c.level);
    EXPECT_THAT(AffixLevels(Weapons().back()->BasePointList), Each(c.affix_level));
    EXPECT_EQ(std::ssize(Weapons().back()->SlotPointList), c.slots);
  }
  EXPECT_TRUE(core::Game().CollectionList[10].Have);
}

TEST_F(ForgeTest, ACarefulSmithGoesFromTheRecipeToAGoodPiece) {
  machine().texts["Formulas"] = engine::ToJson(core::FormulaJsonList{{kRecipe}});
  core::Game().FormulaHaveList[0] = true;
  core::Game().Glod = 100;
  for (const char* path : {"Workshop", "Recipe0", "Make", "Define/Define"}) Tap(path);
  EXPECT_EQ(core::Game().Glod, 40);

  const auto choose = [] {
    // A Rest in second place means that spirit or heat has run out. Then, or with no turns left,
    // the fourth button leads on.
    if (run().StageNumber <= 0 || run().actions[1] == Rest) return run().actions[3];
    if (Offered(LowFire))
      return run().WenDuDown > 5 ? LowFire : run().WenDu < 600 ? StrongFire : Reagent;
    // Level comes first because it decides the slots; quality gets the turns that remain.
    if (Offered(Steady)) return run().Level < kTopCraftLevel ? Steady : Exquisite;
    return Offered(Quench) ? Quench : CoarseGrind;
  };
  for (int turn = 0; turn < 100 && Weapons().empty(); ++turn) PressInTime(choose());
  // Unless the 100 turns ran out, the piece is already made, and this further tap must not make a
  // second.
  Tap(ButtonOf(Finish));
  ASSERT_EQ(Weapons().size(), 1U);
  EXPECT_EQ(Weapons()[0]->SlotPointList.size(), 4U);

  // The panel stays for a while after the end, then closes and leaves the frame rate as the
  // harness set it.
  Seconds(2.2f);
  EXPECT_TRUE(Sees("获得了新物品"));
  EXPECT_FALSE(forge());
  EXPECT_EQ(engine::Current().target_frame_rate, harness::kFrameRate);
}

TEST_F(ForgeTest, APressCountsWhenThePointerGoesDownAndNotDuringTheCountdown) {
  OpenForge();
  Tap("Action2");
  // The tap fell into the countdown and used up no turn.
  EXPECT_EQ(run().StageNumber, 20);
  RunUntil([] { return run().Perfect(); });
  Hold("Action2");
  // Checked while the pointer is still down: the press has already counted. The release afterwards
  // must not take a second turn.
  EXPECT_GE(run().PinZhi, 8);
  Release();
  EXPECT_EQ(run().StageNumber, 19);
}

TEST_F(ForgeTest, EveryBadEndClosesThePanelWithNothingMade) {
  const auto expect_end = [this](std::string_view banner) {
    EXPECT_TRUE(Sees(banner)) << Screen();
    // The fourth button usually leads on or finishes; after a bad end it must not produce a piece.
    Tap("Action3");
    Seconds(2.2f);
    EXPECT_FALSE(forge());
    EXPECT_TRUE(Weapons().empty());
  };
  OpenForge();
  SkipToEdging();
  // Coarse grinding costs at least 1 stamina, so this press uses up the last of it.
  run().HpNow = 1;
  Tap(ButtonOf(CoarseGrind));
  expect_end("体力耗尽");

  OpenForge();
  Seconds(5.2f);
  // Lightning isn't dealt this early, so it is put under the first button. Pressed at once, with
  // the bar still far from the band, it misses and ends the run.
  run().actions[0] = Lightning;
  Tap("Action0");
  expect_end("引雷失败");

  OpenForge();
  // The clock gains a second that no frame accounts for, well over a tenth of the short run.
  machine().now += std::chrono::seconds(1);
  SkipToEdging();
  Tap(ButtonOf(Finish));
  expect_end("作弊");
}

TEST_F(ForgeTest, WallClockTimeWithoutFramesCountsAgainstTheRun) {
  using std::chrono::milliseconds;
  struct Case {
    const char* what;
    std::function<void()> between;  ///< Runs just before the finish, ten seconds into the run.
    bool made;
  };
  const Case cases[] = {
      {"frames alone", [] {}, true},
      {"a pause of a twentieth", [this] { machine().now += milliseconds(500); }, true},
      {"a pause of more than a tenth", [this] { machine().now += milliseconds(1200); }, false},
      {"a frame cut short at the longest frame time",
       [this] {
         // The clock moves by two seconds, but the single step passes no more than the longest
         // frame time on to the run.
         machine().now += std::chrono::seconds(2);
         engine::Current().Step(engine::kLongestFrame);
       },
       false},
      {"a run slowed to a crawl",
       [this] {
         // Each gap is about a second, less than a tenth of the run by itself, so the lost time
         // has to be added up to be noticed.
         for (int frame = 0; frame < 15; ++frame) {
           machine().now += std::chrono::seconds(1);
           engine::Current().Step(engine::kLongestFrame);
         }
       },
       false},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Pieces from earlier cases stay in the warehouse, so only the difference counts.
    const std::size_t before = Weapons().size();
    OpenForge();
    SkipToEdging();
    Seconds(5);
    each.between();
    Tap(ButtonOf(Finish));
    EXPECT_EQ(Weapons().size(), before + (each.made ? 1 : 0));
    EXPECT_EQ(Sees("作弊"), !each.made) << Screen();
    Seconds(2.2f);
    EXPECT_FALSE(forge());
  }
}

class SewingTest : public support::GameTest {
 protected:
  TailorShop& OpenSewing() {
    TailorShop& panel = kTailorShop.Instantiate(*core::Game().MiniGame);
    panel.Set(kRecipe);
    return panel;
  }

  /// Draws straight lines through the points, and returns the banner that answers.
  std::string Sew(const std::vector<int>& points) {
    constexpr int kSteps = 10;
    const auto place = [this](int point) {
      return Find("Point" + std::to_string(point))->CanvasRect().center();
    };
    engine::Input& input = engine::Current().input();
    // With no points the pointer goes down between dots 0 and 4, so the stroke touches none.
    input.PointerDown(points.empty() ? (place(0) + place(4)) * 0.5f : place(points.front()));
    Frames();
    for (const int point : points) {
      // Measured from where the pointer is now, so rounding errors don't build up from dot to dot.
      // A frame after each small move lets the panel see the dots on the way.
      const engine::Vec2 step = (place(point) - input.pointer()) * (1.0f / kSteps);
      for (int i = 0; i < kSteps; ++i, Frames()) input.PointerMove(input.pointer() + step);
    }
    input.PointerUp(input.pointer());
    Frames(2);
    // Read before the wait below, which gives the banner and trail time to go before the next
    // stroke.
    std::string banner = Find("PanleText")->Get<engine::Text>()->text;
    Seconds(1);
    return banner;
  }
};

TEST_F(SewingTest, OnlyAWholePatternInItsOrderMatches) {
  OpenSewing();
  EXPECT_EQ(Sew({0, 1, 2}), "巧夺\n天工");
  EXPECT_EQ(Sew({2, 1, 0}), "<color=red>失败</color>");
  EXPECT_EQ(Sew({0, 1, 2, 5}), "<color=red>失败</color>");
  EXPECT_EQ(Sew({}), "");
  // A closed pattern, which has to come back to the dot it began with.
  EXPECT_EQ(Sew({3, 4, 5, 6, 1, 8, 3}), "巧夺\n天工");
  EXPECT_FALSE(Find("Trail")) << "the pointer's trail fades away";
}

TEST_F(SewingTest, FinishingTwiceMakesOnePiece) {
  OpenSewing().ChangeLevel(500);
  Tap("Finish");
  // Comes before the panel has closed, so the panel itself has to ignore it.
  Tap("Finish");
  Seconds(2.2f);
  ASSERT_EQ(Weapons().size(), 1U);
  EXPECT_EQ(Weapons()[0]->EquipmentLevel, core::Game().WordLevel);
  EXPECT_FALSE(Find("Finish"));
}

}  // namespace
}  // namespace storage::test
