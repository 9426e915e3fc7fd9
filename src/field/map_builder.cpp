/*
 * Builds the field for a chosen map: GoMap, GoFuBenMap and GoBattlefield fetch the record and hand
 * it to a GMap overload, which runs EnterMap and then spawns the map's events. EnterMap leaves the
 * map, the party's pace and the special-map flag in the shared game and field state. Spawning
 * reads that state, so EnterMap has to come first.
 */
#include "field/map_builder.h"

#include <fmt/core.h>

#include "battle/state.h"
#include "core/manage.h"
#include "core/ui/panels.h"
#include "engine/graphics.h"
#include "engine/random.h"
#include "field/field.h"
#include "field/map_data.h"
#include "field/map_picture.h"
#include "field/objects/spawn.h"
#include "field/party.h"
#include "field/state.h"
#include "model/state.h"

namespace field {
namespace {

constexpr int kFewestWinsBeforeBoss = 10;
constexpr int kMostWinsBeforeBoss = 14;
/// This much haste per world level doubles the party's pace.
constexpr int kHastePerLevel = 15;

// Haste is summed over the team, and the float casts keep the fraction: at world level 2 a sum of
// 45 gives 45 / 30 + 1 = 2.5.
float MoveSpeed() {
  int haste = 0;
  for (const model::TeamPos& member : model::State().FightTeam.TeamPosList) {
    haste += member.soloRole->FieldSpeed;
  }
  return static_cast<float>(haste) / static_cast<float>(core::Game().WordLevel * kHastePerLevel) +
         1;
}

void ShowPicture(const MapPicture& picture) {
  engine::Image& image = *core::Game().MapSprite;
  image.SetIllustration(picture.illustration);
  image.node().Place(engine::Transform{{}, {kCellSize, kCellSize}}.Apply(picture.area));
}

/// All of a build but its objects.
void EnterMap(core::Map map, int starid, const std::string& picture, bool special) {
  core::Manage& game = core::Game();
  FieldState& state = State();
  // The start is read while `map` is still whole, since InMap takes it over by move below; an
  // index outside StarPosList throws here, before the old map is touched.
  const Cell start = CellOf(map.StarPosList.at(starid));
  ShowPicture(ComposeMapPicture(map, picture));
  ClearField();
  game.HouseTransForm->DestroyChildren();
  game.InMap = std::move(map);
  game.field = true;
  game.NoMove = false;
  state.on_special_map = special;
  state.movespeed = MoveSpeed();
  core::MapChange(game.InMap.MapName);
  PlaceParty(start.ToWorld());
  state.RFOW.InitializeTheFog(Cell{game.InMap.MaxX, game.InMap.MaxY}.ToWorld());
  core::SetTimeEvent();
}

}  // namespace

void ClearField() {
  HaltParty();
  core::Game().FieldEventList.clear();
  core::Game().MapEvents->DestroyChildren();
}

void GMap(const core::Map& map, int starid) {
  EnterMap(map, starid, MapPicturePath(map.MapId), false);
  for (const core::MapEvent& event : map.MapEventList) SpawnMapEvent(event);
}

void GMap(const core::MapFuBen& map, int starid, const std::string& picture) {
  // The draw yields 10 to 14 wins; the added one makes up for an upper bound that is itself never
  // drawn.
  battle::State().BossNumber =
      static_cast<std::int8_t>(engine::RandomInt(kFewestWinsBeforeBoss, kMostWinsBeforeBoss + 1));
  EnterMap(PlainMap(map), starid, picture, true);
  // PlainMap drops the events' texts, so this loop walks the original list to pass MiaoShu along.
  for (const core::MapEventFuBen& event : map.MapEventList) SpawnMapEvent(event, event.MiaoShu);
}

void GoMap(int mapid, int starid) { GMap(core::Game().MapList.at(mapid), starid); }

void GoFuBenMap(int fubenid, int starid) {
  GMap(LoadDungeonMap(fubenid), starid, DungeonMapPicturePath(fubenid));
}

void GoBattlefield(int id) { GMap(LoadBattlefield(id), 0, BattlefieldPicturePath(id)); }

std::string DungeonMapPicturePath(int id) { return fmt::format("MapSprite/FuBenMap/{}", id); }

std::string BattlefieldPicturePath(int id) { return fmt::format("MapSprite/BattleMap/{}", id); }

}  // namespace field
