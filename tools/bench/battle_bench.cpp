/*
 * Measures a crowded battle in two ways: the time per frame, drawn and undrawn, and the heap left
 * over after many battles. Both form the same party and meet the same six bosses. Refill runs
 * before the frames so that nobody falls and the load stays even.
 */
#include <malloc.h>

#include <algorithm>

#include "battle/battle.h"
#include "battle/ids.h"
#include "battle/rules/arena.h"
#include "battle/state.h"
#include "bench/bench.h"
#include "harness/fighting.h"
#include "model/roster.h"
#include "model/state.h"

namespace {

constexpr int kPartyLevel = 30;

/// The six bosses of the first battlefield side by side: between them they use every kind of area.
core::EnemyTeam SixBosses() {
  core::Manage& game = core::Game();
  const auto& formations = game.EnemyTeamTemplateList;
  // The formation with the most places is chosen so that the bosses have room, and its index
  // serves as the id.
  const auto largest = std::ranges::max_element(
      formations, {}, [](const core::EnemyTeamTemplate& row) { return row.EnemyList.size(); });
  core::EnemyTeam team;
  team.EnemyTeamTemplateID = static_cast<std::uint8_t>(largest - formations.begin());
  team.EnemyLevel = kPartyLevel / 2;
  for (const int boss : ids::kFirstBattlefieldBosses) {
    team.EnemyIDList.push_back(game.EnemyTeamList.at(boss).EnemyIDList.at(0));
  }
  return team;
}

/// Keeps all ten fighters standing.
void Refill(int /*frame*/) {
  battle::Arena& arena = *battle::State().arena;
  for (battle::Fighter& each : arena.RoleEventList)
    each.HpNow = std::max(each.HpNow, each.MaxHp() / 2);
  for (battle::Fighter& each : arena.EnemyEventList)
    each.HpNow = std::max(each.HpNow, each.MaxHp() / 2);
}

double HeapKilobytes() { return static_cast<double>(mallinfo2().uordblks) / 1024; }

SCENARIO(BattleOfTen) {
  const int drawn_frames = bench::Times(1800, 3);
  const int undrawn_seconds = bench::Times(600, 1);
  harness::Game game;
  game.Start();
  harness::FormParty(kPartyLevel);
  battle::ToBattleAdd(SixBosses());
  figures.AddFrames("frame", bench::TimeFrames(game, drawn_frames, bench::Redraw::kChanges, Refill),
                    12);

  const double undrawn = bench::Milliseconds([&] {
    // Stepping the game without painting leaves the cost of the simulation itself.
    for (int frame = 0; frame < undrawn_seconds * harness::kFrameRate; ++frame) {
      Refill(frame);
      game.Frames();
    }
  });
  // 300 times real time.
  figures.Add("undrawn, per second of battle", undrawn / undrawn_seconds, 3.3, "ms");
}

SCENARIO(ThousandBattles) {
  const int warm_up = bench::Times(20, 1);
  const int battles = bench::Times(1000, 1);
  harness::Game game;
  game.Start();
  harness::FormParty(kPartyLevel);
  const core::EnemyTeam team = SixBosses();
  double heap_before = 0;
  for (int fought = -warm_up; fought < battles; ++fought) {
    // Rounds below zero are the warm-up. The heap is read at round 0, so what is set up once in
    // the first battles doesn't count as growth.
    if (fought == 0) heap_before = HeapKilobytes();
    battle::ToBattleAdd(team);
    for (int frame = 0; frame < 8 * harness::kFrameRate; ++frame) {
      Refill(frame);
      game.Frames();
    }
    for (battle::EnemyEvent& enemy : battle::State().arena->EnemyEventList) {
      // The blow is far beyond any health, and comes after the last refill so that nothing heals
      // the enemies before the battle ends.
      enemy.Damage({1e12f, 0}, {.direct = false});
    }
    game.RunUntil([] { return !battle::InBattle(); });
    battle::WinAdd();
    // Loot is meant to take up room, and wounds to last.
    for (const model::PartKind part : model::kAllParts) model::FindSEL(part).clear();
    model::UpDataFightTeam();
  }
  figures.Add("heap growth", HeapKilobytes() - heap_before, 64, "KB");
}

}  // namespace
