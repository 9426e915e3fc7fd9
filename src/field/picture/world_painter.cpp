/*
 * Draws the world map in layers: sea and coast, then a coloured region or a pair of clouds for
 * each map, then the dotted trails. All of it goes through one Sketch, whose later fills cover
 * earlier ones, so the order of the calls decides what stays visible. Places come from each map's
 * biome, scaled by kUnit.
 */
#include "field/picture/world_painter.h"

#include <cmath>

#include "field/map_data.h"
#include "field/map_picture.h"
#include "field/picture/ground_pattern.h"
#include "field/picture/sketch.h"

namespace field {
namespace {

using engine::Rect;
using engine::Vec2;

/// The chart is sketched in hundreds of canvas units.
constexpr float kUnit = 0.01f;
constexpr std::string_view kSea = "#2b4d66";
constexpr std::string_view kShallows = "#4f7d92";
constexpr std::string_view kParchment = "#b9a77c";
constexpr std::string_view kSepia = "#5a4326";

void PaintContinent(Sketch& sketch) {
  sketch.FillRect(sketch.area(), {kSea});
  const Points coast = sketch.RoughOutline(sketch.area().Inset(0.32f), 0.22f);
  // All three coast calls use the same points, so their edges agree. The parchment hides the inner
  // half of this stroke and leaves about 0.15 of shallows outside the shore.
  sketch.StrokeLoop(coast, {kShallows}, 0.3f);
  sketch.FillCurve(coast, {kParchment});
  sketch.StrokeLoop(coast, {kSepia}, 0.04f);
  for (int mark = 0; mark < 90; ++mark) {
    PaintRipple(sketch, sketch.PointIn(sketch.area().Inset(0.9f)), {kSepia, 0.18f});
  }
}

void PaintRegion(Sketch& sketch, const Biome& biome) {
  const Vec2 center = WorldPlace(biome) * kUnit;
  sketch.FillCurve(sketch.Blob(center, {1.35f, 1.3f}), {biome.Ground, 0.45f});
  sketch.FillCurve(sketch.Blob(center, {1.1f, 1.05f}), {biome.Ground});
  for (const Vec2 offset : {Vec2{-0.78f, 0.1f}, Vec2{-0.6f, 0.65f}, Vec2{0.8f, 0.05f}}) {
    // Pick needs at least one entry in `Scenery`; with none, its at() throws.
    sketch.Stamp(ScenerySprite(sketch.Pick(biome.Scenery)), center + offset, 0.45f);
  }
}

void PaintClouds(Sketch& sketch, Vec2 center) {
  for (const Vec2 offset : {Vec2{-0.3f, 0.2f}, Vec2{0.3f, -0.1f}}) {
    sketch.Stamp(ScenerySprite("cloud"), sketch.Jitter(center + offset, 0.12f), 1,
                 {1, 0.96f, 0.86f, 0.55f});
  }
}

void PaintTrail(Sketch& sketch, Vec2 from, Vec2 to) {
  // A distance of 1 gives 6 parts and so 5 dots, as both ends are left out. Below two spacings
  // there are no dots, which also covers a map that leads to itself.
  const int dots = static_cast<int>((to - from).Length() / 0.16f);
  for (int dot = 1; dot < dots; ++dot) {
    const Vec2 at = from + (to - from) * (static_cast<float>(dot) / static_cast<float>(dots));
    sketch.FillEllipse(at, {0.055f, 0.055f}, {kSepia});
    sketch.FillEllipse(at, {0.032f, 0.032f}, {"#f4e6bc"});
  }
}

}  // namespace

std::shared_ptr<const engine::Illustration> PaintWorld(Vec2 size,
                                                       const std::vector<core::Map>& maps,
                                                       const std::vector<bool>& open,
                                                       const BiomeTable& table) {
  const auto biome_of = [&](int id) -> const Biome& { return table.BiomeOf(MapPicturePath(id)); };
  const auto place_of = [&](int id) { return WorldPlace(biome_of(id)) * kUnit; };
  // The number of maps is the seed, so the same maps with the same open flags give the same chart.
  Sketch sketch(Rect::Around({}, size * kUnit), maps.size());
  PaintContinent(sketch);
  for (const core::Map& map : maps) {
    if (open.at(map.MapId)) {
      PaintRegion(sketch, biome_of(map.MapId));
    } else {
      PaintClouds(sketch, place_of(map.MapId));
    }
  }
  // A second pass, so that no region painted later covers a trail. A trail may end at a map that
  // is still closed.
  for (const core::Map& map : maps) {
    if (!open.at(map.MapId)) continue;
    for (const core::MapEvent& event : map.MapEventList) {
      if (ExitOf(event) >= 0) PaintTrail(sketch, place_of(map.MapId), place_of(ExitOf(event)));
    }
  }
  return sketch.Finish();
}

}  // namespace field
