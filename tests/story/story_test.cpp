/*
 * Turns the steps of a story test into what a player does: walking to a marker, tapping a visitor,
 * choosing answers, fighting or fleeing. Map events are matched by the node names that NodeOf
 * makes, and the same names find markers on the current map. SetUp needs a started game, then
 * forms a strong party and weakens the enemies. The steps act on the game's shared state and leave
 * the party where they end, so the next one starts there.
 */
#include "story/story_test.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "battle/battle.h"
#include "core/ui/services.h"
#include "engine/world.h"
#include "field/field.h"
#include "field/grid.h"
#include "field/objects/map_objects.h"
#include "field/party.h"
#include "field/state.h"
#include "harness/fighting.h"
#include "manor/manor.h"
#include "model/state.h"

namespace story {
namespace {

using Kind = core::MapEventKind;

bool Hosts(const core::Map& map, std::string_view node) {
  return std::ranges::find(map.MapEventList, node, NodeOf) != map.MapEventList.end();
}

}  // namespace

// A plot event with value 14 gives "Plot14", and any of the three event kinds with value 3 gives
// "Event3". A negative event value or another kind gives an empty name, which TameTheWorld takes
// as leave to remove it.
std::string NodeOf(const core::MapEvent& event) {
  if (event.Tyte == Kind::Plot) return fmt::format("Plot{}", event.ValueOne);
  const bool is_point = event.Tyte == Kind::Event || event.Tyte == Kind::SecondEvent ||
                        event.Tyte == Kind::ThirdEvent;
  return is_point && event.ValueOne >= 0 ? fmt::format("Event{}", event.ValueOne) : "";
}

void StoryTest::SetUp() {
  GameTest::SetUp();
  harness::FormParty(40, 1);
  TameTheWorld();
}

void StoryTest::TameTheWorld() {
  for (core::Enemy& enemy : game().EnemyList) enemy.Hp = enemy.Att = 1;
  for (core::Map& map : game().MapList) {
    // Whatever has no node name goes, so nothing but story nodes can stop the party on its way.
    std::erase_if(map.MapEventList, [](const auto& event) { return NodeOf(event).empty(); });
  }
}

void StoryTest::PutAt(int quest, int stage) {
  core::Quest(quest).Take();
  core::Quest(quest).SetStage(stage);
}

model::RolePtr StoryTest::Champion() { return model::State().FightTeam.TeamPosList.at(0).soloRole; }

model::RolePtr StoryTest::Follower(std::string_view name) {
  for (const model::RolePtr& role : model::State().SoloRoleList) {
    // A role of the same name without NoDelete is passed over, so the name alone is not enough.
    if (role->RoleName == name && role->NoDelete) return role;
  }
  return nullptr;
}

std::vector<model::PiecePtr> StoryTest::Stored(int id) {
  std::vector<model::PiecePtr> pieces;
  // The search covers the store of the template's own part, so a piece that is being worn isn't
  // counted.
  std::ranges::copy_if(model::FindSEL(model::PartOf(game().EquipmentList.at(id))),
                       std::back_inserter(pieces), [id](auto& piece) { return piece->ID == id; });
  return pieces;
}

void StoryTest::EnterMap(int map) {
  if (game().House->shown()) core::OutHouse();
  field::GoMap(map, 0);
  field::GoFieldIn();
  Frames(3);
}

engine::Node* StoryTest::Marker(std::string_view node) {
  for (engine::Node* object : game().MapEvents->Children()) {
    const auto* plot = object->Get<field::PlotEvents>();
    const auto* point = object->Get<field::FieldEvents>();
    if (plot != nullptr && node == fmt::format("Plot{}", plot->PlotId)) return object;
    if (point != nullptr && node == fmt::format("Event{}", point->EventId)) return object;
  }
  return nullptr;
}

void StoryTest::Visit(std::string_view node) {
  // The current map is kept if it has the node. Otherwise the first map in the list that has it is
  // entered.
  if (!game().field || !Hosts(game().InMap, node)) {
    const auto map =
        std::ranges::find_if(game().MapList, [node](auto& map) { return Hosts(map, node); });
    if (map == game().MapList.end()) throw harness::PlayError(fmt::format("no map has {}", node));
    EnterMap(map->MapId);
  }
  if (Marker(node) == nullptr) throw harness::PlayError(fmt::format("{} is not marked", node));
  const engine::Vec2 target = Marker(node)->position;
  // The party is set down one cell from the marker, so that the tap makes it walk in and sets off
  // the event by movement.
  field::JumpParty(target - engine::Vec2{0, field::kCellSize});
  Frames(2);
  TapAt(game().MainCamera->WorldToScreen(target));
  RunUntil([] { return !field::State().moving; });
  Frames(2);
}

void StoryTest::Receive(std::string_view node) {
  if (game().field) field::GoHome();
  if (!game().House->shown()) manor::InManor();
  Frames(2);
  Tap(fmt::format("Visitors/Content/{}/NPC", node));
}

void StoryTest::Choose(std::initializer_list<int> choices) {
  for (const int choice : choices) Tap(fmt::format("Speak/ChoseSpeak/{}", choice));
}

void StoryTest::WinBattle() {
  ASSERT_TRUE(battle::InBattle());
  // A won fight ends in a speech, but a lost one may also bring up a dialogue. The field is
  // therefore checked before the win is collected.
  ASSERT_TRUE(RunUntil([] { return core::Dialogue().shown(); }, 300));
  ASSERT_TRUE(game().field) << "the team lost";
  battle::WinAdd();
  Frames(2);
}

void StoryTest::Retreat() {
  ASSERT_TRUE(battle::InBattle());
  // Escape is pressed again at every check until the battle canvas is gone, so one press need not
  // be enough.
  ASSERT_TRUE(RunUntil([] {
    battle::EscapeBTN();
    return !core::IsShown(*game().BattleCanvas);
  }));
  Frames(2);
}

bool StoryTest::IsFree() {
  return !game().NoMove && !core::Dialogue().shown() && !game().DefineDialog->shown();
}

}  // namespace story
