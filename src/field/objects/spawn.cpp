/*
 * Turns a map's event records into objects on the field. SpawnMapEvent draws a position, asks
 * MayAppear about map, weather and time, and then branches on the kind: blocks, crystals, raw
 * items and spread-out enemies have rules of their own, and the rest roll their chance before
 * SpawnRolled places them. The placing helpers create the object under MapEvents, fill its fields
 * and then give it its marker look. InMap and on_special_map must already describe the new map,
 * because both are read here.
 */
#include "field/objects/spawn.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/goods.h"
#include "core/manage.h"
#include "core/ui/theme.h"
#include "core/ui/tips.h"
#include "engine/random.h"
#include "engine/world.h"
#include "field/field.h"
#include "field/ids.h"
#include "field/map_data.h"
#include "field/objects/map_objects.h"
#include "field/objects/marker_look.h"
#include "field/party.h"
#include "field/state.h"

namespace field {
namespace {

using core::MapEvent;
using engine::Color;
using engine::Node;
using engine::Vec2;
using Kind = core::MapEventKind;

constexpr Color kRareTint{1, 0.8f, 0, 1};
constexpr Color kPlotTint{1, 1, 0.3f, 1};
constexpr Color kDungeonTint{1, 0.5f, 0.5f, 1};
constexpr float kPickupDiameter = 80;
constexpr float kBossDiameter = 128;

/// An enemy whose chance is below this is announced as rare.
constexpr int kRareBelow = 21;
/// Game hours between two magic crystals.
constexpr int kCrystalHours = 30;

Node& BuildBlock(Node& block) {
  block.tag = kBlockTag;
  block.Add<engine::Collider>(Vec2{kCellSize, kCellSize});
  return block;
}
constexpr engine::Template<Node> kNoMove{"PreFab/Map/NoMove", &BuildBlock};

template <class Object>
Object& Place(const engine::Template<Object>& kind, Vec2 position) {
  // Being a child of MapEvents lets ClearField remove the object and lets the searches by tag or
  // plot id find it.
  Object& object = kind.Instantiate(*core::Game().MapEvents);
  object.node().position = position;
  return object;
}

// Enemies.

int DrawTeam(const MapEvent& event) {
  // A ValueOne of 0 means a random team from the current map's list, so InMap must already be the
  // new map.
  return event.ValueOne != 0 ? event.ValueOne
                             : engine::RandomEntry(core::Game().InMap.EnemyTeamList);
}

/// Shows and names the team's leader.
MarkerLook EnemyLook(int team_id) {
  const core::Manage& game = core::Game();
  const core::EnemyTeam& team = game.EnemyTeamList.at(team_id);
  const core::Enemy& leader = game.EnemyList.at(team.EnemyIDList.at(0));
  return {fmt::format("Enemy/{}", leader.EnemyImageId), leader.EnemeyName, ui::kBad};
}

void PlaceEnemy(int team, Vec2 position, const MarkerLook& look) {
  DiRen& enemy = Place(kFieldEnemy, position);
  enemy.EnemtTeamId = team;
  AddMarkerLook(enemy.node(), look);
}

void PlaceBoss(int team, Vec2 position, std::string_view sprite) {
  MarkerLook look = EnemyLook(team);
  look.sprite = sprite;
  look.diameter = kBossDiameter;
  PlaceEnemy(team, position, look);
}

void SpawnEnemyAtEachPosition(const MapEvent& event) {
  for (const core::DataPos position : event.PosList) {
    // Each position rolls its own chance and draws its own team, so one event can yield several
    // different teams or none.
    if (!engine::Chance(event.Point)) continue;
    const int team = DrawTeam(event);
    PlaceEnemy(team, CellOf(position).ToWorld(), EnemyLook(team));
  }
}

void SpawnSingleEnemy(const MapEvent& event, Vec2 position) {
  const int team = DrawTeam(event);
  MarkerLook look = EnemyLook(team);
  // A Point of 20 counts as rare and 21 does not. An elite gets the same colour whatever its
  // chance, and its caption wins over the rare one, without the notice.
  if (event.Point < kRareBelow || event.JY) {
    look.tint = look.ring = kRareTint;
    look.caption = (event.JY ? "精英·" : "稀有·") + look.caption;
    if (!event.JY) core::NewPoint("你貌似感受到了一些不一样的气息", 3);
  }
  PlaceEnemy(team, position, look);
}

// Event points.

FieldEvents& PlaceEvent(const MapEvent& event, Vec2 position, EventKind kind,
                        const MarkerLook& look) {
  FieldEvents& point = Place(kFieldEvent, position);
  point.EventType = kind;
  point.EventId = event.ValueOne;
  point.FuBenStar = event.ValueTwo;
  // Barriers look for notes by their tag, and DeleteEvent removes only objects with the event tag,
  // so it passes over notes.
  point.node().tag = kind == EventKind::Note ? kNoteTag : kEventTag;
  AddMarkerLook(point.node(), look);
  return point;
}

MarkerLook StoryPointLook(const MapEvent& event) {
  const int id = event.ValueOne;
  const Color tint = event.Tyte == Kind::ThirdEvent ? kDungeonTint : engine::kWhite;
  if (id < 0) return {"MapEvent/Home", "返回庄园", ui::kGood, tint};
  if (event.Tyte == Kind::SecondEvent) return {"MapEvent/1_0", EventCaption(id), ui::kMana};
  if (event.Tyte == Kind::ThirdEvent) return {"Plot/0", EventCaption(id), tint, tint};
  const bool teleporter = State().on_special_map && id == ids::kDepthTeleporterEvent;
  return {teleporter ? "Plot/0" : "MapEvent/speak", EventCaption(id), ui::kInk};
}

/// An event point that starts a quest is gone once the quest is taken.
bool QuestIsUntaken(const MapEvent& event) {
  // A ValueTwo of 0 names no quest, so such a point is not held back.
  return event.ValueTwo == 0 || core::Quest(event.ValueTwo).State == core::QuestState::NotTaken;
}

void PlaceStoryPoint(const MapEvent& event, Vec2 position) {
  PlaceEvent(event, position, EventKind::Story, StoryPointLook(event));
}

void PlaceEntrance(const MapEvent& event, Vec2 position, EventKind kind, std::string name) {
  PlaceEvent(event, position, kind, {"Plot/0", std::move(name), kDungeonTint, kDungeonTint});
}

// Teleports.

MarkerLook TeleportLook(const ChuanSong& teleport) {
  if (!teleport.NewMap) return {"MapEvent/1_0", "传送阵", ui::kShield};
  if (teleport.MapId == kTown) return {"MapEvent/Home", "返回庄园", ui::kGood};
  if (teleport.MapId == kClosedMap)
    return {"MapEvent/1_0", "暂未开放", ui::kLine, ui::kUnavailable};
  // Both negative targets are handled above, because only a real map has a row in MapList.
  const core::Map& target = core::Game().MapList.at(teleport.MapId);
  return {"MapEvent/1_0", fmt::format("{} Lv.{}", target.MapName, target.MapLevel), ui::kMana};
}

void PlaceTeleport(const MapEvent& event, Vec2 position) {
  ChuanSong& teleport = Place(kDeliver, position);
  teleport.MapId = event.ValueOne;
  teleport.StarId = event.ValueTwo;
  teleport.NewMap = event.Tyte == Kind::Teleport;
  AddMarkerLook(teleport.node(), TeleportLook(teleport));
}

// Things to pick up.

std::string PickupSprite(const ZiYuan& point) {
  if (point.Number >= 0) return core::GoodsOf(core::ItemKind::Raw, point.RawId()).sprite;
  using enum core::Resource;
  constexpr std::array kResources{Wood, Iron, Spirit, Gold, Crystal};
  // The order mirrors the constants in ZiYuan: Number -1 gives index 0, wood, and -5 gives index
  // 4, crystal.
  return core::GoodsOf(kResources.at(-point.Number - 1)).sprite;
}

void PlacePickup(Vec2 position, int number, int value, std::uint8_t luck) {
  ZiYuan& point = Place(kRaw, position);
  // The fields come before the look, since PickupSprite and Name work from Number and Value.
  point.Number = number;
  point.Value = value;
  point.QiYun = luck;
  AddMarkerLook(point.node(),
                {PickupSprite(point), point.Name(), ui::kTrim, engine::kWhite, kPickupDiameter});
}

void SpawnCrystal(const MapEvent& event, Vec2 position) {
  core::Manage& game = core::Game();
  if (!game.serverok || game.MJHave < kCrystalHours) return;
  core::NewTip("你感受到了一股强大的魔法气息！");
  // The hours restart when the crystal appears, whether or not it is picked up; the early return
  // above leaves the count alone.
  game.MJHave = 0;
  PlacePickup(position, ZiYuan::kCrystal, -1, event.Point);
}

// Plots and blocks.

void PlacePlot(int plot_id, Vec2 position, int is_delete) {
  PlotEvents& plot = Place(kPlotEvent, position);
  plot.PlotId = plot_id;
  plot.IsDelete = is_delete;
  plot.node().tag = kEventTag;
  AddMarkerLook(plot.node(), {"Plot/0", "任务地点", kPlotTint, kPlotTint});
}

bool PlotIsMarked(int plot_id) {
  return std::ranges::any_of(core::Game().MapEvents->Children(), [plot_id](const Node* object) {
    const auto* plot = object->Get<PlotEvents>();
    return plot != nullptr && plot->PlotId == plot_id;
  });
}

void SpawnPlots(const MapEvent& event, Vec2 position) {
  for (const core::SoloTask* quest : core::Game().YiJieShouTask) {
    const std::vector<core::TaskCondition>& conditions = quest->Stage().TaskConditionList;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
      const core::TaskCondition& goal = conditions[i];
      // ItemValue runs parallel to the stage's conditions. A goal of 3 with 2 done still gets a
      // marker; with 3 done it gets none.
      if (goal.TaskType == core::ConditionKind::Plot && goal.Id == event.ValueOne &&
          quest->ItemValue.at(i) < goal.Value) {
        PlacePlot(event.ValueOne, position, event.ValueTwo);
      }
    }
  }
}

void PlaceBlock(const MapEvent& event, Vec2 position) {
  Node& block = kNoMove.Instantiate(*core::Game().MapEvents);
  block.position = position;
  // Replaces the template's one-cell collider: a block of 4 by 2 cells becomes 2 by 1 world units.
  block.Get<engine::Collider>()->size = BlockCells(event) * kCellSize;
}

/// The kinds that appear by chance.
void SpawnRolled(const MapEvent& event, Vec2 position, const std::string& text) {
  switch (event.Tyte) {
    case Kind::Enemy:
      return SpawnSingleEnemy(event, position);
    case Kind::Boss:
      return PlaceBoss(DrawTeam(event), position, "Plot/2");
    case Kind::Event:
    case Kind::ThirdEvent:
      if (QuestIsUntaken(event)) PlaceStoryPoint(event, position);
      return;
    case Kind::SecondEvent:
      // No quest check here, because the ValueTwo of a SecondEvent is a map and not a quest id.
      return PlaceStoryPoint(event, position);
    case Kind::Teleport:
    case Kind::LocalTeleport:
      return PlaceTeleport(event, position);
    case Kind::Resource:
      return PlacePickup(position, event.ValueOne, event.ValueTwo, 0);
    case Kind::Plot:
      return SpawnPlots(event, position);
    case Kind::Dungeon:
      return PlaceEntrance(event, position, EventKind::Dungeon,
                           LoadFuBen(event.ValueOne).FuBenName);
    case Kind::DungeonMap:
      return PlaceEntrance(event, position, EventKind::DungeonMap,
                           LoadDungeonMap(event.ValueOne).MapName);
    case Kind::Barrier:
      PlaceEvent(event, position, EventKind::Barrier, {"Plot/1", "屏障", ui::kHeat}).MiaoShu = text;
      return;
    case Kind::Note:
      PlaceEvent(event, position, EventKind::Note, {"Plot/0", "调查", ui::kInk}).MiaoShu = text;
      return;
    default:
      return;
  }
}

bool MayAppear(const MapEvent& event) {
  const core::Manage& game = core::Game();
  // Crystals and third events are kept off special maps; EnterMap sets the flag before GMap spawns
  // the events.
  if (State().on_special_map && (event.Tyte == Kind::Crystal || event.Tyte == Kind::ThirdEvent)) {
    return false;
  }
  // AllShuaXin lets enemies ignore weather and time; their chance is still rolled.
  return (event.Tyte == Kind::Enemy && game.AllShuaXin) ||
         ConditionHolds(event.Condition, game.weatherSlot, game.timeSlot);
}

}  // namespace

// The tens digit is the weather and the units digit the time, each one more than the enum value,
// with 0 for any. Condition 21 asks for weather value 1 and time value 0; condition 30 asks for
// weather value 2 at any time.
bool ConditionHolds(int condition, core::Weather weather, core::TimeSlot time) {
  const auto allows = [](int digit, auto value) {
    return digit == 0 || digit == static_cast<int>(value) + 1;
  };
  return allows(condition / 10, weather) && allows(condition % 10, time);
}

void SpawnMapEvent(const MapEvent& event, const std::string& text) {
  // One of the listed cells is drawn per call, so PosList must not be empty.
  const Vec2 position = CellOf(engine::RandomEntry(event.PosList)).ToWorld();
  if (!MayAppear(event)) return;
  if (event.Tyte == Kind::Block) {
    PlaceBlock(event, position);
  } else if (event.Tyte == Kind::Crystal) {
    SpawnCrystal(event, position);
  } else if (event.Tyte == Kind::RawItem) {
    // For a raw item Point is luck, not a chance: at 30 the item shows only with 30 luck in hand,
    // and picking it up costs 30.
    if (core::Game().QiYun < event.Point) return;
    PlacePickup(position, event.ValueOne, event.ValueTwo, event.Point);
  } else if (event.Tyte == Kind::Enemy && event.ValueTwo > 0) {
    // Here a positive ValueTwo asks for enemies over the whole list, so the single position drawn
    // above goes unused.
    SpawnEnemyAtEachPosition(event);
  } else if (engine::Chance(event.Point)) {
    SpawnRolled(event, position, text);
  }
}

// The position is in world units, not cells, and the 0 makes the marker vanish once run.
void NewPlot(int plotID, float x, float y) { PlacePlot(plotID, {x, y}, 0); }

void PlaceDuePlots() {
  if (!core::Game().field) return;
  for (const MapEvent& event : core::Game().InMap.MapEventList) {
    // Plots that already have a marker are skipped, so repeated calls do not add another. A plot
    // without one still has to pass its condition, its chance and the quest goals.
    if (event.Tyte == Kind::Plot && !PlotIsMarked(event.ValueOne)) SpawnMapEvent(event);
  }
}

void PlaceEnemyMarker(int team, std::string_view sprite) {
  PlaceBoss(team, State().LastPosition, sprite);
}

}  // namespace field
