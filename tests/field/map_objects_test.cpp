/*
 * Walks a party over small maps built from lists of events and checks what touching each event
 * does to the route, the dialog and the markers. A test enters a map, sends the party along with
 * Walk or TapCell, answers through the buttons a player would use, and then reads the party's
 * cell, the dialog's text and the objects still on the map. The order of the list matters, because
 * events sharing a cell are queued and run one at a time. The last two tests measure where
 * captions are drawn.
 */
#include "field/objects/map_objects.h"

#include "battle/battle.h"
#include "core/hooks.h"
#include "core/ui/services.h"
#include "engine/text.h"
#include "field/field.h"
#include "field/field_test.h"
#include "field/map_data.h"
#include "field/state.h"

namespace field {
namespace {

class MapObjects : public FieldTest {
 protected:
  // The three cells share row 5. kBeyond lies two cells past kAhead, so a party found on kAhead
  // after Walk(kBeyond) was stopped there by an event.
  static constexpr Cell kAhead{7, 5};
  static constexpr Cell kBefore{6, 5};
  static constexpr Cell kBeyond{9, 5};

  static std::string Question() {
    // A hidden dialog gives an empty string, so comparing with "" checks that no question is open.
    return game().DefineDialog->shown() ? game().DefineDialog->text() : "";
  }
  void Accept() { Tap("Define/Define"); }
  void Cancel() { Tap("Define/Cancel"); }
};

TEST_F(MapObjects, EventsTouchedInOneStepRunOneAfterTheOther) {
  EnterSpecial({Event(Kind::Note, kAhead, 0, 0, "第一"), Event(Kind::Note, kAhead, 0, 0, "第二"),
                Event(Kind::Enemy, kAhead, WeakTeam()), Event(Kind::Note, kAhead, 0, 0, "第三")});
  Walk(kBeyond);
  EXPECT_EQ(PartyCell(), kAhead);
  // LastPosition holds the cell before the events, which is where a retreat puts the party back.
  EXPECT_EQ(State().LastPosition, kBefore.ToWorld());
  EXPECT_EQ(Question(), "第一");
  Cancel();
  Seconds(1);
  EXPECT_EQ(Question(), "第二");
  EXPECT_FALSE(battle::InBattle());
  Accept();
  // The enemy's turn has come with the second answer, and a tap on the map must not start a route
  // now.
  TapCell(kBeyond);
  EXPECT_FALSE(State().moving);
  WinBattle();
  // Winning does not release the queue by itself: the third note appears after the tap on
  // ChoseSpeak/0.
  EXPECT_EQ(Question(), "");
  Tap("ChoseSpeak/0");
  EXPECT_EQ(Question(), "第三");
  Cancel();
  EXPECT_TRUE(IsFree());
  EXPECT_TRUE(Objects<DiRen>().empty());
  // Of the three notes the accepted second is gone, while the two cancelled ones stay on the map.
  EXPECT_EQ(Objects<FieldEvents>().size(), 2u);
}

// After an escape the teleport queued behind the enemy does not ask its question. Walking in again
// starts a battle, which shows that a retreat leaves the enemy in place.
TEST_F(MapObjects, ARetreatStepsBackAndForgetsTheRestOfThatCell) {
  Enter({Event(Kind::Enemy, kAhead, WeakTeam()), Event(Kind::Teleport, kAhead, kTown)});
  Walk(kBeyond);
  ASSERT_TRUE(RunUntil(battle::InBattle));
  Tap("Battle/Escape");
  EXPECT_EQ(PartyCell(), kBefore);
  EXPECT_EQ(Question(), "");
  EXPECT_TRUE(IsFree());
  Walk(kAhead);
  EXPECT_TRUE(RunUntil(battle::InBattle));
}

// The event and the plot numbered 999 have no node to run, so the turn has to pass on without one.
// Otherwise the teleport's question would not appear or the party would stay locked.
TEST_F(MapObjects, AnUnknownNodeDoesNotLockTheParty) {
  Enter({Event(Kind::Event, kAhead, 999), Event(Kind::Teleport, kAhead, kTown)});
  NewPlot(999, kAhead.ToWorld().x, kAhead.ToWorld().y);
  Walk(kBeyond);
  EXPECT_EQ(Question(), "是要返回城镇吗？");
  Cancel();
  EXPECT_TRUE(IsFree());
  EXPECT_TRUE(Objects<PlotEvents>().empty());
}

TEST_F(MapObjects, ANodeMayRemoveTheEventsUnderTheParty) {
  std::vector<std::string> run;
  // This node deletes the event that called it before passing the turn on, so the queue must
  // survive losing an object while it is being worked through.
  core::GameHooks().RunStoryNode = [&run](std::string_view name) {
    run.emplace_back(name);
    DeleteEvent();
    core::FieldEventNext();
  };
  Enter({Event(Kind::Event, kAhead, 3), Event(Kind::Event, kBeyond, 4)});
  NewPlot(14, kAhead.ToWorld().x, kAhead.ToWorld().y);
  Walk(kBeyond);
  EXPECT_EQ(run, (std::vector<std::string>{"Event3", "Plot14"}));
  // The marker left is event 4 on kBeyond, which was not reached because the route ended at
  // kAhead.
  EXPECT_EQ(game().MapEvents->ChildCount(), 1);
  EXPECT_TRUE(IsFree());
}

TEST_F(MapObjects, ABeatenLordGivesNoBattle) {
  core::Enemy& lord = game().EnemyList.at(game().EnemyTeamList.at(WeakTeam()).EnemyIDList[0]);
  // With LZ set and LZHPDown at -1 the lord counts as beaten: touching it gives a message, and its
  // marker stays.
  lord.LZ = true;
  lord.LZHPDown = -1;
  Enter({Event(Kind::Boss, kAhead, WeakTeam())});
  Walk(kAhead);
  EXPECT_TRUE(Sees("该领主已被击杀"));
  EXPECT_TRUE(IsFree());
  EXPECT_EQ(Objects<DiRen>().size(), 1u);
}

TEST_F(MapObjects, ABarrierPushesBackUntilEveryNoteIsAccepted) {
  constexpr Cell kNote{6, 7};
  EnterSpecial(
      {Event(Kind::Barrier, kAhead, 0, 0, "门开了"), Event(Kind::Note, kNote, 0, 0, "机关")});
  // Either answer to the refusal pushes the party back to kBefore, so the second round steps onto
  // kAhead afresh.
  for (const char* answer : {"Define/Define", "Define/Cancel"}) {
    Walk(kBeyond);
    EXPECT_EQ(Question(), "这里还过不去");
    Tap(answer);
    EXPECT_EQ(PartyCell(), kBefore);
    EXPECT_TRUE(IsFree());
  }
  // Once the one note is accepted, the barrier shows its own text, and accepting that leaves the
  // party on its cell and clears both markers.
  Walk(kNote);
  Accept();
  Walk(kAhead);
  EXPECT_EQ(Question(), "门开了");
  Accept();
  EXPECT_EQ(PartyCell(), kAhead);
  EXPECT_TRUE(Objects<FieldEvents>().empty());
}

TEST_F(MapObjects, TeleportsJumpTravelOrStayShut) {
  constexpr Cell kFar{2, 10};
  Enter({Event(Kind::Teleport, kBefore, kClosedMap),
         Event(Kind::LocalTeleport, kAhead, kFar.x, kFar.y),
         Event(Kind::LocalTeleport, kFar, kAhead.x, kAhead.y),
         Event(Kind::Teleport, {4, 10}, 2, 1)});
  Walk(kBeyond);
  // The closed map's teleport on kBefore gives just a message, so the walk goes on and the
  // question comes from the local teleport on kAhead.
  EXPECT_TRUE(Sees("该地图暂未开放"));
  EXPECT_EQ(Question(), "是否要传送至当前地图的 2,10坐标处?");
  Accept();
  EXPECT_EQ(PartyCell(), kFar);
  // Another teleport stands on kFar and leads back. The empty list shows that arriving by a jump
  // does not trigger it, which could otherwise send the party to and fro.
  EXPECT_TRUE(game().FieldEventList.empty());

  game().yijie = true;
  Walk({4, 10});
  Accept();
  EXPECT_EQ(game().InMap.MapId, 2);
  // The event's numbers 2 and 1 choose the map and the index into its StarPosList.
  EXPECT_EQ(PartyCell(), CellOf(game().MapList[2].StarPosList[1]));
  EXPECT_FALSE(game().yijie);
  EXPECT_TRUE(IsFree());
}

TEST_F(MapObjects, OnlyTheReturnPointOfAnOrdinaryMapOpensThatMap) {
  const auto opens_map_by_going_home = [this] {
    Walk(kAhead);
    Accept();
    EXPECT_FALSE(game().field);
    return static_cast<bool>(game().MapOpenList[1]);
  };
  // Nothing here resets MapOpenList between the cases, so the one that opens the map has to come
  // last.
  Enter({Event(Kind::Teleport, kAhead, kTown)});
  EXPECT_FALSE(opens_map_by_going_home());
  EnterSpecial({Event(Kind::Event, kAhead, -1)});
  EXPECT_FALSE(opens_map_by_going_home());
  Enter({Event(Kind::Event, kAhead, -1)});
  EXPECT_TRUE(opens_map_by_going_home());
}

TEST_F(MapObjects, ATapOnThePointUnderThePartySaysHowToUseItAgain) {
  constexpr const char* kHint = "要再用这里，先走开一格再回来";
  Enter({Event(Kind::Teleport, kAhead, kTown)});
  TapCell(kStart);
  Frames(2);
  EXPECT_FALSE(Sees(kHint)) << "nothing stands at the start";
  Walk(kAhead);
  Cancel();
  TapCell(kAhead);
  Frames(2);
  EXPECT_TRUE(Sees(kHint)) << Screen();
  EXPECT_TRUE(IsFree());
  Walk(kBefore);
  Walk(kAhead);
  EXPECT_EQ(Question(), "是要返回城镇吗？");
}

TEST_F(MapObjects, ResourcesArePickedUpWithoutStopping) {
  Enter({Event(Kind::Resource, {6, 5}, ZiYuan::kWood, 10),
         Event(Kind::Resource, {7, 5}, ZiYuan::kIron, 100),
         Event(Kind::Resource, {8, 5}, ZiYuan::kSpirit, 1000),
         Event(Kind::Resource, {8, 5}, ZiYuan::kGold, 10000)});
  Walk(kBeyond);
  EXPECT_EQ(PartyCell(), kBeyond);
  // The yield varies, and the bounds accept 20 to 100 percent of the event's figure: 2 to 10 for
  // 10 wood.
  EXPECT_NEAR(game().Wood, 6, 4);
  EXPECT_NEAR(game().Iron, 60, 40);
  EXPECT_NEAR(game().Exp, 600, 400);
  EXPECT_NEAR(game().Glod, 6000, 4000);
  EXPECT_EQ(game().MapEvents->ChildCount(), 0);
}

TEST_F(MapObjects, RawMaterialsCostLuckAndADailyOneIsGivenOnce) {
  constexpr int kRaw = 3;
  game().DayDropList.at(0).MoreDropList.DropId = kRaw;
  std::vector events{Event(Kind::RawItem, {6, 5}, kRaw), Event(Kind::RawItem, {7, 5}, 0, -1),
                     Event(Kind::RawItem, {8, 5}, 0, -1)};
  // Each pickup costs 3 luck. With a stock of 2 the markers are not even placed.
  for (auto& event : events) event.Point = 3;
  game().QiYun = 2;
  Enter(events);
  EXPECT_TRUE(Objects<ZiYuan>().empty());

  game().QiYun = 10;
  Enter(events);
  Walk({8, 5});
  EXPECT_EQ(core::RawItem(kRaw).GetValue(), 2);
  // Two pickups cost 3 each, 10 - 3 - 3 = 4, and give one unit of the material each. The third
  // repeats the daily drop, so it takes no luck and gives nothing but a message, yet its marker
  // goes too.
  EXPECT_EQ(game().QiYun, 4);
  EXPECT_TRUE(Sees("待明天再来吧"));
  EXPECT_TRUE(Objects<ZiYuan>().empty());
}

TEST_F(MapObjects, CrowdedMarkersKeepTheirCaptionsApart) {
  // A row of teleports with long captions, neighbours above and below the middle one, and two
  // points in one cell.
  constexpr int kEmpire = 9;
  std::vector<core::MapEventFuBen> events;
  for (int x = 1; x <= 6; ++x) events.push_back(Event(Kind::Teleport, {x, 8}, kEmpire));
  events.push_back(Event(Kind::Note, {3, 9}));
  events.push_back(Event(Kind::Note, {3, 7}));
  events.push_back(Event(Kind::Teleport, {9, 3}, kEmpire));
  events.push_back(Event(Kind::Note, {9, 3}));
  Enter(events);

  std::vector<const engine::Node*> plates;
  for (const engine::Node* marker : game().MapEvents->Children()) {
    if (const engine::Node* plate = marker->Find("Look/Plate")) plates.push_back(plate);
  }
  // Without this check a marker lacking a plate would drop out of the comparisons below unnoticed.
  ASSERT_EQ(plates.size(), events.size());
  for (std::size_t i = 0; i < plates.size(); ++i) {
    const auto& caption = plates[i]->At<engine::Text>("Caption");
    EXPECT_GE(plates[i]->size.x, caption.PreferredSize().x) << caption.text;
    EXPECT_GE(caption.text.size(), std::string("调查").size()) << caption.text;
    // Keeping j below i compares each pair once: 10 plates give 45 pairs.
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(plates[i]->CanvasRect().Overlaps(plates[j]->CanvasRect()))
          << caption.text << " / " << plates[j]->At<engine::Text>("Caption").text;
    }
  }
}

TEST_F(MapObjects, ThePartyMarkerHidesNoCaption) {
  // Neighbours on every side of the party, two of them with captions wider than a cell.
  constexpr int kEmpire = 9;
  constexpr Cell start = kStart;
  Enter({Event(Kind::Note, {start.x, start.y + 1}), Event(Kind::Note, {start.x, start.y - 1}),
         Event(Kind::Teleport, {start.x - 1, start.y}, kEmpire),
         Event(Kind::Teleport, {start.x + 1, start.y}, kEmpire),
         Event(Kind::Note, {start.x + 1, start.y + 1})});
  Seconds(0.1f);
  ASSERT_EQ(PartyCell(), start);

  const engine::Rect party = game().PlayerRole->At("Picture/Look/Disc").CanvasRect();
  ASSERT_EQ(game().MapEvents->ChildCount(), 5);
  for (const engine::Node* marker : game().MapEvents->Children()) {
    const auto& caption = marker->At<engine::Text>("Look/Plate/Caption");
    // InkRect is local to the caption's node, so it is converted to canvas coordinates before it
    // is compared with the disc.
    const engine::Rect ink = caption.node().ToCanvas().Apply(caption.InkRect());
    EXPECT_FALSE(ink.Overlaps(party))
        << caption.text << " at " << marker->position.x << "," << marker->position.y;
  }
}

}  // namespace
}  // namespace field
