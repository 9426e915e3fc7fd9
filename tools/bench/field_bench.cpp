/*
 * Measures the field: clearing fog along a walk, frames while the party walks under three kinds of
 * weather, and the time it takes to enter a map. FogReveal works on a bare fog object, while the
 * other two scenarios start a game of their own and go into maps through Enter.
 */
#include <span>
#include <vector>

#include "bench/bench.h"
#include "core/manage.h"
#include "field/field.h"
#include "field/party.h"
#include "field/raw_fog_of_war.h"
#include "field/state.h"

namespace {

constexpr int kFrames = 600;
constexpr int kCity = 9;

/// A diagonal walk through unexplored land, at twice the usual pace.
SCENARIO(FogReveal) {
  constexpr engine::Vec2 kExtent{14, 11};
  constexpr int kWalkFrames = 260;
  field::RawFogOfWar fog;
  fog.InitializeTheFog(kExtent);
  // The first clearing, at the origin, is left out of the samples, so that they hold only steps of
  // the walk.
  fog.EliminateFog({});
  bench::Samples reveals;
  for (int frame = 1; frame <= kWalkFrames; ++frame) {
    // Frame 130 of 260 is halfway, at (7, 5.5); the last one reaches the extent itself.
    const engine::Vec2 at = kExtent * (static_cast<float>(frame) / kWalkFrames);
    reveals.push_back(bench::Milliseconds([&] { fog.EliminateFog(at); }));
  }
  figures.AddFrames("reveal", reveals, 0.3);
}

void Enter(harness::Game& game, int map) {
  field::GoMap(map, 0);
  field::GoFieldIn();
  game.Frames(3);
  game.Paint();
}

/// Keeps the party going from side to side of the map, past whatever it touches.
void KeepWalking(int) {
  core::Manage& game = core::Game();
  // Comes before the check for movement, so that events are dropped in every frame, also in the
  // middle of a route.
  game.FieldEventList.clear();
  if (field::State().moving) return;
  const engine::Vec2 at = game.PlayerRole->position;
  // From x = 3 the party heads for 13, and from there back to 1, in the same row.
  field::RouteTo({at.x < 7 ? 13.0f : 1.0f, at.y});
}

SCENARIO(Walking) {
  const int frames = bench::Times(kFrames, 3);
  harness::Game game;
  game.Start();
  for (const core::Weather weather :
       {core::Weather::Clear, core::Weather::Thunder, core::Weather::Fog}) {
    core::Game().MapWeatherList.at(kCity) = weather;
    Enter(game, kCity);
    figures.AddFrames(core::WeatherName(weather),
                      bench::TimeFrames(game, frames, bench::Redraw::kChanges, KeepWalking), 12);
  }
  // Timed as one block and averaged, so a single slow frame hardly shows here. The map and the fog
  // weather are those the loop above ended with.
  const double undrawn = bench::Milliseconds([&] {
    for (int frame = 0; frame < frames; ++frame) {
      KeepWalking(frame);
      game.Frames();
    }
  });
  figures.Add("undrawn frame", undrawn / frames, 0.1, "ms");
}

/// From the tap to the first picture of the map.
SCENARIO(EnteringAMap) {
  harness::Game game;
  game.Start();
  game.Paint();
  const std::vector<core::Map>& maps = core::Game().MapList;
  bench::Samples entries;
  // first() needs a list at least as long as its argument, so a quick run relies on two maps.
  for (const core::Map& map : std::span(maps).first(bench::Times(maps.size(), std::size_t{2}))) {
    entries.push_back(bench::Milliseconds([&] { Enter(game, map.MapId); }));
  }
  figures.AddFrames("entry", entries, 150);
}

}  // namespace
