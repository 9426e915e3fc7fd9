/*
 * Tests the dialogs, tips, tooltips and building screen that the rest of the game shares. Most
 * tests open something through the service functions, tap real buttons by their node paths and
 * compare what is visible. Note records which actions ran, and in what order, in log_. The event
 * queue ties several of these together: closing one dialog starts the next event, and the party
 * can't move until the queue is empty.
 */
#include "core/manage.h"
#include "core/ui/services.h"
#include "engine/engine.h"
#include "engine/scroll_view.h"
#include "support/game_test.h"

namespace core {
namespace {

class SharedUi : public support::GameTest {
 protected:
  // The action holds a pointer to the test, so it must not run after the test object is gone.
  Action Note(char mark) {
    return [this, mark] { log_ += mark; };
  }

  static std::string Repeat(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
  }

  std::string log_;
};

TEST_F(SharedUi, QueuedEventsEachGetAVisibleDialogAndThenFreeTheParty) {
  core::Game().field = true;
  // The first two events use the same confirm dialog, so closing it for one event must not hide
  // what the next has just opened in it.
  core::Game().FieldEventList = {[] { DeFineS("第一件事"); }, [] { DeFineS("第二件事"); },
                                 [] { Dialogue().Open("甲", "第三件事").Choice("好", OverSpeak); },
                                 [] { Dialogue().Open("乙", "第四件事").ShowCloseButton(); }};
  FieldEventNext();
  const std::pair<const char*, const char*> steps[] = {{"第一件事", "Define/Define"},
                                                       {"第二件事", "Define/Define"},
                                                       {"第三件事", "ChoseSpeak/0"},
                                                       {"第四件事", "Speak/CloseBTN"}};
  for (const auto& [text, button] : steps) {
    Frames(3);
    EXPECT_TRUE(core::Game().NoMove);
    EXPECT_TRUE(Sees(text));
    Tap(button);
  }
  EXPECT_FALSE(core::Game().NoMove);
}

TEST_F(SharedUi, TheQueueWaitsAtHome) {
  core::Game().FieldEventList = {Note('a')};
  FieldEventNext();
  EXPECT_EQ(log_, "");
}

TEST_F(SharedUi, TheConfirmDialogKeepsOnlyItsLatestActions) {
  DeFine(Note('a'), "一");
  // Replaces the first action, so the button runs b alone.
  DeFine(Note('b'), "二");
  SetCloseDeFine(Note('c'));
  Tap("Define/Define");
  // The dialog is still open, since an action made by Note doesn't close it.
  Tap("Define/Cancel");
  // Opening the dialog anew also drops the old cancel action; otherwise this cancel would add a
  // second c.
  DeFine(Note('d'), "三");
  Tap("Define/Cancel");
  EXPECT_EQ(log_, "bc");
  EXPECT_FALSE(core::Game().DefineDialog->shown());
}

TEST_F(SharedUi, ACancelActionThatClosesTheDialogSkipsNoEvent) {
  core::Game().field = true;
  core::Game().FieldEventList = {[] { DeFineS("下一件事"); }, Note('x')};
  DeFine(CloseDeFine, "这里还过不去");
  // The cancel action closes the dialog itself, and so does the button. If both moved the queue
  // on, the next event's dialog would be gone before it was seen.
  SetCloseDeFine(CloseDeFine);
  Tap("Define/Cancel");
  EXPECT_TRUE(Sees("下一件事"));
  EXPECT_EQ(log_, "");
}

TEST_F(SharedUi, LongTextsScrollAndLeaveTheButtonsInReach) {
  const std::string story = Repeat("很久以前，山里有一座古堡。\n", 90);
  DeFineS(story);
  EXPECT_GT(
      core::Game().DefineDialog->node().At<engine::ScrollView>("Define/DefineContent").MaxOffset(),
      0);
  Tap("Define/Define");
  Dialogue().Open("说书人", story).Choice("一", Note('1')).Choice("二", Note('2')).Attach(400);
  Frames(2);
  const engine::Node& panel = Dialogue().node().At("Speak");
  // The canvas grows upwards, so a top below the canvas's top means that the panel fits in spite
  // of 90 lines of text.
  EXPECT_LT(panel.CanvasRect().top(), engine::kCanvas.top());
  EXPECT_GT(panel.At<engine::ScrollView>("SpeakContent").MaxOffset(), 0);
  // Choices are numbered from 0, so this taps the second.
  Tap("ChoseSpeak/1");
  EXPECT_EQ(log_, "2");
}

TEST_F(SharedUi, TipsAndPointOutsNeverCoverEachOtherAndExpire) {
  NewPoint("一", 0.1f);
  NewPoint("二", 2);
  // Lets the first notice expire while the second stays, so that the later ones are placed in a
  // list with a gap. Three notices and three tips are left, hence six.
  Seconds(0.3f);
  NewPoint("三", 1);
  NewPoint("四", 1);
  NewTip("金币不足");
  NewTip("两行的\n提示", 100, 2);
  NewTip("木材不足");
  std::vector<engine::Node*> all = core::Game().PointOutList->Children();
  for (engine::Node* tip : core::Game().TipTrans->Children()) all.push_back(tip);
  ASSERT_EQ(all.size(), 6u);
  for (const engine::Node* one : all) {
    for (const engine::Node* other : all) {
      // Overlap matters only within one list; notices and tips aren't compared with each other.
      if (one == other || one->parent() != other->parent()) continue;
      EXPECT_FALSE(one->CanvasRect().Overlaps(other->CanvasRect()));
    }
  }
  Seconds(2);
  EXPECT_EQ(core::Game().PointOutList->ChildCount() + core::Game().TipTrans->ChildCount(), 0);
}

TEST_F(SharedUi, ATipLeavesTheButtonsOfTheOpenDialogInSight) {
  for (const std::string& question :
       {std::string("花费 100 金币？"), Repeat("很长的问题。\n", 8)}) {
    // A short and a long question give dialogs of different heights, and the tip has to keep off
    // the buttons of both.
    DeFine(Note('a'), question);
    NewTip("金币不足");
    NewTip("两行的\n提示", 0, 2);
    const engine::Node& tip = core::Game().TipTrans->Child(1);
    for (const char* button : {"Define/Define", "Define/Cancel"}) {
      EXPECT_FALSE(
          tip.CanvasRect().Overlaps(core::Game().DefineDialog->node().At(button).CanvasRect()));
    }
    EXPECT_TRUE(engine::kCanvas.Contains(tip.CanvasRect().center()));
    Tap("Define/Define");
    // Without this the old tips would remain and Child(1) would not be the new two-line tip in the
    // second round.
    ClearTip();
  }
  EXPECT_EQ(log_, "aa");
}

TEST_F(SharedUi, TooltipsBreakByWidthButNotInsideMarkup) {
  // A line holds 20 wide characters or 40 ASCII ones. A line break in the text starts the count
  // again.
  EXPECT_EQ(MiaoShu(Repeat("字", 25)).miaoshu(), Repeat("字", 20) + "\n" + Repeat("字", 5));
  EXPECT_EQ(MiaoShu("字\n" + Repeat("a", 41)).miaoshu(), "字\n" + Repeat("a", 40) + "\na");
  // A closing mark stays with the line that it closes.
  EXPECT_EQ(MiaoShu(Repeat("字", 20) + "），持续").miaoshu(), Repeat("字", 20) + "），\n持续");
  // 19 characters are visible. If the tags counted, the text would be too wide and be broken.
  const std::string coloured = Repeat("字", 18) + "<color=red>红</color>";
  EXPECT_EQ(MiaoShu(coloured).miaoshu(), coloured);
}

TEST_F(SharedUi, ATooltipLastsAsLongAsThePressEvenIfItsElementGoes) {
  engine::Node& element = core::Game().MiniGame->AddChild("Element", {500, 900, 100, 100});
  element.Add<MiaoShu>("一段说明");
  engine::Current().input().PointerDown(element.position);
  Frames(2);
  EXPECT_TRUE(Sees("一段说明"));
  const engine::Rect panel = core::Game().Tooltip->node().CanvasRect();
  EXPECT_TRUE(engine::kCanvas.Contains({panel.right(), panel.top()}));
  // The element goes while it is pressed, so it can't take down the tooltip itself. Releasing the
  // pointer must do so, wherever it happens.
  element.Destroy();
  engine::Current().input().PointerUp({});
  Frames(1);
  EXPECT_FALSE(Sees("一段说明"));
}

TEST_F(SharedUi, ABuildingLeavesNothingToTheNext) {
  InHouse({.title = "甲", .on_exit = Note('e'), .function_label = "休息", .on_function = Note('f')})
      .AddChild("Visitor");
  Tap("BackGround/Function");
  Tap("BackGround/Out");
  EXPECT_EQ(log_, "fe");
  EXPECT_EQ(InHouse({.title = "乙"}).ChildCount(), 0);
  EXPECT_FALSE(Sees("休息"));
  // This building has no exit action, and leaving must work without one.
  Tap("BackGround/Out");
  EXPECT_FALSE(core::Game().House->shown());
}

}  // namespace
}  // namespace core
