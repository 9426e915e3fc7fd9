/*
 * Fills a game with 500 followers, then reports the worst frame of opening their list and of
 * scrolling through it.
 */
#include "bench/bench.h"
#include "bench/worst_frame.h"
#include "core/manage.h"
#include "engine/random.h"
#include "model/roster.h"

namespace {

constexpr double kFrameTarget = 16;
constexpr int kFollowers = 500;

SCENARIO(FullTavern) {
  harness::Game game;
  game.Start();
  for (int i = 0; i < kFollowers; ++i) {
    // The remainder runs from 0 to kTopGrade and starts over, which mixes the grades evenly.
    model::NewRole(engine::RandomEntry(core::Game().RoleList).ID, i % (model::kTopGrade + 1));
  }
  game.Paint();

  figures.Add("opening 500 followers, worst frame", bench::WorstFrameAfter(game, "Pub"),
              kFrameTarget, "ms");
  // Scrolls the list that the tap above has opened.
  figures.Add("scrolling to the end in 10 s, worst frame",
              bench::WorstFrameScrolling(game, "RoleList/RoleMask"), kFrameTarget, "ms");
}

}  // namespace
